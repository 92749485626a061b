// The white and black list files of the plate camera: a "Plate,BeginDate,EndDate"
// header, then one plate with its dates per row.
#ifndef CPYXPLATELIST_H
#define CPYXPLATELIST_H

#include <QByteArray>
#include <QList>

class CPyxPlateList
{
public:
    struct Entry
    {
        QByteArray plate;
        QByteArray begin;
        QByteArray end;
    };

    // Rows a list holds at most, and the size of a list file read at most.
    static constexpr int kMaxRows = 10000;
    static constexpr qint64 kMaxFileBytes = 2 * 1024 * 1024;
    // Longest plate a list keeps, in bytes of UTF-8; longer ones are cut on a character.
    static constexpr qsizetype kMaxPlateBytes = 31;

    // The outcome of reading a file: the entries, or why the file is refused (naming
    // the row, counted from the header as row 1).
    struct Parsed
    {
        bool ok = false;
        QList<Entry> entries;
        QByteArray why;
    };
    static Parsed parse(const QByteArray &content);
    static Parsed read(const QString &path);
    static QByteArray write(const QList<Entry> &entries);

    // Whether a plate can be kept: valid UTF-8, no control character or quote, and
    // nothing an exported cell could turn into a formula (=, +, - or @ first, in any
    // of their widths, or the minus sign; also after leading blanks and invisible
    // characters).
    static bool safePlate(const QByteArray &plate);

private:
    CPyxPlateList() = delete;
};

#endif // CPYXPLATELIST_H
