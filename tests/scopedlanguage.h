// The program's translation of a language ("English", "German", "SimpChinese") from the
// program folder, installed for as long as the object lives, with its locale as the
// default, as the program sets it; English installs none and keeps the locale.
#ifndef SCOPEDLANGUAGE_H
#define SCOPEDLANGUAGE_H

#include "core/clanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

class ScopedLanguage
{
public:
    explicit ScopedLanguage(const QString &language)
    {
        if (language == QLatin1String("English"))
            return;
        m_wanted = true;
        m_loaded = m_translator.load(qEnvironmentVariable("ZUL_PROGRAM_DIR")
                                     + QStringLiteral("/translations/") + language + QStringLiteral(".qm"));
        if (m_loaded) {
            QCoreApplication::installTranslator(&m_translator);
            CLanguage::applyLocale();
        }
    }
    ~ScopedLanguage()
    {
        if (m_loaded) {
            QCoreApplication::removeTranslator(&m_translator);
            QLocale::setDefault(m_locale);
        }
    }
    ScopedLanguage(const ScopedLanguage &) = delete;
    ScopedLanguage &operator=(const ScopedLanguage &) = delete;

    // False when a translation was asked for and could not be loaded.
    bool ok() const { return m_loaded || !m_wanted; }

private:
    QTranslator m_translator;
    const QLocale m_locale;
    bool m_wanted = false;
    bool m_loaded = false;
};

#endif // SCOPEDLANGUAGE_H
