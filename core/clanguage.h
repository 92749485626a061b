#ifndef CLANGUAGE_H
#define CLANGUAGE_H

#include <QLocale>
#include <QString>

class QTranslator;

// The language the program shows. The stored setting may name a language no translation
// is shipped for (the system locale's name, such as "C" or "en_US", is its default): the
// program then shows English, its texts' own language, and keeps the setting as it is.
class CLanguage
{
public:
    enum class DataUnit
    {
        Kilobytes,
        Megabytes,
        Gigabytes,
    };

    // The language of the texts themselves.
    static QString english();
    // stored when programFolder holds its translation (translations/<stored>.qm) or it
    // is English; English otherwise.
    static QString shown(const QString &stored, const QString &programFolder);

    // Loads Qt's own catalogue of language (the texts of Qt's dialogs and buttons): the
    // program folder's translations/<language>_Qt.qm, else the qtbase catalogue of the
    // language's locale that Qt was installed with. False when neither loads.
    static bool loadQtCatalogue(QTranslator &translator, const QString &programFolder,
                                const QString &language);

    // The locale whose numbers go with the installed catalogue (English's without one),
    // with no group separators, written or read.
    static QLocale numberLocale();
    // Makes numberLocale() the program's default: date and time edits, calendars and
    // validators then follow the language shown. Called once the catalogue is installed.
    static void applyLocale();
    // value with the given decimals, as C's "%0.<decimals>f" writes it, with the decimal
    // point of numberLocale(): "1.8" in English, "1,8" in German.
    static QString decimal(double value, int decimals);
    // A number typed or shown with numberLocale()'s decimal point, with C's point, as
    // QString::toDouble reads it: "1,8" gives "1.8" in German.
    static QString plainDecimal(QString text);
    // A number with its unit: "1.8GB" in English, "1,8 GB" in German.
    static QString dataSize(const QString &number, DataUnit unit);
    static QString dataSize(qint64 whole, DataUnit unit);

private:
    CLanguage() = delete;
};

#endif // CLANGUAGE_H
