#ifndef CSEARCHNAMES_H
#define CSEARCHNAMES_H

#include <QHash>
#include <QPair>
#include <QString>

// The device and channel names the record panels show, read from the library when a search
// asks for the channel: while it answers a long search the library may hold its lock for
// long, and a name read then would hold the window as long.
class CSearchNames
{
public:
    void clear() { m_names.clear(); }
    // Reads the names of a device channel now.
    void note(long deviceId, int channel);
    QString device(long deviceId, int channel);
    QString channel(long deviceId, int channel);

private:
    const QPair<QString, QString> &names(long deviceId, int channel);

    QHash<QPair<long, int>, QPair<QString, QString>> m_names;
};

#endif // CSEARCHNAMES_H
