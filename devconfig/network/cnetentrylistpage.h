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
    struct EntryList
    {
        QComboBox *list = nullptr;
        int stride = 0;
        int count = 0;
        int nameOffset = 0; // the type name within an entry
        int nameWidth = 0;
        QString skipped;                      // the name of an unused entry
        QHash<QString, QString> renamed = {}; // names shown under another text
    };
    void setEntryList(const EntryList &entries);
    // Shows the entry of a list row (the list's change slot calls it), keeping the edits of
    // the entry shown before.
    void showEntry(int row);
    // After an entry is shown: the page's enable rule.
    virtual void entryShown() = 0;

    void afterFill(bool ok) override;
    QString validate() override;

private:
    EntryList m_entries;
    int m_shown = 0;
};

#endif // CNETENTRYLISTPAGE_H
