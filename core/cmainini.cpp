#include "cmainini.h"

#include "capppaths.h"
#include "cinifile.h"
#include "platform/cplatforminfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <atomic>
#include <iterator>

namespace {

enum class Type : quint8
{
    Bool,
    Int,
    Text
};

enum Flag : unsigned
{
    AtExit = 1u << 0,         // written back by saveData
    Scaled = 1u << 1,         // font size: scaled by reference caption / caption height at load
    SearchTime = 1u << 2,     // outside 3..10 becomes 6 at load
    ExistingFile = 1u << 3,   // a path naming no existing file becomes empty at load
    EachCall = 1u << 4,       // program file read at each call, not loaded
    PerUser = 1u << 5,        // per-user file, read at each call
    SystemLocale = 1u << 6,   // default is the system locale's name
    Translated = 1u << 7,     // default is a translatable text
    PreloadDefault = 1u << 8, // the default is held before the first load too
};

constexpr const char *kEnUs = "en_us";
constexpr int kReferenceCaption = 22;
constexpr int kDefaultMaxAlarmInfoNum = 30000;
constexpr const char *kDefaultCipherKey = "5A17C3880E6BF249";

// Every key of the store: name in code, type, key, default (number for bool and int,
// text for text), flags. loadData, saveData and every accessor read this one table.
#define ZUL_MAIN_INI_KEYS(X)                                                                                \
    X(GuiShowTheme, Bool, "Gui/showtheme", 1, nullptr, AtExit)                                              \
    X(GuiTheme, Text, "GUI/theme", 0, "default", AtExit | PreloadDefault)                                   \
    X(GuiFont, Text, "GUI/Font", 0, "Microsoft YaHei", PreloadDefault)                                      \
    X(GuiFontSize, Int, "GUI/FontSize", 10, nullptr, Scaled)                                                \
    X(GuiMainTabBarFunctionButtonSize, Int, "GUI/MainTabBarFunctionButtonSize", 100, nullptr, 0)            \
    X(GuiMainTabBarFunctionButtonIconSize, Int, "GUI/MainTabBarFunctionButtonIconSize", 40, nullptr, 0)     \
    X(GuiZULMainWidgetArcR, Int, "GUI/ZULMainWidgetArcR", 10, nullptr, 0)                                   \
    X(GuiBoxDialogTitleArcR, Int, "GUI/BoxDialogTitleArcR", 10, nullptr, 0)                                 \
    X(GuiBoxDialogTitleHeight, Int, "GUI/BoxDialogTitleHeight", 35, nullptr, 0)                             \
    X(GuiBoxDialogTitleTextFontSize, Int, "GUI/BoxDialogTitleTextFontSize", 11, nullptr, Scaled)            \
    X(GuiWidth, Int, "GUI/width", 1080, nullptr, AtExit)                                                    \
    X(GuiHeight, Int, "GUI/height", 720, nullptr, AtExit)                                                   \
    X(GuiMinimizeHeight, Int, "GUI/minimizeheight", 720, nullptr, AtExit)                                   \
    X(GuiMinimizeWidth, Int, "GUI/minimizewidth", 1080, nullptr, AtExit)                                    \
    X(GuiHasFrame, Bool, "GUI/hasframe", 0, nullptr, AtExit)                                                \
    X(GuiWindowStatus, Int, "GUI/windowstatus", 0, nullptr, AtExit)                                         \
    X(LocalLanguage, Text, "Local/language", 0, nullptr, AtExit | SystemLocale)                             \
    X(GuiShowWizard, Bool, "GUI/showwizard", 1, nullptr, AtExit)                                            \
    X(GuiWizardWaitTime, Int, "GUI/wizardwaittime", 10, nullptr, AtExit)                                    \
    X(GuiLoginLicence, Text, "GUI/loginlicence", 0, nullptr, 0)                                             \
    X(GuiShowBitRate, Bool, "GUI/ShowBitRate", 0, nullptr, AtExit)                                          \
    X(GuiAutoCapture, Bool, "GUI/AutoCapture", 0, nullptr, AtExit)                                          \
    X(GuiAutoCaptureTime, Int, "GUI/AutoCaptureTime", 60, nullptr, AtExit)                                  \
    X(GuiShowZULHelp, Bool, "GUI/ShowZULHelp", 1, nullptr, 0)                                               \
    X(ModifyIpStartIp, Int, "ModifyIp/StartIp", 101, nullptr, 0)                                            \
    X(ModifyIpEndIp, Int, "ModifyIp/EndIp", 255, nullptr, 0)                                                \
    X(LoginUserName, Text, "Login/username", 0, "admin", PreloadDefault)                                    \
    X(LoginPassword, Text, "Login/password", 0, nullptr, 0)                                                 \
    X(LoginType, Int, "Login/type", 0, nullptr, 0)                                                          \
    X(LoginAutoLogin, Bool, "Login/autologin", 0, nullptr, 0)                                               \
    X(LoginSavePassword, Bool, "Login/savepassword", 0, nullptr, 0)                                         \
    X(LoginCipherKey, Text, "Login/cipherkey", 0, kDefaultCipherKey, 0)                                     \
    X(LocalOneWndTourTime, Int, "Local/OneWndTourTime", 5, nullptr, 0)                                      \
    X(LocalSearchDeviceTime, Int, "Local/SearchDeviceTime", 6, nullptr, SearchTime)                         \
    X(LocalFluencyLevel, Int, "Local/FluencyLevel", 4, nullptr, EachCall)                                   \
    X(LocalAutoSyncSystemTime, Bool, "Local/AutoSyncSystemTime", 1, nullptr, EachCall)                      \
    X(AlarmGlobalMotionDetect, Bool, "AlarmGlobal/MotionDetect", 0, nullptr, AtExit)                        \
    X(AlarmGlobalVideoLoss, Bool, "AlarmGlobal/VideoLoss", 0, nullptr, AtExit)                              \
    X(AlarmGlobalBlindDetect, Bool, "AlarmGlobal/BlindDetect", 0, nullptr, AtExit)                          \
    X(AlarmGlobalIOAlarm, Bool, "AlarmGlobal/IOAlarm", 0, nullptr, AtExit)                                  \
    X(AlarmGlobalVAalarm, Bool, "AlarmGlobal/VAalarm", 0, nullptr, AtExit)                                  \
    X(AlarmGlobalDiskError, Bool, "AlarmGlobal/DiskError", 0, nullptr, AtExit)                              \
    X(AlarmGlobalHumanDetect, Bool, "AlarmGlobal/HumanDetect", 0, nullptr, AtExit)                          \
    X(AlarmGlobalDiskFull, Bool, "AlarmGlobal/DiskFull", 0, nullptr, AtExit)                                \
    X(AlarmGlobalSoundMD, Bool, "AlarmGlobal/SoundMD", 0, nullptr, AtExit)                                  \
    X(AlarmGlobalSoundVL, Bool, "AlarmGlobal/SoundVL", 0, nullptr, AtExit)                                  \
    X(AlarmGlobalSoundBD, Bool, "AlarmGlobal/SoundBD", 0, nullptr, AtExit)                                  \
    X(AlarmGlobalSoundIOAlarm, Bool, "AlarmGlobal/SoundIOAlarm", 0, nullptr, AtExit)                        \
    X(AlarmGlobalSoundVA, Bool, "AlarmGlobal/SoundVA", 0, nullptr, AtExit)                                  \
    X(AlarmGlobalSoundDE, Bool, "AlarmGlobal/SoundDE", 0, nullptr, AtExit)                                  \
    X(AlarmGlobalSoundHumanDetect, Bool, "AlarmGlobal/SoundHumanDetect", 0, nullptr, AtExit)                \
    X(AlarmGlobalSoundDF, Bool, "AlarmGlobal/SoundDF", 0, nullptr, AtExit)                                  \
    X(AlarmGlobalSoundFileMD, Text, "AlarmGlobal/SoundFileMD", 0, nullptr, AtExit | ExistingFile)           \
    X(AlarmGlobalSoundFileVL, Text, "AlarmGlobal/SoundFileVL", 0, nullptr, AtExit | ExistingFile)           \
    X(AlarmGlobalSoundFileBD, Text, "AlarmGlobal/SoundFileBD", 0, nullptr, AtExit | ExistingFile)           \
    X(AlarmGlobalSoundFileIOAlarm, Text, "AlarmGlobal/SoundFileIOAlarm", 0, nullptr, AtExit | ExistingFile) \
    X(AlarmGlobalSoundFileVAalarm, Text, "AlarmGlobal/SoundFileVAalarm", 0, nullptr, AtExit | ExistingFile) \
    X(AlarmGlobalAlarmRecord, Bool, "AlarmGlobal/AlarmRecord", 0, nullptr, AtExit)                          \
    X(AlarmGlobalPreRecordTime, Int, "AlarmGlobal/PreRecordTime", 0, nullptr, AtExit)                       \
    X(AlarmGlobalLogsNumType, Int, "AlarmGlobal/LogsNumType", 0, nullptr, 0)                                \
    X(AlarmGlobalAlarmID, Text, "AlarmGlobal/AlarmID", 0, nullptr, 0)                                       \
    X(AlarmGlobalAlarmAddress, Text, "AlarmGlobal/AlarmAddress", 0, nullptr, 0)                             \
    X(AlarmGlobalAlarmSet, Text, "AlarmGlobal/AlarmSet", 0, nullptr, EachCall)                              \
    X(CloudRegisterUrl, Text, "Cloud/RegisterUrl", 0,                                                       \
      "https://cloud.halvern.example/login.do?method=register", 0)                                          \
    X(CloudUrl, Text, "Cloud/Url", 0, "cloud.halvern.example", 0)                                           \
    X(DefaultDeviceInfoCloudName, Text, "DefaultDeviceInfo/CloudName", 0, "Halvern Cloud ID", Translated)   \
    X(DefaultDeviceInfoVendor, Text, "DefaultDeviceInfo/Vendor", 0, "RV", 0)                                \
    X(DefaultDeviceInfoDefaultPort, Text, "DefaultDeviceInfo/DefaultPort", 0, "34567", 0)                   \
    X(DefaultDeviceInfoDefaultUser, Text, "DefaultDeviceInfo/DefaultUser", 0, "admin", 0)                   \
    X(DefaultDeviceInfoDefaultPwd, Text, "DefaultDeviceInfo/DefaultPwd", 0, nullptr, 0)                     \
    X(SystemMaxAlarmInfoNum, Int, "System/MaxAlarmInfoNum", kDefaultMaxAlarmInfoNum, nullptr, 0)            \
    X(KalendoDiskReserveSpace, Int, "Kalendo/DiskReserveSpace", 5, nullptr, PerUser)                        \
    X(KalendoFilePacketTime, Int, "Kalendo/FilePacketTime", 60, nullptr, PerUser)                           \
    X(KalendoOverWrite, Bool, "Kalendo/OverWrite", 1, nullptr, PerUser)                                     \
    X(KalendoAlarmRecordDelayTime, Int, "Kalendo/AlarmRecordDelayTime", 10, nullptr, PerUser)               \
    X(KalendoDiskNo, Text, "Kalendo/DiskNo", 0, nullptr, PerUser)                                           \
    X(LocalPlatePicturePath, Text, "Local/PlatePicturePath", 0, nullptr, PerUser)

enum class K : int
{
#define ZUL_KEY_ID(id, type, key, number, text, flags) id,
    ZUL_MAIN_INI_KEYS(ZUL_KEY_ID)
#undef ZUL_KEY_ID
        Count
};

struct KeyDef
{
    const char *key;
    Type type;
    int number;
    const char *text;
    unsigned flags;
};

constexpr KeyDef g_defs[] = {
#define ZUL_KEY_DEF(id, type, key, number, text, flags) {key, Type::type, number, text, flags},
    ZUL_MAIN_INI_KEYS(ZUL_KEY_DEF)
#undef ZUL_KEY_DEF
};
static_assert(std::size(g_defs) == size_t(K::Count));

// Sensible range of each integer key; a value outside reads as the key's default, so
// no number from the file reaches sizes, timers or arithmetic unchecked. Window
// sizes stay within a large screen's order of magnitude.
struct IntRange
{
    K id;
    int low;
    int high;
};

constexpr int kMaxPixels = 8192;
constexpr int kDaySeconds = 24 * 60 * 60;

constexpr IntRange kIntRanges[] = {
    {K::GuiFontSize, 1, 200},
    {K::GuiMainTabBarFunctionButtonSize, 1, 2000},
    {K::GuiMainTabBarFunctionButtonIconSize, 1, 2000},
    {K::GuiZULMainWidgetArcR, 0, 2000},
    {K::GuiBoxDialogTitleArcR, 0, 2000},
    {K::GuiBoxDialogTitleHeight, 0, 2000},
    {K::GuiBoxDialogTitleTextFontSize, 1, 200},
    {K::GuiWidth, 1, kMaxPixels},
    {K::GuiHeight, 1, kMaxPixels},
    {K::GuiMinimizeHeight, 0, kMaxPixels},
    {K::GuiMinimizeWidth, 0, kMaxPixels},
    {K::GuiWindowStatus, 0, 15},
    {K::GuiWizardWaitTime, 0, kDaySeconds},
    {K::GuiAutoCaptureTime, 1, kDaySeconds},
    {K::ModifyIpStartIp, 0, 255},
    {K::ModifyIpEndIp, 0, 255},
    {K::LoginType, 0, 255},
    {K::LocalOneWndTourTime, 1, kDaySeconds},
    {K::AlarmGlobalPreRecordTime, 0, kDaySeconds},
    {K::AlarmGlobalLogsNumType, 0, 255},
    {K::SystemMaxAlarmInfoNum, 0, 1000000},
    {K::KalendoDiskReserveSpace, 0, 1000000},
    {K::KalendoFilePacketTime, 0, kDaySeconds},
    {K::KalendoAlarmRecordDelayTime, 0, kDaySeconds},
};

// The key's value, or its default when it lies outside the key's range.
int inRangeOrDefault(K id, int value, int defaultValue)
{
    for (const IntRange &r : kIntRanges) {
        if (r.id == id)
            return value >= r.low && value <= r.high ? value : defaultValue;
    }
    return value;
}

// Cached value of a key. Bools and ints are atomic: the alarm enable getters are
// read on the library's threads while the GUI thread may set them.
struct Slot
{
    std::atomic<int> number{0};
    QString text;
    bool fromFile = false; // text came from the file (not the default)
};

Slot g_slots[size_t(K::Count)];
std::atomic<bool> g_loaded{false};
std::atomic<bool> g_lastWriteOk{true}; // whether the last cached setter reached the file

inline const KeyDef &def(K id)
{
    return g_defs[int(id)];
}
inline Slot &slot(K id)
{
    return g_slots[int(id)];
}

QString textDefault(const KeyDef &d)
{
    if (d.flags & SystemLocale)
        return QLocale::system().name();
    return d.text ? QString::fromUtf8(d.text) : QString();
}

void readInto(const CIniFile &file, K id)
{
    const KeyDef &d = def(id);
    Slot &s = slot(id);
    const QString key = QString::fromLatin1(d.key);
    switch (d.type) {
    case Type::Bool:
        s.number.store(file.boolValue(key, d.number != 0) ? 1 : 0, std::memory_order_relaxed);
        break;
    case Type::Int:
        s.number.store(inRangeOrDefault(id, file.intValue(key, d.number), d.number),
                       std::memory_order_relaxed);
        break;
    case Type::Text:
        s.fromFile = file.contains(key);
        s.text = s.fromFile ? file.textValue(key) : textDefault(d);
        break;
    }
}

void writeFrom(CIniFile &file, K id)
{
    const KeyDef &d = def(id);
    const Slot &s = slot(id);
    const QString key = QString::fromLatin1(d.key);
    switch (d.type) {
    case Type::Bool: file.setValue(key, s.number.load(std::memory_order_relaxed) != 0); break;
    case Type::Int: file.setValue(key, s.number.load(std::memory_order_relaxed)); break;
    case Type::Text: file.setValue(key, s.text); break;
    }
}

void assign(K id, bool value)
{
    slot(id).number.store(value ? 1 : 0, std::memory_order_relaxed);
}
void assign(K id, int value)
{
    slot(id).number.store(value, std::memory_order_relaxed);
}
void assign(K id, const QString &value)
{
    slot(id).text = value;
    slot(id).fromFile = true;
}

// Width and height keys of a size, stored and written together.
void writeSize(K widthKey, K heightKey, const QSize &size)
{
    assign(widthKey, size.width());
    assign(heightKey, size.height());
    CIniFile file(CMainIni::configFilePath());
    writeFrom(file, widthKey);
    writeFrom(file, heightKey);
    file.sync();
}

int scaledByCaption(int value)
{
    const int caption = CPlatformInfo::captionHeight();
    if (caption <= 0)
        return value;
    return int(qint64(value) * kReferenceCaption / caption);
}

void ensureLoaded()
{
    if (!g_loaded.load(std::memory_order_acquire))
        CMainIni::loadData();
}

bool cachedBool(K id)
{
    ensureLoaded();
    return slot(id).number.load(std::memory_order_relaxed) != 0;
}

int cachedInt(K id)
{
    ensureLoaded();
    return slot(id).number.load(std::memory_order_relaxed);
}

QString cachedText(K id)
{
    ensureLoaded();
    return slot(id).text;
}

// Stores the value and writes the keys to the program file before returning.
template <typename T>
void setCached(K id, const T &value)
{
    assign(id, value);
    CIniFile file(CMainIni::configFilePath());
    writeFrom(file, id);
    g_lastWriteOk.store(file.sync(), std::memory_order_relaxed);
}

// Reads a key of the program file at each call.
void readFromFile(K id)
{
    const CIniFile file(CMainIni::configFilePath());
    readInto(file, id);
}

// Per-user file of the remembered login's user; the cache is not loaded here.
QString currentUserConfig()
{
    return CMainIni::userConfigFilePath(slot(K::LoginUserName).text);
}

void readFromUserFile(K id)
{
    const CIniFile file(currentUserConfig());
    readInto(file, id);
}

template <typename T>
void setPerUser(K id, const T &value)
{
    assign(id, value);
    CAppPaths::makePrivateFolder(CMainIni::userFolder(slot(K::LoginUserName).text));
    CIniFile file(currentUserConfig());
    writeFrom(file, id);
    file.sync();
}

bool decodeLocal8Bit(const QByteArray &bytes, QString *out)
{
    QStringDecoder decoder(QStringConverter::System, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return false;
    *out = text;
    return true;
}

// Bytes of a font family as the 256-byte buffer holds them: up to the first zero,
// at most 255 bytes; a cut multi-byte character at the end is dropped.
bool decodeFamily(QByteArray bytes, QString *out)
{
    const qsizetype zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    constexpr qsizetype kMaxBytes = 255;
    const bool cut = bytes.size() > kMaxBytes;
    if (cut)
        bytes.truncate(kMaxBytes);
    for (qsizetype drop = 0; drop <= (cut ? 3 : 0) && drop <= bytes.size(); ++drop) {
        if (decodeLocal8Bit(bytes.chopped(drop), out))
            return true;
    }
    return false;
}

void resetSlots()
{
    g_loaded.store(false, std::memory_order_release);
    for (int i = 0; i < int(K::Count); ++i) {
        const KeyDef &d = g_defs[i];
        Slot &s = g_slots[i];
        s.number.store(d.type == Type::Text ? 0 : d.number, std::memory_order_relaxed);
        s.fromFile = false;
        if (d.flags & SystemLocale)
            s.text = QString::fromLatin1(kEnUs);
        else if (d.flags & PreloadDefault)
            s.text = QString::fromUtf8(d.text);
        else
            s.text.clear();
    }
}

const bool g_initialised = (resetSlots(), true);

} // namespace

// ---------------------------------------------------------------------------
// Load, save, paths

void CMainIni::loadData()
{
    const CIniFile file(configFilePath());
    for (int i = 0; i < int(K::Count); ++i) {
        const K id = K(i);
        const KeyDef &d = g_defs[i];
        if (d.flags & (EachCall | PerUser))
            continue;
        readInto(file, id);
        Slot &s = slot(id);
        if (d.flags & Scaled)
            s.number.store(scaledByCaption(s.number.load(std::memory_order_relaxed)),
                           std::memory_order_relaxed);
        if (d.flags & SearchTime) {
            const int v = s.number.load(std::memory_order_relaxed);
            if (v < 3 || v > 10)
                s.number.store(d.number, std::memory_order_relaxed);
        }
        if ((d.flags & ExistingFile) && !s.text.isEmpty()
            && !QFileInfo(QDir(CAppPaths::programFolder()), s.text).isFile())
            s.text.clear();
    }
    g_loaded.store(true, std::memory_order_release);
}

void CMainIni::saveData()
{
    // Never write start values over the file: a run that ends before anything was
    // read saves what the file holds.
    ensureLoaded();
    CIniFile file(configFilePath());
    for (int i = 0; i < int(K::Count); ++i) {
        if (g_defs[i].flags & AtExit)
            writeFrom(file, K(i));
    }
    file.sync();
}

bool CMainIni::lastWriteSucceeded()
{
    return g_lastWriteOk.load(std::memory_order_relaxed);
}

void CMainIni::reset()
{
    Q_UNUSED(g_initialised);
    resetSlots();
}

QString CMainIni::configFilePath()
{
    return CAppPaths::resolve(CAppPaths::programFolder(), QStringLiteral("config.ini"));
}

QString CMainIni::userFolder(const QString &user)
{
    const QString users = CAppPaths::resolve(CAppPaths::programFolder(), QStringLiteral("data/users"));
    const QString folder = CAppPaths::resolve(users, CAppPaths::safeName(user));
    if (!CAppPaths::isInside(folder, users))
        return users + QStringLiteral("/_");
    return folder;
}

QString CMainIni::userConfigFilePath(const QString &user)
{
    return CAppPaths::resolve(userFolder(user), QStringLiteral("config.ini"));
}

// ---------------------------------------------------------------------------
// Cached accessors

#define ZUL_GET(Ret, Name, read) \
    Ret CMainIni::get##Name()    \
    {                            \
        return read(K::Name);    \
    }
#define ZUL_GET_SET(Ret, Arg, Name, read) \
    ZUL_GET(Ret, Name, read)              \
    void CMainIni::set##Name(Arg value)   \
    {                                     \
        setCached(K::Name, value);        \
    }

#define ZUL_BOOL(Name) ZUL_GET_SET(bool, bool, Name, cachedBool)
#define ZUL_INT(Name) ZUL_GET_SET(int, int, Name, cachedInt)
#define ZUL_TEXT(Name) ZUL_GET_SET(QString, const QString &, Name, cachedText)
#define ZUL_BOOL_GET(Name) ZUL_GET(bool, Name, cachedBool)
#define ZUL_INT_GET(Name) ZUL_GET(int, Name, cachedInt)
#define ZUL_TEXT_GET(Name) ZUL_GET(QString, Name, cachedText)

ZUL_BOOL_GET(GuiShowTheme)
ZUL_TEXT(GuiTheme)
ZUL_INT_GET(GuiFontSize)
ZUL_INT_GET(GuiMainTabBarFunctionButtonSize)
ZUL_INT_GET(GuiMainTabBarFunctionButtonIconSize)
ZUL_INT_GET(GuiZULMainWidgetArcR)
ZUL_INT_GET(GuiBoxDialogTitleArcR)
ZUL_INT_GET(GuiBoxDialogTitleHeight)
ZUL_INT_GET(GuiBoxDialogTitleTextFontSize)
ZUL_BOOL(GuiHasFrame)
ZUL_INT(GuiWindowStatus)
ZUL_BOOL(GuiShowWizard)
ZUL_INT(GuiWizardWaitTime)
ZUL_TEXT_GET(GuiLoginLicence)
ZUL_BOOL(GuiShowBitRate)
ZUL_BOOL(GuiAutoCapture)
ZUL_INT(GuiAutoCaptureTime)
ZUL_BOOL_GET(GuiShowZULHelp)

ZUL_INT(ModifyIpStartIp)
ZUL_INT(ModifyIpEndIp)

ZUL_BOOL(LoginAutoLogin)
ZUL_BOOL(LoginSavePassword)

ZUL_TEXT(LocalLanguage)
ZUL_INT_GET(LocalOneWndTourTime)
ZUL_INT_GET(LocalSearchDeviceTime)

ZUL_BOOL(AlarmGlobalMotionDetect)
ZUL_BOOL(AlarmGlobalSoundMD)
ZUL_BOOL(AlarmGlobalVideoLoss)
ZUL_BOOL(AlarmGlobalSoundVL)
ZUL_BOOL(AlarmGlobalBlindDetect)
ZUL_BOOL(AlarmGlobalSoundBD)
ZUL_BOOL(AlarmGlobalIOAlarm)
ZUL_BOOL(AlarmGlobalSoundIOAlarm)
ZUL_BOOL(AlarmGlobalVAalarm)
ZUL_BOOL(AlarmGlobalSoundVA)
ZUL_BOOL(AlarmGlobalDiskError)
ZUL_BOOL(AlarmGlobalSoundDE)
ZUL_BOOL(AlarmGlobalHumanDetect)
ZUL_BOOL(AlarmGlobalSoundHumanDetect)
ZUL_BOOL(AlarmGlobalDiskFull)
ZUL_BOOL(AlarmGlobalSoundDF)
ZUL_INT(AlarmGlobalLogsNumType)
ZUL_BOOL(AlarmGlobalAlarmRecord)
ZUL_INT(AlarmGlobalPreRecordTime)
ZUL_TEXT(AlarmGlobalAlarmID)
ZUL_TEXT(AlarmGlobalAlarmAddress)

ZUL_TEXT_GET(CloudRegisterUrl)
ZUL_TEXT_GET(CloudUrl)
ZUL_TEXT_GET(DefaultDeviceInfoVendor)
ZUL_TEXT_GET(DefaultDeviceInfoDefaultPort)
ZUL_TEXT_GET(DefaultDeviceInfoDefaultUser)
ZUL_TEXT_GET(DefaultDeviceInfoDefaultPwd)

QString CMainIni::getGuiFont()
{
    ensureLoaded();
    QString &family = slot(K::GuiFont).text;
    // A family written in the local code page comes back from the INI reader as one
    // Latin-1 character per byte; text the reader already decoded is kept as it is.
    const bool latin1 =
        std::all_of(family.cbegin(), family.cend(), [](QChar c) { return c.unicode() <= 0xff; });
    QString decoded;
    if (!(latin1 && decodeFamily(family.toLatin1(), &decoded))
        && !decodeFamily(family.toLocal8Bit(), &decoded))
        decoded = textDefault(def(K::GuiFont));
    family = decoded;
    return family;
}

QSize CMainIni::getGuiWindowSize()
{
    return QSize(cachedInt(K::GuiWidth), cachedInt(K::GuiHeight));
}

void CMainIni::setGuiWindowSize(const QSize &size)
{
    writeSize(K::GuiWidth, K::GuiHeight, size);
}

QSize CMainIni::getGuiMinimizeSize()
{
    return QSize(cachedInt(K::GuiMinimizeWidth), cachedInt(K::GuiMinimizeHeight));
}

void CMainIni::setGuiMinimizeSize(const QSize &size)
{
    writeSize(K::GuiMinimizeWidth, K::GuiMinimizeHeight, size);
}

void CMainIni::getLoginInfo(sLoginInfo &info)
{
    ensureLoaded();
    info = sLoginInfo(slot(K::LoginUserName).text, slot(K::LoginPassword).text,
                      slot(K::LoginType).number.load(std::memory_order_relaxed));
}

void CMainIni::setLoginInfo(const QString &userName, const QString &password, int loginType)
{
    CIniFile file(configFilePath());
    file.setValue(QString::fromLatin1(def(K::LoginUserName).key), userName);
    file.setValue(QString::fromLatin1(def(K::LoginPassword).key), password);
    file.setValue(QString::fromLatin1(def(K::LoginType).key), loginType);
    file.sync();
    assign(K::LoginUserName, userName);
    assign(K::LoginPassword, password);
    assign(K::LoginType, loginType);
}

QByteArray CMainIni::getLoginCipherKey()
{
    const QString text = cachedText(K::LoginCipherKey);
    constexpr qsizetype kDigits = 16;
    const bool valid = text.size() == kDigits && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
                           const char16_t u = c.unicode();
                           return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f');
                       });
    return QByteArray::fromHex(valid ? text.toLatin1() : QByteArray(kDefaultCipherKey));
}

