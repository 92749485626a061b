#include "devconfig/network/cnetentrylistpage.h"

#include "devconfig/network/netfields.h"

#include <QComboBox>
#include <QCoreApplication>

#include <algorithm>

int CNetEntryListPage::channelEntry() const
{
    QComboBox *list = m_entries.list;
    if (!list || m_shown < 0 || m_shown >= list->count())
        return 0;
    return std::clamp(list->itemData(m_shown).toInt(), 0, m_entries.count - 1);
}

void CNetEntryListPage::setEntryList(const EntryList &entries)
{
    m_entries = entries;
    setChannelEntries(entries.stride, entries.count);
}

void CNetEntryListPage::afterFill(bool)
{
    {
        // Rebuilding the list moves no edit into the new record.
        const QSignalBlocker block(m_entries.list);
        m_entries.list->clear();
        for (int i = 0; i < m_entries.count; ++i) {
            const QString name =
                readText(i * m_entries.stride + m_entries.nameOffset, m_entries.nameWidth, NetField::Utf8);
            if (name != m_entries.skipped)
                m_entries.list->addItem(m_entries.renamed.value(name, name), i);
        }
        m_entries.list->setCurrentIndex(0);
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
