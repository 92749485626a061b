// Texts of the library's result codes.
#include "cgloballogic.h"

#include <QCoreApplication>

namespace {

struct CodeText
{
    int code;
    const char *text;
};

const CodeText kErrorTexts[] = {
    {1, QT_TRANSLATE_NOOP("CGlobalLogic", "Success")},
    {0, QT_TRANSLATE_NOOP("CGlobalLogic", "Unknow Error")},
    {-1, QT_TRANSLATE_NOOP("CGlobalLogic", "Invalid Param")},
    {-2, QT_TRANSLATE_NOOP("CGlobalLogic", "Device Not Exist")},
    {-3, QT_TRANSLATE_NOOP("CGlobalLogic", "Offline")},
    {-4, QT_TRANSLATE_NOOP("CGlobalLogic", "Timeout")},
    {-5, QT_TRANSLATE_NOOP("CGlobalLogic", "Connect Server Error!")},
    {-6, QT_TRANSLATE_NOOP("CGlobalLogic", "Group Not Exist")},
    {-7, QT_TRANSLATE_NOOP("CGlobalLogic", "Invalid Password")},
    {-8, QT_TRANSLATE_NOOP("CGlobalLogic", "User Not Exist")},
    {-12, QT_TRANSLATE_NOOP("CGlobalLogic", "Device Name Is Exist")},
    {-13, QT_TRANSLATE_NOOP("CGlobalLogic", "Device IP Is Exist")},
    {-14, QT_TRANSLATE_NOOP("CGlobalLogic", "Group Is Exist")},
    {-15, QT_TRANSLATE_NOOP("CGlobalLogic", "No power")},
    {-25, QT_TRANSLATE_NOOP("CGlobalLogic", "Function is not supported")},
    {-27, QT_TRANSLATE_NOOP("CGlobalLogic", "User is Locked")},
    {-28, QT_TRANSLATE_NOOP("CGlobalLogic", "In BlackList")},
};
const char *const kErrorFallback = QT_TRANSLATE_NOOP("CGlobalLogic", "Unknow Error");
const char *const kRebootNote = QT_TRANSLATE_NOOP("CGlobalLogic", "Take effect affter reboot device");
constexpr int kSuccessAfterReboot = -100;

const CodeText kUpgradeTexts[] = {
    {1, QT_TRANSLATE_NOOP("CGlobalLogic", "Success")},
    {0, QT_TRANSLATE_NOOP("CGlobalLogic", "Unkown error")},
    {-1, QT_TRANSLATE_NOOP("CGlobalLogic", "Device is not connected")},
    {-2, QT_TRANSLATE_NOOP("CGlobalLogic", "Device is not existing")},
    {-10008, QT_TRANSLATE_NOOP("CGlobalLogic", "Open file error")},
    {-11804, QT_TRANSLATE_NOOP("CGlobalLogic", "No enough Memory")},
    {-11805, QT_TRANSLATE_NOOP("CGlobalLogic", "Invalid Format")},
    {-11806, QT_TRANSLATE_NOOP("CGlobalLogic", "Update part fail")},
    {-11807, QT_TRANSLATE_NOOP("CGlobalLogic", "Invalid hardware")},
    {-11808, QT_TRANSLATE_NOOP("CGlobalLogic", "Invalid vendor")},
    {-11809, QT_TRANSLATE_NOOP("CGlobalLogic", "Invalid compalible")},
    {-11810, QT_TRANSLATE_NOOP("CGlobalLogic", "Invalid version")},
    {-11811, QT_TRANSLATE_NOOP("CGlobalLogic", "Invalid wifi drive")},
};
const char *const kUpgradeFallback = QT_TRANSLATE_NOOP("CGlobalLogic", "Unkown error");

QString translated(const char *source)
{
    return QCoreApplication::translate("CGlobalLogic", source);
}

template <size_t N>
QString lookUp(const CodeText (&table)[N], int code, const char *fallback)
{
    for (const CodeText &entry : table)
        if (entry.code == code)
            return translated(entry.text);
    return translated(fallback);
}

} // namespace

QString CGlobalLogic::errorText(int code)
{
    if (code == kSuccessAfterReboot)
        return translated("Success") + QLatin1Char(',') + translated(kRebootNote);
    return lookUp(kErrorTexts, code, kErrorFallback);
}

QString CGlobalLogic::upgradeErrorText(int code)
{
    return lookUp(kUpgradeTexts, code, kUpgradeFallback);
}
