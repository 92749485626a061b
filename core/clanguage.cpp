#include "clanguage.h"

#include "capppaths.h"
#include "cboundedfile.h"
#include "platform/cregularfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The locale of Qt's catalogue of each shipped language.
struct QtCatalogue
{
    const char *language;
    const char *locale;
};
constexpr QtCatalogue kQtCatalogues[] = {
    {"German", "de"},
    {"SimpChinese", "zh_CN"},
};

} // namespace

QString CLanguage::english()
{
    return QStringLiteral("English");
}

QString CLanguage::shown(const QString &stored, const QString &programFolder)
{
    if (stored == english())
        return stored;
    // A name that is a path component, and nothing more.
    if (stored.isEmpty() || CAppPaths::safeName(stored) != stored)
        return english();
    const QString file =
        CAppPaths::resolve(programFolder, QStringLiteral("translations/") + stored + QStringLiteral(".qm"));
    return CRegularFile::absentOrRegular(file) && QFileInfo(file).isFile() ? stored : english();
}

bool CLanguage::loadQtCatalogue(QTranslator &translator, const QString &programFolder,
                                const QString &language)
{
    if (language.isEmpty() || CAppPaths::safeName(language) != language)
        return false;
    if (CBoundedFile::loadTranslator(
            translator, CAppPaths::resolve(programFolder, QStringLiteral("translations/") + language
                                                              + QStringLiteral("_Qt.qm"))))
        return true;
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QtCatalogue &c : kQtCatalogues) {
        if (language != QLatin1String(c.language))
            continue;
        // zh_CN, else zh.
        const QString locale = QLatin1String(c.locale);
        for (const QString &name : {locale, locale.section(QLatin1Char('_'), 0, 0)})
            if (CBoundedFile::loadTranslator(translator, qtFolder + QStringLiteral("/qtbase_") + name
                                                             + QStringLiteral(".qm")))
                return true;
    }
    return false;
}

QLocale CLanguage::numberLocale()
{
    //: The locale (language_COUNTRY) whose numbers go with these texts: its decimal point.
    QLocale locale(QCoreApplication::translate("CLanguage", "en_US"));
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

void CLanguage::applyLocale()
{
    QLocale::setDefault(numberLocale());
}

QString CLanguage::decimal(double value, int decimals)
{
    // C's rounding, so that English reads as it always did; only the point follows the language.
    QString text = QString::asprintf("%0.*f", decimals, value);
    return text.replace(QLatin1Char('.'), numberLocale().decimalPoint());
}

QString CLanguage::plainDecimal(QString text)
{
    return text.replace(numberLocale().decimalPoint(), QStringLiteral("."));
}

QString CLanguage::dataSize(const QString &number, DataUnit unit)
{
    switch (unit) {
    case DataUnit::Kilobytes:
        //: A size in kilobytes; %1 is the number.
        return QCoreApplication::translate("CLanguage", "%1KB").arg(number);
    case DataUnit::Megabytes:
        //: A size in megabytes; %1 is the number.
        return QCoreApplication::translate("CLanguage", "%1MB").arg(number);
    case DataUnit::Gigabytes:
        //: A size in gigabytes; %1 is the number.
        return QCoreApplication::translate("CLanguage", "%1GB").arg(number);
    }
    return number;
}

QString CLanguage::dataSize(qint64 whole, DataUnit unit)
{
    return dataSize(numberLocale().toString(whole), unit);
}
