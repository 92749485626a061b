/*
 * Loads the colour names of skin.xml in the chosen theme's folder into a name table and derives a
 * colour for each role from them. It also applies the skin's style sheet and link colour to the
 * application. loadSkin must run first: it sets the folder and both tables that skinPath,
 * skinColor, replaceSkinValues and applySkinStyle read. clearSkinTables empties them again. A
 * folder holding anything but files and folders is rejected in favour of the default skin, or of
 * none.
 */
#include "skin.h"

#include "capppaths.h"
#include "cboundedfile.h"
#include "cmainini.h"
#include "corelog.h"
#include "platform/cregularfile.h"

#include <QApplication>
#include <QDebug>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QMap>
#include <QPalette>
#include <tinyxml.h>

namespace {

struct RoleName
{
    SkinColorRole role;
    const char *name;
};

// Filled in this order; a role whose name is missing takes the colour filled before it.
constexpr RoleName kRoleNames[] = {
    {0, "#StaticText"},
    {2, "#ButtonText"},
    {9, "#TitleBackBegin"},
    {10, "#TitleBackEnd"},
    {11, "#MainTitleBackBegin"},
    {12, "#MainTitleBackEnd"},
    {22, "#LoginBack"},
    {23, "#VideoWidgetSelected"},
    {24, "#VideoWidgetUnSelected"},
    {3, "#Border"},
    {4, "#DarkBorder"},
    {5, "#TitleTextColor"},
    {15, "#RecordMannal"},
    {16, "#RecordRegular"},
    {17, "#RecordMotion"},
    {18, "#RecordIOAlarm"},
    {19, "#LoginTitleBackBegin"},
    {20, "#LoginTitleBackEnd"},
    {21, "#LoginTitlePartBack"},
    {14, "#RecordPanWeekDaytTimeBack"},
    {25, "#WizardBack"},
    {26, "#MainBack"},
    {27, "#BoxDialogTitleBackBegin"},
    {28, "#BoxDialogTitleBackEnd"},
    {29, "#BoxDialogTitlePartBack"},
    {30, "#BoxDialogBack"},
    {31, "#BoxDialogTitleText"},
    {32, "#MessageBoxBack"},
    {33, "#TVWallSceneBack"},
    {13, "#PlayBackTimeBack"},
    {34, "#MotionDetectAreaBack"},
    {35, "#FancyMessageBoxTitleTextColor"},
    {36, "#FancyMessageBoxTitleBackBegin"},
    {37, "#FancyMessageBoxTitleBackEnd"},
};

// The colour given for a role that was never filled or holds an invalid colour.
const QColor kFallback(0, 0, 128);
const QString DefaultTheme = QStringLiteral("default");
constexpr SkinColorRole LinkRole = 23; // "#VideoWidgetSelected"

// Set by loadSkin. It is empty when no skin folder could be used, and applySkinStyle then reads no
// style file.
QString g_skinPath;
// Every name and value pair of skin.xml's colour list, filled by loadSkin and substituted by
// replaceSkinValues in key order.
QMap<QString, QString> g_names; // ordered by the names' character codes
// Maps each role to its colour; after a load that reaches the colour list, every role in
// kRoleNames has an entry.
QMap<SkinColorRole, QColor> g_roles;

// The colour list is looked for first as a child of the root, then as a sibling of the root
// element.
const TiXmlElement *colourList(const TiXmlElement *root)
{
    if (const TiXmlElement *list = root->FirstChildElement("Color"))
        return list;
    return root->NextSiblingElement("Color");
}

// Whether a skin folder holds only files and folders. Its pictures are opened by name
// (image readers, the style sheet), which waits for ever on a pipe; whatever is neither
// is told with a warning line.
bool onlyRegularFiles(const QString &folder)
{
    bool regular = true;
    QDirIterator it(folder, QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // An entry that QFileInfo does not see as a file is checked again with
        // CRegularFile::absentOrRegular. One that fails both checks makes the result false, but
        // the walk goes on over all entries.
        if (!it.fileInfo().isFile() && !CRegularFile::absentOrRegular(path))
            regular = false;
    }
    return regular;
}

} // namespace

