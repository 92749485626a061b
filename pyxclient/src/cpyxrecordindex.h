// Index of the video files the library wrote (local and alarm recordings,
// downloads), kept in the local store. Locked by the library lock.
#ifndef CPYXRECORDINDEX_H
#define CPYXRECORDINDEX_H

#include <QList>
#include <QMap>
#include <QString>

#include <cstdint>

class CPyxLibrary;
class QSqlDatabase;

struct PyxIndexEntry
{
    QString path; // absolute
    long deviceId = 0;
    QString deviceName;
    int channel = 0;
    int stream = 1;
    int type = 4;      // 4 manual or planned, 1 alarm, -1 download
    int64_t begin = 0; // seconds since 1970
    int64_t end = 0;
    int frameRate = 25;
};

class CPyxRecordIndex
{
public:
    static constexpr int kDownload = -1;

    explicit CPyxRecordIndex(CPyxLibrary &lib);

    void clear();
    void load(QSqlDatabase &db);

    void put(const PyxIndexEntry &e);
    void remove(const QString &path);
    bool find(const QString &path, PyxIndexEntry *out) const;
    // Recordings of a device channel of the type (0 all) overlapping [begin, end], by begin time.
    QList<PyxIndexEntry> query(long deviceId, int channel, int64_t begin, int64_t end, int type) const;
    // Recordings (not downloads), oldest first.
    QList<PyxIndexEntry> recordingsByAge() const;

    static QString canonical(const QString &path);

private:
    CPyxLibrary &m_lib;
    QMap<QString, PyxIndexEntry> m_entries;
};

#endif // CPYXRECORDINDEX_H
