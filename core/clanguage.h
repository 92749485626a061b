#ifndef CLANGUAGE_H
#define CLANGUAGE_H

#include <QString>

// The language the program shows. The stored setting may name a language no translation
// is shipped for (the system locale's name, such as "C" or "en_US", is its default): the
// program then shows English, its texts' own language, and keeps the setting as it is.
class CLanguage
{
public:
    // The language of the texts themselves.
    static QString english();
    // stored when programFolder holds its translation (translations/<stored>.qm) or it
    // is English; English otherwise.
    static QString shown(const QString &stored, const QString &programFolder);

private:
    CLanguage() = delete;
};

#endif // CLANGUAGE_H
