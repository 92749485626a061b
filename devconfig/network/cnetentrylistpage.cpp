/*
 * Runs the shared entry-list logic. afterFill rebuilds the list from the record's type names and
 * shows row 0. showEntry stores the old entry's edits before showing another, and channelEntry
 * tells the bindings which entry that row means.
 */
#include "devconfig/network/cnetentrylistpage.h"

#include <QComboBox>
#include <QCoreApplication>

#include <algorithm>

int CNetEntryListPage::channelEntry() const
{
    QComboBox *list = m_list;
    if (!list || m_shown < 0 || m_shown >= list->count())
        return 0;
    // Out-of-range rows give entry 0, and item data is clamped to the entries, so 9 with four
    // entries gives 3.
    return std::clamp(list->itemData(m_shown).toInt(), 0, m_name.count - 1);
}

void CNetEntryListPage::afterFill(bool)
{
    {
        // Rebuilding the list moves no edit into the new record.
        const QSignalBlocker block(m_list);
        m_list->clear();
        for (int i = 0; i < m_name.count; ++i) {
            const QString name =
                readText(m_name.offset + i * m_name.stride, m_name.width, CFieldBinding::Utf8);
            if (name != m_skipped)
                m_list->addItem(m_renamed.value(name, name), i);
        }
        m_list->setCurrentIndex(0);
    }
    m_shown = 0;
    refillBindings();
    entryShown();
}

void CNetEntryListPage::showEntry(int row)
{
    if (row < 0)
        return;
    if (row != m_shown)
        storeBindings(); // the edits stay with the entry they were made for
    m_shown = row;
    refillBindings();
    entryShown();
}

QString CNetEntryListPage::validate()
{
    return addressTextsComplete() ? QString()
                                  : QCoreApplication::translate("CNetTCPIPConfig", "IP address error");
}
