#ifndef CDATAFOLDER_H
#define CDATAFOLDER_H

#include <QString>

// The program folder's data folder held open: everything a restore reads, moves or
// removes is reached below this descriptor, never by the folder's name again, so a data
// folder renamed or replaced by a copy meanwhile is not what is changed. Whether the
// folder held is still the one at <program folder>/data is checked before each change.
class CDataFolder
{
public:
    // Opens <program folder>/data as itself (never through a link in its place); with
    // held, the folder of that descriptor (the restore lock's) is held instead.
    explicit CDataFolder(const QString &programFolder, int held = -1);
    ~CDataFolder();
    CDataFolder(const CDataFolder &) = delete;
    CDataFolder &operator=(const CDataFolder &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    int descriptor() const { return m_fd; }
    // Whether the folder held can be reached through reached(): the system shows a process's
    // descriptors as paths (/proc). Without that nothing below the folder can be reached as held.
    bool reachable() const;
    // Whether the folder held is the one <program folder>/data names now (not a link).
    bool inPlace() const;
    // A path that reaches the folder held whatever becomes of its name.
    QString reached() const;
    // <program folder>/data, as the operator knows it.
    QString shown() const { return m_shown; }
    // A text with the paths reached through the held folder written as the operator knows them.
    QString shownIn(const QString &text) const;

    // "The data folder <folder> is no longer the one this restore locked ...", translated.
    QString movedText() const;
    // "The restore cannot reach the folders it holds open ...", translated.
    static QString unreachableText();

private:
    QString m_programFolder;
    QString m_shown;
    int m_fd = -1;
};

#endif // CDATAFOLDER_H
