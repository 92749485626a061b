#ifndef CAPPPATHS_H
#define CAPPPATHS_H

#include <QString>

// The program folder and the paths built from it. Files and folders below the
// program folder are found without regard to case.
class CAppPaths
{
public:
    // Folder of the running program (or the override set for tests).
    static QString programFolder();
    // Path of the running program file.
    static QString programFile();
    // Tests point the program at a temporary folder; an empty path restores the default.
    static void setProgramFolder(const QString &folder);

    // Resolves a path relative to base, matching each component without regard to
    // case. A component that does not exist yet keeps the spelling given.
    static QString resolve(const QString &base, const QString &relative);

    // A file or folder name from outside made safe for one path component: separators,
    // "." and "..", control characters and leading dots never survive.
    static QString safeName(const QString &name);

    // Whether path lies inside folder (after cleaning both).
    static bool isInside(const QString &path, const QString &folder);

    // Creates folder (with its parents) and lets only the user in (0700): made with that
    // mode, opened without following a link and set 0700 through its descriptor. False
    // when it cannot be made, or when a link, a file or another's folder stands at its
    // name (left as it is; *refusal then says which, else it is empty).
    static bool makePrivateFolder(const QString &folder, QString *refusal = nullptr);
    // The data folder or the users' folder below programFolder where it is a symbolic link
    // (the first of them), else empty: nothing of the program is written through it.
    static QString linkedDataFolder(const QString &programFolder);
    // Creates file empty when missing and lets only the user read and write it (0600);
    // a file written after this keeps the mode.
    static bool makePrivateFile(const QString &file);

private:
    CAppPaths() = delete;
};

#endif // CAPPPATHS_H