QString CMainIni::getDefaultDeviceInfoCloudName()
{
    ensureLoaded();
    const Slot &s = slot(K::DefaultDeviceInfoCloudName);
    // The default is translated when asked for, so a translator installed after
    // the load still applies.
    return s.fromFile ? s.text : QCoreApplication::translate("CMainIni", "Halvern Cloud ID");
}

int CMainIni::getCachedSystemMaxAlarmInfoNum()
{
    return cachedInt(K::SystemMaxAlarmInfoNum);
}

// ---------------------------------------------------------------------------
// File getters: the program file at each call

int CMainIni::getLocalFluencyLevel()
{
    readFromFile(K::LocalFluencyLevel);
    Slot &s = slot(K::LocalFluencyLevel);
    const int level = qBound(1, s.number.load(std::memory_order_relaxed), 7);
    s.number.store(level, std::memory_order_relaxed);
    return level;
}

void CMainIni::setLocalFluencyLevel(int level)
{
    setCached(K::LocalFluencyLevel, level);
}

bool CMainIni::getLocalAutoSyncSystemTime()
{
    readFromFile(K::LocalAutoSyncSystemTime);
    return slot(K::LocalAutoSyncSystemTime).number.load(std::memory_order_relaxed) != 0;
}

void CMainIni::setLocalAutoSyncSystemTime(bool on)
{
    setCached(K::LocalAutoSyncSystemTime, on);
}

