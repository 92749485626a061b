#ifndef CPRIVATEFOLDER_H
#define CPRIVATEFOLDER_H

#include <QString>

#include <functional>

// A folder the program keeps for itself (owner-only), opened as itself: made 0700 when
// missing (the mode given at the making, never open to others), opened without
// following a link in its place, checked to be a folder and the user's own, and set 0700
// through the descriptor, never by its name again. What stands in its place otherwise
// (a link, a file, another's folder) is left as it is.
class CPrivateFolder
{
public:
    enum class Result
    {
        Ok,
        Missing,   // absent (and not made), or it cannot be opened
        Link,      // a symbolic link in its place
        NotFolder, // something else than a folder in its place
        NotOwn,    // another user's folder
    };

    enum class Make
    {
        No,
        Yes,
    };

    // Opens path's last part (path itself, or its file name inside the folder of the
    // descriptor parent when that is not -1): the opened descriptor, or -1 with *result
    // saying why. Only the folder's own name is refused as a link, not a folder above it.
    static int open(const QString &path, Make make, Result *result = nullptr, int parent = -1);

    // Why the folder was refused, in the operator's language.
    static QString reason(Result result);

    // Test hook: called with the path between the making and the opening.
    static void setBetweenMakeAndOpen(std::function<void(const QString &path)> hook);
    // Test hook: called with the path between the opening and the setting of the mode.
    static void setBetweenOpenAndMode(std::function<void(const QString &path)> hook);

private:
    CPrivateFolder() = delete;
};

#endif // CPRIVATEFOLDER_H
