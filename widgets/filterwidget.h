#ifndef FILTERWIDGET_H
#define FILTERWIDGET_H

#include <QWidget>

class HintLineEdit;
class IconButton;

// The search field above lists and trees: a line edit with the hint "Filter" and a
// clear button that fades in while there is text. Every edit by the user is
// reported as filterChanged.
class FilterWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FilterWidget(QWidget *parent = nullptr, bool noSpacer = false);

    QString text() const;
    // Does not emit filterChanged.
    void setText(const QString &text);

    bool refuseFocus() const;
    void setRefuseFocus(bool refuse);

    // Fixes the height of the widget and of its line edit.
    void setFixedHeight(int height);

    HintLineEdit *lineEdit() const { return m_editor; }
    IconButton *clearButton() const { return m_button; }

signals:
    void filterChanged(const QString &text);

public slots:
    void reset();
    void checkButton(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    HintLineEdit *m_editor = nullptr;
    IconButton *m_button = nullptr;
    QString m_oldText;
};

#endif // FILTERWIDGET_H