QString CMainIni::getAlarmGlobalAlarmSet()
{
    readFromFile(K::AlarmGlobalAlarmSet);
    return slot(K::AlarmGlobalAlarmSet).text;
}

// ---------------------------------------------------------------------------
// Per-user file

#define ZUL_USER_GET_SET(Ret, Arg, Name, read) \
    Ret CMainIni::get##Name()                  \
    {                                          \
        readFromUserFile(K::Name);             \
        return read;                           \
    }                                          \
    void CMainIni::set##Name(Arg value)        \
    {                                          \
        setPerUser(K::Name, value);            \
    }

#define ZUL_USER_INT(Name) \
    ZUL_USER_GET_SET(int, int, Name, slot(K::Name).number.load(std::memory_order_relaxed))
#define ZUL_USER_BOOL(Name) \
    ZUL_USER_GET_SET(bool, bool, Name, slot(K::Name).number.load(std::memory_order_relaxed) != 0)
#define ZUL_USER_TEXT(Name) ZUL_USER_GET_SET(QString, const QString &, Name, slot(K::Name).text)

ZUL_USER_INT(KalendoDiskReserveSpace)
ZUL_USER_INT(KalendoFilePacketTime)
ZUL_USER_BOOL(KalendoOverWrite)
ZUL_USER_INT(KalendoAlarmRecordDelayTime)
ZUL_USER_TEXT(KalendoDiskNo)

