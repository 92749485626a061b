#ifndef CDRAWERBOXITEM_H
#define CDRAWERBOXITEM_H

#include "cmytoolbutton.h"

// A drawer header: a painted, checkable bar over its page. A left press asks the box
// to open it; the mouse never toggles it directly.
class CDrawerBoxItem : public CMyToolButton
{
    Q_OBJECT

public:
    CDrawerBoxItem(const QString &title, QWidget *page);

    Qt::Alignment textAlignment() const { return m_alignment; }
    void setTextAlignment(Qt::Alignment alignment) { m_alignment = alignment; }

signals:
    void pressed(CDrawerBoxItem *item);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::Alignment m_alignment = Qt::AlignCenter;
};

#endif // CDRAWERBOXITEM_H
