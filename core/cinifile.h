#ifndef CINIFILE_H
#define CINIFILE_H

#include "platform/cregularfile.h"

#include <QHash>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

// An INI file whose file, group and key names compare without regard to case.
//
// Reads find a key whatever the letter case of its group and name in the file.
// Writes remove every other spelling of the key first and then write the spelling
// given, so a file never carries one key twice. Changes reach the disk at sync() or
// when the object ends.
//
// Typed reads fall back to the default when a key is absent or its text is not a
// value of the type (an integer key holding "abc" reads as the default). Booleans
// follow Qt: false only for empty text, "0" or "false" in any letter case.
//
// A file that is written is readable and writable by the user only (0600). A write
// that does not reach the disk is reported through CSaveCheck. With links refused (the
// settings the program makes for itself), a symbolic link or hard link in the file's
// place, or a linked folder it lies in, is neither read nor written: the defaults serve
// and the link and what it points to stay as they are.
class CIniFile
{
public:
    // path: the file; its folders and name are matched without regard to case.
    explicit CIniFile(const QString &path, CRegularFile::Links links = CRegularFile::Links::Refuse);
    // The operator's message when the settings file at path is there but cannot be read:
    // the system's reason (or what lies in its place: a folder, a pipe...), the owner and
    // mode of what stops the program (the file, or a folder on its way it may not enter)
    // and the user it runs as, on lines of their own. Empty when the file is absent or
    // readable. Nothing is opened that is no regular file; a link in its place (see
    // above) is named as such.
    static QString readFault(const QString &path);
    ~CIniFile();
    CIniFile(const CIniFile &) = delete;
    CIniFile &operator=(const CIniFile &) = delete;

    // Path of the file actually used.
    QString fileName() const;

    bool contains(const QString &key) const;
    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    bool boolValue(const QString &key, bool defaultValue) const;
    int intValue(const QString &key, int defaultValue) const;
    QString textValue(const QString &key, const QString &defaultValue = QString()) const;

    void setValue(const QString &key, const QVariant &value);
    // Removes the key in every spelling, or every key of the group of that name.
    void remove(const QString &key);

    // Keys as the file spells them ("Group/key").
    QStringList allKeys() const;
    // Names of the keys directly inside group, as the file spells them.
    QStringList childKeys(const QString &group) const;

    // Writes pending changes to the disk; true when the file was written or read fine.
    // A change that could not be written is reported through CSaveCheck.
    bool sync();

private:
    void buildIndex() const;
    void markWritten();
    QString existingKey(const QString &key) const;

    QString m_path; // as asked for, when the file cannot be used
    mutable QSettings m_settings;
    // Folded key -> its spellings in the file.
    mutable QHash<QString, QStringList> m_keys;
    mutable bool m_indexed = false;
    bool m_written = false;
    bool m_pending = false; // changes not yet synced
};

#endif // CINIFILE_H
