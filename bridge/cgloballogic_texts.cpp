// Texts of the library's result codes.
#include "cgloballogic.h"

#include <pyxclient/PYXLoginResults.h>
#include <pyxclient/PYXStoreState.h>

#include <QCoreApplication>

namespace {

// Pairs a result code with its untranslated source text. QT_TRANSLATE_NOOP only marks the literal
// for extraction, so the text must be translated at run time in the same "CGlobalLogic" context.
struct CodeText
{
    int code;
    const char *text;
};

// lookUp scans this table front to back, so if a code were listed twice the first entry would win.
// A code that is not listed gets kErrorFallback.
const CodeText kErrorTexts[] = {
    {PYXResult::Success, QT_TRANSLATE_NOOP("CGlobalLogic", "Success")},
    {PYXResult::UnknownError, QT_TRANSLATE_NOOP("CGlobalLogic", "Unknow Error")},
    {PYXResult::InvalidParam, QT_TRANSLATE_NOOP("CGlobalLogic", "Invalid Param")},
    {PYXResult::DeviceNotExist, QT_TRANSLATE_NOOP("CGlobalLogic", "Device Not Exist")},
    {PYXResult::Offline, QT_TRANSLATE_NOOP("CGlobalLogic", "Offline")},
    {PYXResult::Timeout, QT_TRANSLATE_NOOP("CGlobalLogic", "Timeout")},
    {PYXResult::ConnectServerError, QT_TRANSLATE_NOOP("CGlobalLogic", "Connect Server Error!")},
    {PYXResult::GroupNotExist, QT_TRANSLATE_NOOP("CGlobalLogic", "Group Not Exist")},
    {PYXResult::InvalidPassword, QT_TRANSLATE_NOOP("CGlobalLogic", "Invalid Password")},
    {PYXResult::UserNotExist, QT_TRANSLATE_NOOP("CGlobalLogic", "User Not Exist")},
    {PYXResult::DeviceNameExists, QT_TRANSLATE_NOOP("CGlobalLogic", "Device Name Is Exist")},
    {PYXResult::DeviceAddressExists, QT_TRANSLATE_NOOP("CGlobalLogic", "Device IP Is Exist")},
    {PYXResult::GroupExists, QT_TRANSLATE_NOOP("CGlobalLogic", "Group Is Exist")},
    {PYXResult::NoPower, QT_TRANSLATE_NOOP("CGlobalLogic", "No power")},
    {PYXResult::NotSupported, QT_TRANSLATE_NOOP("CGlobalLogic", "Function is not supported")},
    {PYXResult::UserLocked, QT_TRANSLATE_NOOP("CGlobalLogic", "User is Locked")},
    {PYXResult::InBlackList, QT_TRANSLATE_NOOP("CGlobalLogic", "In BlackList")},
    {PYXResult::UserRecordDamaged,
     QT_TRANSLATE_NOOP("CGlobalLogic", "The stored record of this account is damaged; it was left as it is. "
                                       "Restore a backup or ask the administrator.")},
};
// keptOnlyText fills %1 with the application name and %2 with the store's reason, in that order.
const char *const kKeptOnly = QT_TRANSLATE_NOOP(
    "CGlobalLogic", "This change is kept only until %1 ends: the local store cannot be written (%2).");
// Room for the store's reason: a path and a sentence.
constexpr int kStoreReasonBytes = 8192;
const char *const kErrorFallback = QT_TRANSLATE_NOOP("CGlobalLogic", "Unknow Error");
// Has no table entry of its own. errorText appends it after "Success" and a comma for
// PYXResult::SuccessAfterReboot.
const char *const kRebootNote = QT_TRANSLATE_NOOP("CGlobalLogic", "Take effect affter reboot device");

// InvalidParam and DeviceNotExist are worded differently here than in kErrorTexts, so upgrade
// results must go through upgradeErrorText to get these texts.
const CodeText kUpgradeTexts[] = {
    {PYXResult::Success, QT_TRANSLATE_NOOP("CGlobalLogic", "Success")},
    {PYXResult::UnknownError, QT_TRANSLATE_NOOP("CGlobalLogic", "Unkown error")},
    {PYXResult::InvalidParam, QT_TRANSLATE_NOOP("CGlobalLogic", "Device is not connected")},
    {PYXResult::DeviceNotExist, QT_TRANSLATE_NOOP("CGlobalLogic", "Device is not existing")},
    {PYXResult::UpgradeOpenFile, QT_TRANSLATE_NOOP("CGlobalLogic", "Open file error")},
    {PYXResult::UpgradeNoMemory, QT_TRANSLATE_NOOP("CGlobalLogic", "No enough Memory")},
    {PYXResult::UpgradeInvalidFormat, QT_TRANSLATE_NOOP("CGlobalLogic", "Invalid Format")},
    {PYXResult::UpgradePartFailed, QT_TRANSLATE_NOOP("CGlobalLogic", "Update part fail")},
    {PYXResult::UpgradeInvalidHardware, QT_TRANSLATE_NOOP("CGlobalLogic", "Invalid hardware")},
    {PYXResult::UpgradeInvalidVendor, QT_TRANSLATE_NOOP("CGlobalLogic", "Invalid vendor")},
    {PYXResult::UpgradeInvalidCompatible, QT_TRANSLATE_NOOP("CGlobalLogic", "Invalid compalible")},
    {PYXResult::UpgradeInvalidVersion, QT_TRANSLATE_NOOP("CGlobalLogic", "Invalid version")},
    {PYXResult::UpgradeInvalidWifiDriver, QT_TRANSLATE_NOOP("CGlobalLogic", "Invalid wifi drive")},
};
const char *const kUpgradeFallback = QT_TRANSLATE_NOOP("CGlobalLogic", "Unkown error");

// Uses the "CGlobalLogic" context, which every marked literal in this file uses. A literal with no
// translation loaded comes back unchanged.
QString translated(const char *source)
{
    return QCoreApplication::translate("CGlobalLogic", source);
}

// Taking the array by reference gives N at compile time, so the tables need neither a terminator
// entry nor a separate size constant.
template <size_t N>
QString lookUp(const CodeText (&table)[N], int code, const char *fallback)
{
    for (const CodeText &entry : table)
        if (entry.code == code)
            return translated(entry.text);
    return translated(fallback);
}

} // namespace

