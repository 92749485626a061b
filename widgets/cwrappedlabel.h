#ifndef CWRAPPEDLABEL_H
#define CWRAPPEDLABEL_H

#include <QFont>
#include <QHash>
#include <QLabel>
#include <QStringList>

// A label whose text is plain (it shows "<b>" as written) and breaks between words only
// (and beside the characters of a text written without spaces): a path stays whole on one
// line unless it alone is wider than the label may be. With word wrap off, only a line
// wider than that breaks. Rich text, set on purpose, is laid out as QLabel does.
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
    int widestPiece() const;
    QSize drawnSize(const QStringList &lines) const;

    // The text's lines and widest piece as last measured: a long text is measured once for
    // each width, not at every size query and paint.
    struct Measured
    {
        QString text;
        QFont font;
        QHash<int, QStringList> lines;
        int widestPiece = -1;
    };
    // Forgets the measures of an earlier text or font.
    void dropStaleMeasures() const;

    int m_widest = 0;
    mutable Measured m_measured;
};

#endif // CWRAPPEDLABEL_H
