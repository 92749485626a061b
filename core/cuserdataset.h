#ifndef CUSERDATASET_H
#define CUSERDATASET_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// The backed-up set of a user's data folder: the plain files directly in the folder
// named *.db, *.ini or *.xml, and the plain files directly in its subfolder maps named
// *.bmp, *.png or *.jpg (names matched without regard to case; links and subfolders
// are not part of it). A backup folder has the same layout.
class CUserDataSet
{
public:
    static const QString MapsFolder;
    // The map file; it and the pictures of maps travel together.
    static const QString MapFile;

    static bool isDataFileName(const QString &name);
    static bool isMapPictureName(const QString &name);
    // Names of the set's data files in folder, sorted without regard to case.
    static QStringList dataFiles(const QString &folder);
    // Names of the set's pictures in folder/maps, sorted the same way.
    static QStringList mapPictures(const QString &folder);
    // Plain files (no links) directly in folder/maps (that spelling: the folder the
    // program reads), whatever their names.
    static QStringList mapFolderFiles(const QString &folder);
    // The maps subfolder of folder, found without regard to case.
    static QString mapsFolder(const QString &folder);

    // The files the program itself writes into a user's folder (client log, settings,
    // saved view, maps, decoder schemes).
    static const QStringList ProgramFiles;
    // Whether folder holds a backup: one of ProgramFiles as a plain file at its top, or a
    // picture of the set in its maps subfolder (names without regard to case). A folder
    // of other files, even *.ini or *.xml ones, is no backup.
    static bool holdsBackup(const QString &folder);
    // Whether folder holds maps: the map file or a picture of the set in its maps subfolder.
    static bool holdsMaps(const QString &folder);

    // The name the program reads a data file under: a program file in its own spelling
    // (LOGS.DB is logs.db), any other name as given.
    static QString canonicalName(const QString &name);
    // Names of the set in folder that equal another of its names without regard to case
    // ("logs.db" and "LOGS.DB", "maps/a.png" and "maps/A.PNG", two maps folders): such a
    // folder cannot be restored, as one file of the user's would have to take two.
    static QStringList caseClashes(const QString &folder);
    // Names of the set in folder that the program could never use (not UTF-8, a line
    // break or another control character), for a message: line breaks as "\n", other
    // control characters as "\u0009", bytes that are not UTF-8 as "\xe9"; sorted.
    static QStringList unusableNames(const QString &folder);
    // Names for a message, each as VisibleText shows it: the first four, then "..." when
    // there are more.
    static QString listedNames(const QStringList &names);
    // File names of the pictures a map file names (its "image" attributes), in the
    // spelling the program reads them under; empty when the file cannot be read.
    static QStringList pictureNamesOf(const QString &mapFile);

    // Whether the two folders are the same or one lies inside the other, compared by
    // their canonical paths (a path that does not exist is compared as given, cleaned).
    static bool overlaps(const QString &a, const QString &b);

    // Companions SQLite keeps beside a database while it writes ("-journal", "-wal",
    // "-shm"); they belong to the database file and move with it.
    static const QStringList DatabaseCompanions;

    // Copies a file: written under a temporary name beside the target (owner-only, 0600),
    // flushed to the disk and renamed, so the target is either the old file or the
    // complete copy. With verify the copy is read back and compared with what was read.
    // error receives the reason of a failure.
    static bool copyFile(const QString &from, const QString &to, bool verify, QString *error);
    // The same into the folder of the descriptor folder (to names the copy in messages; its
    // last name is the file's name there), one of many: the folder's entries are not synced,
    // the caller syncs it once (CNewFile::syncFolder) before anything depends on them.
    static bool copyInto(const QString &from, int folder, const QString &to, bool verify, QString *error);

    // Checks a file of the set as the program would read it: an SQLite file (*.db) by
    // "pragma integrity_check" on the file alone (companions are not looked at, nothing
    // is written), an XML file by the XML readers' size and nesting bounds and
    // well-formedness, a settings file (*.ini) by the settings bound and as text
    // without NUL bytes that the settings reader can parse. Other names pass. Empty when
    // the file is sound, else the reason.
    static QString checkFile(const QString &path);
    // The same for a file known to be a regular file (a copy read back): only its content.
    static QString checkContent(const QString &path);

private:
    CUserDataSet() = delete;
};

#endif // CUSERDATASET_H
