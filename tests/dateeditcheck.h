// The form of the date edits in each language: a table of the languages with the texts
// an edit shows for 5 January 2026, 09:03:07, and the language with its locale set as
// the program sets it (English's too).
#ifndef DATEEDITCHECK_H
#define DATEEDITCHECK_H

#include "core/clanguage.h"
#include "tests/scopedlanguage.h"

#include <QDateTimeEdit>
#include <QtTest>

namespace DateEditCheck {

inline QDateTime moment()
{
    return QDateTime(QDate(2026, 1, 5), QTime(9, 3, 7));
}

// Columns language, dateTime (a date and time edit's text), date (a date edit's).
inline void languageRows()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("dateTime");
    QTest::addColumn<QString>("date");
    QTest::newRow("English") << "English"
                             << "01/05/2026 09:03:07"
                             << "01/05/2026";
    QTest::newRow("German") << "German"
                            << "05.01.2026 09:03:07"
                            << "05.01.2026";
    QTest::newRow("SimpChinese") << "SimpChinese"
                                 << "2026/01/05 09:03:07"
                                 << "2026/01/05";
}

// The texts of the edits showing moment().
inline QStringList shown(const QList<QDateTimeEdit *> &edits)
{
    QStringList texts;
    for (QDateTimeEdit *edit : edits) {
        if (!edit)
            return {QStringLiteral("<no edit>")};
        edit->setMinimumDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
        edit->setDateTime(moment());
        texts << edit->text();
    }
    return texts;
}

// The language installed with its locale as the program's default, for the object's life.
class Language
{
public:
    explicit Language(const QString &language)
        : m_language(language)
    {
        CLanguage::applyLocale();
    }
    ~Language() { QLocale::setDefault(m_before); }
    bool ok() const { return m_language.ok(); }

private:
    const QLocale m_before;
    ScopedLanguage m_language;
};

} // namespace DateEditCheck

#endif // DATEEDITCHECK_H
