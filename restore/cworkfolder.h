#ifndef CWORKFOLDER_H
#define CWORKFOLDER_H

#include <QString>

#include <functional>

// One of the program's own folders (owner-only), held open: made with its mode, opened
// without following a link, and reached afterwards only through its descriptor, so a
// link or another folder put in its place later changes nothing of what is written,
// set or removed. Its parent is made when missing and opened without following a link.
class CWorkFolder
{
public:
    CWorkFolder() = default;
    ~CWorkFolder();
    CWorkFolder(const CWorkFolder &) = delete;
    CWorkFolder &operator=(const CWorkFolder &) = delete;

    // Opens folder (made 0700 when missing and make is set), sets it 0700; false when it
    // cannot be made or what stands at its name is a link, no folder or another's.
    bool open(const QString &folder, bool make);
    bool isOpen() const { return m_fd >= 0; }
    // A path that reaches the opened folder whatever happens to its name.
    QString path() const;
    // The opened folder's descriptor, for files made inside it.
    int descriptor() const { return m_fd; }
    // Takes an exclusive lock on the opened folder itself without waiting: false while
    // another holds it. Held until the folder is closed (the system drops it when the
    // holder ends), and bound to the folder, not to its name: a name removed or renamed
    // over never frees it.
    bool lock() const;

    // Makes a folder inside (a path relative to this one), owner-only; true when there.
    bool makeFolder(const QString &relative) const;
    // Removes everything inside through descriptors, never following a link; kept (a name
    // inside) stays.
    bool clear(const QString &kept = QString()) const;
    // Clears the folder and removes it from its parent while its name still names it;
    // closes it.
    bool remove();

    // Test hook: called with the folder between its making and its opening.
    static void setBetweenMakeAndOpen(std::function<void(const QString &folder)> hook);

private:
    void close();

    QString m_name;
    int m_parent = -1;
    int m_fd = -1;
};

#endif // CWORKFOLDER_H
