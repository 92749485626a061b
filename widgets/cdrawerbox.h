#ifndef CDRAWERBOX_H
#define CDRAWERBOX_H

#include <QFrame>
#include <QLayout>
#include <QList>

class CDrawerBoxItem;
class QVBoxLayout;

// An accordion: headers each followed by their page, one page open at a time.
class CDrawerBox : public QFrame
{
    Q_OBJECT

public:
    explicit CDrawerBox(QWidget *parent = nullptr);

    // Appends a header for the title and the page below it (closed).
    CDrawerBoxItem *addItem(const QString &title, QWidget *page);
    // Appends a ready header with the page it links to.
    CDrawerBoxItem *addItem(CDrawerBoxItem *item);

    int currentIndex() const;
    CDrawerBoxItem *currentItem() const { return m_currentItem; }
    int count() const { return int(m_items.size()); }
    CDrawerBoxItem *item(int index) const { return m_items.value(index); }

    QSize sizeHint() const override;

    void setItemAlignment(Qt::Alignment alignment) { m_itemAlignment = alignment; }
    void setLayoutAlignment(Qt::Alignment alignment);
    void setSizeConstraint(QLayout::SizeConstraint constraint);

public slots:
    // Headers not in the box and indexes beyond the last header are ignored.
    virtual void setCurrentItem(CDrawerBoxItem *item);
    virtual void setCurrentItem(int index);

signals:
    void currentItemChanging(CDrawerBoxItem *item);
    void currentItemChanging(int index);
    void currentItemChanged(CDrawerBoxItem *item);
    void currentItemChanged(int index);

private:
    QVBoxLayout *m_layout = nullptr;
    QList<CDrawerBoxItem *> m_items;
    QList<QWidget *> m_pages; // one entry per header, null without page
    CDrawerBoxItem *m_currentItem = nullptr;
    QWidget *m_currentPage = nullptr;
    Qt::Alignment m_itemAlignment = Qt::AlignCenter;
};

#endif // CDRAWERBOX_H
