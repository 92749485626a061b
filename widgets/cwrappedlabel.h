#ifndef CWRAPPEDLABEL_H
#define CWRAPPEDLABEL_H

#include <QLabel>
#include <QStringList>

// A label whose plain text breaks between words only (and beside the characters of a
// text written without spaces): a path stays whole on one line unless it alone is
// wider than the label may be. With word wrap off, only a line wider than that breaks.
// Rich text is laid out as QLabel does.
class CWrappedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CWrappedLabel(QWidget *parent = nullptr);

    // The widest the label may be (the room the screen leaves it); 0: no bound.
    void setWidest(int width);

    // The lines the text shows in, as last laid out.
    QStringList shownLines() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool plain() const;
    // The room around the text: contents margins and indent.
    QSize chrome() const;
    int boundedTextWidth(int width) const;
    QRect textArea() const;
    QStringList linesFor(int textWidth) const;
    QSize drawnSize(const QStringList &lines) const;

    int m_widest = 0;
};

#endif // CWRAPPEDLABEL_H
