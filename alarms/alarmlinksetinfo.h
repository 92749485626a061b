#ifndef ALARMLINKSETINFO_H
#define ALARMLINKSETINFO_H

#include <QMetaType>
#include <QString>

// One alarm link project: a pane layout whose panes carry alarm video numbers.
struct AlarmLinkSetInfo
{
    int valid = 0;
    QString name;
    QString alarmSet; // the panes' numbers joined with "-", an unbound pane empty
    int wndNum = 4;   // pane count, 0 to 64
};

Q_DECLARE_METATYPE(AlarmLinkSetInfo)

#endif // ALARMLINKSETINFO_H
