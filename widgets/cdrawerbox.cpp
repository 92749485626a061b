/*
 * Builds an accordion in one vertical layout, where each added header is followed directly by its
 * page and every page starts hidden. m_items and m_pages are kept parallel, one entry per header,
 * and a page may be null. The same index therefore selects a header and its page. A header's
 * pressed signal drives setCurrentItem, which unchecks and hides the old pair and then checks and
 * shows the new one, between the changing and changed signals.
 */
#include "cdrawerbox.h"

#include "cdrawerboxitem.h"

#include <QVBoxLayout>

CDrawerBox::CDrawerBox(QWidget *parent)
    : QFrame(parent)
{
    // Top alignment with no margins or spacing stacks the headers flush against each other from
    // the top.
    m_layout = new QVBoxLayout(this);
    m_layout->setAlignment(Qt::AlignTop);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    setObjectName(QStringLiteral("CDrawerBox"));
}

CDrawerBoxItem *CDrawerBox::addItem(const QString &title, QWidget *page)
{
    return addItem(new CDrawerBoxItem(title, page));
}

CDrawerBoxItem *CDrawerBox::addItem(CDrawerBoxItem *item)
{
    if (!item)
        return nullptr;
    // The alignment is copied when the item is added, so setItemAlignment affects only items added
    // later.
    item->setTextAlignment(m_itemAlignment);
    m_layout->addWidget(item);
    m_items.append(item);

    QWidget *page = item->page();
    // Appended even when null, so that m_pages keeps the same indexes as m_items.
    m_pages.append(page);
    if (page) {
        m_layout->addWidget(page);
        // Expanding lets the one open page take the height left over below the headers.
        page->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        page->hide();
    }
    connect(item, &CDrawerBoxItem::pressed, this, qOverload<CDrawerBoxItem *>(&CDrawerBox::setCurrentItem));
    return item;
}

int CDrawerBox::currentIndex() const
{
    // Gives -1 while no header has been chosen, because m_currentItem is still null.
    return int(m_items.indexOf(m_currentItem));
}

QSize CDrawerBox::sizeHint() const
{
    return QSize(200, 200);
}

void CDrawerBox::setLayoutAlignment(Qt::Alignment alignment)
{
    m_layout->setAlignment(alignment);
}

void CDrawerBox::setSizeConstraint(QLayout::SizeConstraint constraint)
{
    m_layout->setSizeConstraint(constraint);
}

void CDrawerBox::setCurrentItem(CDrawerBoxItem *item)
{
    // A header that is not in this box gives -1, and the state stays as it was.
    const int index = int(m_items.indexOf(item));
    if (index < 0)
        return;

    // The changing signals carry the old item and index, which are null and -1 on the first
    // choice.
    emit currentItemChanging(m_currentItem);
    emit currentItemChanging(currentIndex());

    if (m_currentItem)
        m_currentItem->setChecked(false);
    if (m_currentPage)
        m_currentPage->hide();

    m_currentItem = item;
    // The page comes from the parallel list, so a header without a page leaves m_currentPage null.
    m_currentPage = m_pages.at(index);

    item->setChecked(true);
    if (m_currentPage)
        m_currentPage->show();

    emit currentItemChanged(item);
    emit currentItemChanged(index);
}

void CDrawerBox::setCurrentItem(int index)
{
    if (index >= 0) {
        if (index < m_items.size())
            setCurrentItem(m_items.at(index));
        return;
    }
    // A negative index only unchecks the current header: its page stays shown and m_currentItem
    // still points at it.
    if (m_currentItem)
        m_currentItem->setChecked(false);
}