void loadSkin()
{
    const QString theme = CMainIni::getGuiTheme();
    g_skinPath = CAppPaths::resolve(CAppPaths::programFolder(), QStringLiteral("skin/") + theme);
    // A theme that names no skin (or leaves the skin folder) falls back to the default
    // skin, never to an unstyled window.
    if (theme != DefaultTheme
        && (theme != CAppPaths::safeName(theme)
            || !QFileInfo::exists(CAppPaths::resolve(g_skinPath, QStringLiteral("skin.xml"))))) {
        qCWarning(lcCore).noquote()
            << QStringLiteral("Skin \"%1\" not found; using \"%2\".").arg(theme, DefaultTheme);
        g_skinPath = CAppPaths::resolve(CAppPaths::programFolder(), QStringLiteral("skin/") + DefaultTheme);
    }
    // A skin with a pipe, device or socket among its files is not used: the default skin
    // serves, and when it holds one too the window goes without skin.
    if (!onlyRegularFiles(g_skinPath)) {
        const QString fallback =
            CAppPaths::resolve(CAppPaths::programFolder(), QStringLiteral("skin/") + DefaultTheme);
        // If the rejected folder was already the default, or the default also fails, the path is
        // emptied. Loading then stops before any colour is read, so every role later yields
        // kFallback.
        g_skinPath = fallback != g_skinPath && onlyRegularFiles(fallback) ? fallback : QString();
        qCWarning(lcCore).noquote() << QStringLiteral("Skin \"%1\" not used; using %2.")
                                           .arg(theme, g_skinPath.isEmpty()
                                                           ? QStringLiteral("no skin")
                                                           : QStringLiteral("\"%1\"").arg(DefaultTheme));
        if (g_skinPath.isEmpty())
            return;
    }

    const QString file = CAppPaths::resolve(g_skinPath, QStringLiteral("skin.xml"));
    TiXmlDocument doc;
    // If skin.xml cannot be read, both tables stay empty, while skinPath still names the folder.
    if (!CBoundedFile::loadXml(doc, file))
        return;
    const TiXmlElement *root = doc.RootElement();
    if (!root)
        return;
    const TiXmlElement *list = colourList(root);
    if (!list)
        return;

    // Elements missing either attribute are skipped; a repeated name keeps its last value, since
    // insert overwrites.
    for (const TiXmlElement *e = list->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const char *name = e->Attribute("name");
        const char *value = e->Attribute("value");
        if (name && value)
            g_names.insert(QString::fromUtf8(name), QString::fromUtf8(value));
    }

    // working carries the previous colour forward, because parseSkinColor leaves it unchanged for
    // a missing or unparsable name. Such a role therefore takes the colour of the role before it
    // in kRoleNames. Roles before the first parsable name stay invalid, and skinColor gives
    // kFallback for them.
    QColor working;
    for (const RoleName &r : kRoleNames) {
        parseSkinColor(g_names.value(QLatin1String(r.name)), working);
        g_roles.insert(r.role, working);
    }
}

QString skinPath()
{
    return g_skinPath;
}

QColor skinColor(SkinColorRole role)
{
    // A role that is not in the table also gives kFallback.
    const auto it = g_roles.constFind(role);
    if (it != g_roles.constEnd() && it->isValid())
        return *it;
    return kFallback;
}

QColor skinTitleTextColor()
{
    constexpr SkinColorRole TitleTextColorRole = 5;
    return skinColor(TitleTextColorRole);
}

void replaceSkinValues(QString &styleSheet)
{
    for (auto it = g_names.constBegin(); it != g_names.constEnd(); ++it)
        styleSheet.replace(it.key(), it.value(), Qt::CaseSensitive);
    // "@skinpath" is replaced after all colour names; with no skin it is replaced by an empty
    // text.
    styleSheet.replace(QLatin1String("@skinpath"), g_skinPath, Qt::CaseSensitive);
}

void parseSkinColor(const QString &text, QColor &colour)
{
    if (text.isEmpty())
        return;
    const QString t = text.trimmed();
    // The hex form needs exactly seven characters after trimming. A pair that is not hexadecimal
    // becomes 0, e.g. "#12zz56" gives (18, 0, 86).
    if (t.startsWith(QLatin1Char('#')) && t.size() == 7) {
        auto component = [&t](int pos) {
            bool ok = false;
            const int v = t.mid(pos, 2).toInt(&ok, 16);
            return ok ? v : 0;
        };
        colour = QColor(component(1), component(3), component(5), 255);
        return;
    }
    // The "rgb" prefix matches in any case. Parentheses are removed wherever they stand, and the
    // three comma-separated parts are read as decimals, a non-number counting 0. E.g. "rgb(10, 20,
    // x)" gives (10, 20, 0) and "rgb(10,20,300)" makes the colour invalid. Any other number of
    // parts leaves the colour unchanged.
    if (t.left(3).toLower() == QLatin1String("rgb")) {
        QString rest = t;
        rest.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
        const QStringList parts = rest.mid(3).split(QLatin1Char(','));
        if (parts.size() != 3)
            return;
        int c[3];
        for (int i = 0; i < 3; ++i) {
            bool ok = false;
            c[i] = parts[i].trimmed().toInt(&ok);
            if (!ok)
                c[i] = 0;
        }
        for (int v : c) {
            if (v < 0 || v > 255) {
                colour = QColor();
                return;
            }
        }
        colour = QColor(c[0], c[1], c[2], 255);
    }
}

void applyProgramFont()
{
    // Starting from the application's current font keeps its other attributes.
    QFont font = QApplication::font();
    font.setPointSize(CMainIni::getGuiFontSize());
    font.setFamily(CMainIni::getGuiFont());
    QApplication::setFont(font);
}

void applySkinStyle(QApplication *app)
{
    const QString path = CAppPaths::resolve(g_skinPath, QStringLiteral("style.ss"));
    QByteArray text;
    // Only a TooLarge result is reported. With no skin folder, text stays empty and an empty style
    // sheet is set.
    if (!g_skinPath.isEmpty()
        && CBoundedFile::read(path, CBoundedFile::SettingsLimit, &text) == CBoundedFile::Result::TooLarge)
        CBoundedFile::warnDamaged(path, "larger than the limit");
    QString styleSheet = QString::fromLocal8Bit(text);
    replaceSkinValues(styleSheet);
    // Links are drawn with the palette, which the style sheet cannot reach: a light blue
    // of the skin that reads on its dark bodies.
    QPalette palette = QApplication::palette();
    // lighter(135) makes the role's colour 35% brighter; with no skin, this is a lightened
    // kFallback.
    const QColor link = skinColor(LinkRole).lighter(135);
    palette.setColor(QPalette::Link, link);
    palette.setColor(QPalette::LinkVisited, link);
    QApplication::setPalette(palette);
    app->setStyleSheet(styleSheet);
}

void clearSkinTables()
{
    g_skinPath.clear();
    g_names.clear();
    g_roles.clear();
}
