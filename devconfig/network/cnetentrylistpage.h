#ifndef CNETENTRYLISTPAGE_H
#define CNETENTRYLISTPAGE_H

#include "devconfig/framework/cconfigpagebase.h"

#include <QHash>
#include <QPointer>
#include <QString>

class QComboBox;

// A page over a record of entries, one per type the device names: a list picks the entry
// that the per-entry bindings show, and the edits of every entry visited stay in the
// record until the save sends it whole.
class CNetEntryListPage : public CConfigPageBase
{
    Q_OBJECT
public:
    using CConfigPageBase::CConfigPageBase;

    int channelEntry() const override;

protected:
    // The record's entries, each with its type name: the list shows the names but the
    // `skipped` one, some under another text, and binds the record's entries as the
    // channel entries.
    template <typename Record, typename Entry, std::size_t N, std::size_t Size>
    void setEntryList(QComboBox *list, Entry (Record::*entries)[N], char (Entry::*name)[Size],
                      const QString &skipped, const QHash<QString, QString> &renamed = {})
    {
        setChannelEntries(entries);
        m_list = list;
        m_name = recordField(entries, name);
        m_skipped = skipped;
        m_renamed = renamed;
    }
    // Shows the entry of a list row (the list's change slot calls it), keeping the edits of
    // the entry shown before.
    void showEntry(int row);
    // After an entry is shown: the page's enable rule.
    virtual void entryShown() = 0;

    void afterFill(bool ok) override;
    QString validate() override;

private:
    QPointer<QComboBox> m_list;
    CRecordField m_name; // the type name of the first entry
    QString m_skipped;
    QHash<QString, QString> m_renamed;
    int m_shown = 0;
};

#endif // CNETENTRYLISTPAGE_H