// SuccessAfterReboot is checked before the table lookup. With no translations loaded it gives
// "Success,Take effect affter reboot device", with no space after the comma. The bare "Success"
// literal still translates because it matches the marked table entry.
QString CGlobalLogic::errorText(int code)
{
    if (code == PYXResult::SuccessAfterReboot)
        return translated("Success") + QLatin1Char(',') + translated(kRebootNote);
    return lookUp(kErrorTexts, code, kErrorFallback);
}

QString CGlobalLogic::upgradeErrorText(int code)
{
    return lookUp(kUpgradeTexts, code, kUpgradeFallback);
}

QString CGlobalLogic::storeFailure()
{
    // The buffer is zero-filled, so a reason shorter than kStoreReasonBytes stays NUL-terminated
    // for fromLocal8Bit.
    QByteArray reason(kStoreReasonBytes, '\0');
    // A nonzero return is treated as "no failure to report", the same as an empty reason.
    if (PYX_Client_GetStoreState(reason.data(), int(reason.size())) != 0)
        return QString();
    return QString::fromLocal8Bit(reason.constData());
}

// Empty whenever storeFailure reports nothing, so callers can test isEmpty. Example: application
// "viewer" with reason "disk full" gives "This change is kept only until viewer ends: the local
// store cannot be written (disk full)."
QString CGlobalLogic::keptOnlyText()
{
    const QString failure = storeFailure();
    return failure.isEmpty() ? QString()
                             : QCoreApplication::translate("CGlobalLogic", kKeptOnly)
                                   .arg(QCoreApplication::applicationName(), failure);
}

QString CGlobalLogic::changeText(const QString &done)
{
    // When the store is fine, done is returned unchanged. Otherwise the kept-only note follows it
    // on a new line.
    const QString kept = keptOnlyText();
    return kept.isEmpty() ? done : done + QLatin1Char('\n') + kept;
}

// Only a positive result counts as a change that was made. Zero or negative results pass through
// with no message, and the result is always returned unchanged so a call can be wrapped inline.
int CGlobalLogic::keptChange(int result)
{
    if (result > 0)
        if (const QString kept = keptOnlyText(); !kept.isEmpty())
            emit showMessage(kept);
    return result;
}