int CMainIni::getSystemMaxAlarmInfoNum()
{
    readFromUserFile(K::SystemMaxAlarmInfoNum);
    Slot &s = slot(K::SystemMaxAlarmInfoNum);
    if (s.number.load(std::memory_order_relaxed) < 1)
        s.number.store(kDefaultMaxAlarmInfoNum, std::memory_order_relaxed);
    return s.number.load(std::memory_order_relaxed);
}

void CMainIni::setSystemMaxAlarmInfoNum(int count)
{
    setPerUser(K::SystemMaxAlarmInfoNum, count);
}

QString CMainIni::getLocalPlatePicturePath()
{
    readFromUserFile(K::LocalPlatePicturePath);
    QString &path = slot(K::LocalPlatePicturePath).text;
    if (path.isEmpty())
        path = CAppPaths::resolve(userFolder(slot(K::LoginUserName).text), QStringLiteral("platePicture"));
    QDir().mkpath(path);
    return path;
}

void CMainIni::setLocalPlatePicturePath(const QString &path)
{
    setPerUser(K::LocalPlatePicturePath, path);
}

QString CMainIni::getIncConfigPath()
{
    const QString path =
        CAppPaths::resolve(userFolder(slot(K::LoginUserName).text), QStringLiteral("incConfig"));
    QDir().mkpath(path);
    return path;
}
