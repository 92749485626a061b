#ifndef HINTLINEEDIT_H
#define HINTLINEEDIT_H

#include <QLineEdit>

// A line edit that can refuse keyboard focus and still take it on a mouse press.
class HintLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit HintLineEdit(QWidget *parent = nullptr);

    bool refuseFocus() const { return m_refuseFocus; }
    void setRefuseFocus(bool refuse);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    const Qt::FocusPolicy m_defaultFocusPolicy;
    bool m_refuseFocus = false;
};

#endif // HINTLINEEDIT_H
