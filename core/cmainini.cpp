/*
 * Keeps the program's settings in a static cache backed by the program's config.ini and a per-user
 * config.ini, driven by one table that gives each key its type, file key, default and flags.
 * Cached getters go through ensureLoaded, which runs loadData once: it reads every key not flagged
 * EachCall or PerUser, range-checks integers, then applies the flag fixes (caption scaling, search
 * time, missing sound files). Cached setters store into the slot and write that key to the program
 * file with an immediate sync, while saveData writes only the AtExit keys. EachCall getters and
 * per-user accessors reread their file at each call and overwrite the shared slot; the per-user
 * path comes from the cached login user name. resetSlots runs at static initialisation, so every
 * slot holds its start value before the first load.
 */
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

using Key = CMainIni::Key;

// Picks which Slot member holds the value and which CIniFile reader readInto uses: the bool and
// int types go to number, the text type goes to text.
enum class Type : quint8
{
    Bool,
    Int,
    Text
};

// Bits are ORed per table row; loadData, saveData, resetSlots and textDefault test them, and a row
// with 0 gets plain load-and-cache handling.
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

// Start text of the SystemLocale key before any load; loadData replaces it with the file value or
// the system locale's name.
constexpr const char *kEnUs = "en_us";
// Caption height at which Scaled values stay unchanged; see scaledByCaption.
constexpr int kReferenceCaption = 22;
// Both the table default of SystemMaxAlarmInfoNum and the value getSystemMaxAlarmInfoNum
// substitutes for anything below 1.
constexpr int kDefaultMaxAlarmInfoNum = 30000;
// Used twice: as the table default of Login/cipherkey, and by getLoginCipherKey whenever the
// stored text is not exactly 16 hex digits.
constexpr const char *kDefaultCipherKey = "5A17C3880E6BF249";

// Every key of the store: its id, type, file key, default (number for bool and int,
// text for text), flags. loadData, saveData and every accessor read this one table.
struct KeyDef
{
    // Must equal the row's index; inKeyOrder checks this at compile time.
    Key id;
    Type type;
    const char *key;
    // Default for bool (non-zero means true) and int rows; text rows leave it 0 and resetSlots
    // stores 0 for them.
    int number;
    // Default of text rows; a null pointer gives an empty default, and SystemLocale rows ignore
    // it.
    const char *text;
    unsigned flags;
};

constexpr KeyDef g_defs[] = {
    {Key::GuiShowTheme, Type::Bool, "Gui/showtheme", 1, nullptr, AtExit},
    {Key::GuiTheme, Type::Text, "GUI/theme", 0, "default", AtExit | PreloadDefault},
    {Key::GuiFont, Type::Text, "GUI/Font", 0, "Microsoft YaHei", PreloadDefault},
    {Key::GuiFontSize, Type::Int, "GUI/FontSize", 10, nullptr, Scaled},
    {Key::GuiMainTabBarFunctionButtonSize, Type::Int, "GUI/MainTabBarFunctionButtonSize", 100, nullptr, 0},
    {Key::GuiMainTabBarFunctionButtonIconSize, Type::Int, "GUI/MainTabBarFunctionButtonIconSize", 40, nullptr,
     0},
    {Key::GuiZULMainWidgetArcR, Type::Int, "GUI/ZULMainWidgetArcR", 10, nullptr, 0},
    {Key::GuiBoxDialogTitleArcR, Type::Int, "GUI/BoxDialogTitleArcR", 10, nullptr, 0},
    {Key::GuiBoxDialogTitleHeight, Type::Int, "GUI/BoxDialogTitleHeight", 35, nullptr, 0},
    {Key::GuiBoxDialogTitleTextFontSize, Type::Int, "GUI/BoxDialogTitleTextFontSize", 11, nullptr, Scaled},
    {Key::GuiWidth, Type::Int, "GUI/width", 1080, nullptr, AtExit},
    {Key::GuiHeight, Type::Int, "GUI/height", 720, nullptr, AtExit},
    {Key::GuiMinimizeHeight, Type::Int, "GUI/minimizeheight", 720, nullptr, AtExit},
    {Key::GuiMinimizeWidth, Type::Int, "GUI/minimizewidth", 1080, nullptr, AtExit},
    {Key::GuiHasFrame, Type::Bool, "GUI/hasframe", 0, nullptr, AtExit},
    {Key::GuiWindowStatus, Type::Int, "GUI/windowstatus", 0, nullptr, AtExit},
    {Key::LocalLanguage, Type::Text, "Local/language", 0, nullptr, AtExit | SystemLocale},
    {Key::GuiShowWizard, Type::Bool, "GUI/showwizard", 1, nullptr, AtExit},
    {Key::GuiWizardWaitTime, Type::Int, "GUI/wizardwaittime", 10, nullptr, AtExit},
    {Key::GuiLoginLicence, Type::Text, "GUI/loginlicence", 0, nullptr, 0},
    {Key::GuiShowBitRate, Type::Bool, "GUI/ShowBitRate", 0, nullptr, AtExit},
    {Key::GuiAutoCapture, Type::Bool, "GUI/AutoCapture", 0, nullptr, AtExit},
    {Key::GuiAutoCaptureTime, Type::Int, "GUI/AutoCaptureTime", 60, nullptr, AtExit},
    {Key::GuiShowZULHelp, Type::Bool, "GUI/ShowZULHelp", 1, nullptr, 0},
    {Key::ModifyIpStartIp, Type::Int, "ModifyIp/StartIp", 101, nullptr, 0},
    {Key::ModifyIpEndIp, Type::Int, "ModifyIp/EndIp", 255, nullptr, 0},
    {Key::LoginUserName, Type::Text, "Login/username", 0, "admin", PreloadDefault},
    {Key::LoginPassword, Type::Text, "Login/password", 0, nullptr, 0},
    {Key::LoginType, Type::Int, "Login/type", 0, nullptr, 0},
    {Key::LoginAutoLogin, Type::Bool, "Login/autologin", 0, nullptr, 0},
    {Key::LoginSavePassword, Type::Bool, "Login/savepassword", 0, nullptr, 0},
    {Key::LoginCipherKey, Type::Text, "Login/cipherkey", 0, kDefaultCipherKey, 0},
    {Key::LocalOneWndTourTime, Type::Int, "Local/OneWndTourTime", 5, nullptr, 0},
    {Key::LocalSearchDeviceTime, Type::Int, "Local/SearchDeviceTime", 6, nullptr, SearchTime},
    {Key::LocalFluencyLevel, Type::Int, "Local/FluencyLevel", 4, nullptr, EachCall},
    {Key::LocalAutoSyncSystemTime, Type::Bool, "Local/AutoSyncSystemTime", 1, nullptr, EachCall},
    {Key::AlarmGlobalMotionDetect, Type::Bool, "AlarmGlobal/MotionDetect", 0, nullptr, AtExit},
    {Key::AlarmGlobalVideoLoss, Type::Bool, "AlarmGlobal/VideoLoss", 0, nullptr, AtExit},
    {Key::AlarmGlobalBlindDetect, Type::Bool, "AlarmGlobal/BlindDetect", 0, nullptr, AtExit},
    {Key::AlarmGlobalIOAlarm, Type::Bool, "AlarmGlobal/IOAlarm", 0, nullptr, AtExit},
    {Key::AlarmGlobalVAalarm, Type::Bool, "AlarmGlobal/VAalarm", 0, nullptr, AtExit},
    {Key::AlarmGlobalDiskError, Type::Bool, "AlarmGlobal/DiskError", 0, nullptr, AtExit},
    {Key::AlarmGlobalHumanDetect, Type::Bool, "AlarmGlobal/HumanDetect", 0, nullptr, AtExit},
    {Key::AlarmGlobalDiskFull, Type::Bool, "AlarmGlobal/DiskFull", 0, nullptr, AtExit},
    {Key::AlarmGlobalSoundMD, Type::Bool, "AlarmGlobal/SoundMD", 0, nullptr, AtExit},
    {Key::AlarmGlobalSoundVL, Type::Bool, "AlarmGlobal/SoundVL", 0, nullptr, AtExit},
    {Key::AlarmGlobalSoundBD, Type::Bool, "AlarmGlobal/SoundBD", 0, nullptr, AtExit},
    {Key::AlarmGlobalSoundIOAlarm, Type::Bool, "AlarmGlobal/SoundIOAlarm", 0, nullptr, AtExit},
    {Key::AlarmGlobalSoundVA, Type::Bool, "AlarmGlobal/SoundVA", 0, nullptr, AtExit},
    {Key::AlarmGlobalSoundDE, Type::Bool, "AlarmGlobal/SoundDE", 0, nullptr, AtExit},
    {Key::AlarmGlobalSoundHumanDetect, Type::Bool, "AlarmGlobal/SoundHumanDetect", 0, nullptr, AtExit},
    {Key::AlarmGlobalSoundDF, Type::Bool, "AlarmGlobal/SoundDF", 0, nullptr, AtExit},
    {Key::AlarmGlobalSoundFileMD, Type::Text, "AlarmGlobal/SoundFileMD", 0, nullptr, AtExit | ExistingFile},
    {Key::AlarmGlobalSoundFileVL, Type::Text, "AlarmGlobal/SoundFileVL", 0, nullptr, AtExit | ExistingFile},
    {Key::AlarmGlobalSoundFileBD, Type::Text, "AlarmGlobal/SoundFileBD", 0, nullptr, AtExit | ExistingFile},
    {Key::AlarmGlobalSoundFileIOAlarm, Type::Text, "AlarmGlobal/SoundFileIOAlarm", 0, nullptr,
     AtExit | ExistingFile},
    {Key::AlarmGlobalSoundFileVAalarm, Type::Text, "AlarmGlobal/SoundFileVAalarm", 0, nullptr,
     AtExit | ExistingFile},
    {Key::AlarmGlobalAlarmRecord, Type::Bool, "AlarmGlobal/AlarmRecord", 0, nullptr, AtExit},
    {Key::AlarmGlobalPreRecordTime, Type::Int, "AlarmGlobal/PreRecordTime", 0, nullptr, AtExit},
    {Key::AlarmGlobalLogsNumType, Type::Int, "AlarmGlobal/LogsNumType", 0, nullptr, 0},
    {Key::AlarmGlobalAlarmID, Type::Text, "AlarmGlobal/AlarmID", 0, nullptr, 0},
    {Key::AlarmGlobalAlarmAddress, Type::Text, "AlarmGlobal/AlarmAddress", 0, nullptr, 0},
    {Key::AlarmGlobalAlarmSet, Type::Text, "AlarmGlobal/AlarmSet", 0, nullptr, EachCall},
    {Key::CloudRegisterUrl, Type::Text, "Cloud/RegisterUrl", 0,
     "https://cloud.halvern.example/login.do?method=register", 0},
    {Key::CloudUrl, Type::Text, "Cloud/Url", 0, "cloud.halvern.example", 0},
    {Key::DefaultDeviceInfoCloudName, Type::Text, "DefaultDeviceInfo/CloudName", 0, "Halvern Cloud ID",
     Translated},
    {Key::DefaultDeviceInfoVendor, Type::Text, "DefaultDeviceInfo/Vendor", 0, "RV", 0},
    {Key::DefaultDeviceInfoDefaultPort, Type::Text, "DefaultDeviceInfo/DefaultPort", 0, "34567", 0},
    {Key::DefaultDeviceInfoDefaultUser, Type::Text, "DefaultDeviceInfo/DefaultUser", 0, "admin", 0},
    {Key::DefaultDeviceInfoDefaultPwd, Type::Text, "DefaultDeviceInfo/DefaultPwd", 0, nullptr, 0},
    {Key::SystemMaxAlarmInfoNum, Type::Int, "System/MaxAlarmInfoNum", kDefaultMaxAlarmInfoNum, nullptr, 0},
    {Key::KalendoDiskReserveSpace, Type::Int, "Kalendo/DiskReserveSpace", 5, nullptr, PerUser},
    {Key::KalendoFilePacketTime, Type::Int, "Kalendo/FilePacketTime", 60, nullptr, PerUser},
    {Key::KalendoOverWrite, Type::Bool, "Kalendo/OverWrite", 1, nullptr, PerUser},
    {Key::KalendoAlarmRecordDelayTime, Type::Int, "Kalendo/AlarmRecordDelayTime", 10, nullptr, PerUser},
    {Key::KalendoDiskNo, Type::Text, "Kalendo/DiskNo", 0, nullptr, PerUser},
    {Key::LocalPlatePicturePath, Type::Text, "Local/PlatePicturePath", 0, nullptr, PerUser},
};
// Adding a Key without a row, or a row without a Key, stops the build here.
static_assert(std::size(g_defs) == size_t(Key::Count));

// Row i of the table is key i.
constexpr bool inKeyOrder()
{
    // Runs only in the static_assert, so a misordered row fails the build instead of making def()
    // and slot() return the wrong key.
    for (size_t i = 0; i < std::size(g_defs); ++i)
        if (g_defs[i].id != Key(i))
            return false;
    return true;
}
static_assert(inKeyOrder(), "the table lists the keys in the order of CMainIni::Key");

// Sensible range of each integer key; a value outside reads as the key's default, so
// no number from the file reaches sizes, timers or arithmetic unchecked. Window
// sizes stay within a large screen's order of magnitude.
struct IntRange
{
    // Both bounds are inclusive.
    Key id;
    int low;
    int high;
};

// Cap for window and minimised width and height.
constexpr int kMaxPixels = 8192;
// 86400, the cap for every seconds-valued timer in the range table.
constexpr int kDaySeconds = 24 * 60 * 60;

// Integer keys missing here (FluencyLevel, SearchDeviceTime) are not range-checked by readInto;
// their getters or loadData handle them separately.
constexpr IntRange kIntRanges[] = {
    {Key::GuiFontSize, 1, 200},
    {Key::GuiMainTabBarFunctionButtonSize, 1, 2000},
    {Key::GuiMainTabBarFunctionButtonIconSize, 1, 2000},
    {Key::GuiZULMainWidgetArcR, 0, 2000},
    {Key::GuiBoxDialogTitleArcR, 0, 2000},
    {Key::GuiBoxDialogTitleHeight, 0, 2000},
    {Key::GuiBoxDialogTitleTextFontSize, 1, 200},
    {Key::GuiWidth, 1, kMaxPixels},
    {Key::GuiHeight, 1, kMaxPixels},
    {Key::GuiMinimizeHeight, 0, kMaxPixels},
    {Key::GuiMinimizeWidth, 0, kMaxPixels},
    {Key::GuiWindowStatus, 0, 15},
    {Key::GuiWizardWaitTime, 0, kDaySeconds},
    {Key::GuiAutoCaptureTime, 1, kDaySeconds},
    {Key::ModifyIpStartIp, 0, 255},
    {Key::ModifyIpEndIp, 0, 255},
    {Key::LoginType, 0, 255},
    {Key::LocalOneWndTourTime, 1, kDaySeconds},
    {Key::AlarmGlobalPreRecordTime, 0, kDaySeconds},
    {Key::AlarmGlobalLogsNumType, 0, 255},
    {Key::SystemMaxAlarmInfoNum, 0, 1000000},
    {Key::KalendoDiskReserveSpace, 0, 1000000},
    {Key::KalendoFilePacketTime, 0, kDaySeconds},
    {Key::KalendoAlarmRecordDelayTime, 0, kDaySeconds},
};

// The key's value, or its default when it lies outside the key's range.
int inRangeOrDefault(Key id, int value, int defaultValue)
{
    // Linear scan of the range table; for example GuiWidth read as 0 is below 1 and becomes 1080,
    // while a key without a row returns its value unchanged.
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
    // Bools are stored as 0 or 1; text rows keep 0 here.
    std::atomic<int> number{0};
    QString text;
    // Set by readInto from whether the key exists, set true by assign, cleared by resetSlots;
    // getDefaultDeviceInfoCloudName uses it to choose between stored text and the translated
    // default.
    bool fromFile = false; // text came from the file (not the default)
};

// Indexed by the Key value, which is valid because of the inKeyOrder check.
Slot g_slots[size_t(Key::Count)];
// Published with release at the end of loadData and read with acquire in ensureLoaded, so slot
// writes made during the load are visible to a reader that sees true.
std::atomic<bool> g_loaded{false};

inline const KeyDef &def(Key id)
{
    return g_defs[int(id)];
}
inline Slot &slot(Key id)
{
    return g_slots[int(id)];
}

// Computed when read, so SystemLocale follows the current system locale; a row with null text
// gives an empty string.
QString textDefault(const KeyDef &d)
{
    if (d.flags & SystemLocale)
        return QLocale::system().name();
    return d.text ? QString::fromUtf8(d.text) : QString();
}

// Overwrites the key's slot from one open file; callers choose which file, so the same slot serves
// the program file, EachCall reads and the per-user file.
void readInto(const CIniFile &file, Key id)
{
    const KeyDef &d = def(id);
    Slot &s = slot(id);
    const QString key = QString::fromLatin1(d.key);
    switch (d.type) {
    case Type::Bool:
        // A missing or unreadable key falls back to the table default.
        s.number.store(file.boolValue(key, d.number != 0) ? 1 : 0, std::memory_order_relaxed);
        break;
    case Type::Int:
        // The file value is range-checked before it is stored, so an out-of-range number stores
        // the default instead.
        s.number.store(inRangeOrDefault(id, file.intValue(key, d.number), d.number),
                       std::memory_order_relaxed);
        break;
    case Type::Text:
        // A present but empty key still counts as from the file and yields empty text, not the
        // default.
        s.fromFile = file.contains(key);
        s.text = s.fromFile ? file.textValue(key) : textDefault(d);
        break;
    }
}

// Writes whatever the slot holds; no range check is applied on the way out.
void writeFrom(CIniFile &file, Key id)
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

void assign(Key id, bool value)
{
    slot(id).number.store(value ? 1 : 0, std::memory_order_relaxed);
}
void assign(Key id, int value)
{
    slot(id).number.store(value, std::memory_order_relaxed);
}
// Marks the text as from the file so getters that prefer stored text over a default return what
// was set.
void assign(Key id, const QString &value)
{
    slot(id).text = value;
    slot(id).fromFile = true;
}

// Width and height keys of a size, stored and written together.
void writeSize(Key widthKey, Key heightKey, const QSize &size)
{
    // Both values go into the cache first, then both keys are written under one open file and one
    // sync.
    assign(widthKey, size.width());
    assign(heightKey, size.height());
    CIniFile file(CMainIni::configFilePath());
    writeFrom(file, widthKey);
    writeFrom(file, heightKey);
    file.sync();
}

// Integer scaling by reference caption over actual caption, with a 64-bit product so large values
// cannot overflow; for example 11 with a caption of 30 gives 242 / 30 = 8, and 10 with a caption
// of 44 gives 5.
int scaledByCaption(int value)
{
    const int caption = CPlatformInfo::captionHeight();
    // A zero or negative caption height would divide by zero or flip the sign, so the value is
    // kept as is.
    if (caption <= 0)
        return value;
    return int(qint64(value) * kReferenceCaption / caption);
}

// Loads only while g_loaded is false; after reset() the next cached call loads again.
void ensureLoaded()
{
    if (!g_loaded.load(std::memory_order_acquire))
        CMainIni::loadData();
}

// Stores the value and writes the key to the program file before returning.
template <typename T>
void writeCached(Key id, const T &value)
{
    // Cache first, then file, so a following cached read sees the new value; a later first load
    // rereads the same value from the file.
    assign(id, value);
    CIniFile file(CMainIni::configFilePath());
    writeFrom(file, id);
    file.sync();
}

// Reads a key of the program file at each call.
void readFromFile(Key id)
{
    // The slot is updated as a side effect, so the getter returns what the file holds at this
    // call.
    const CIniFile file(CMainIni::configFilePath());
    readInto(file, id);
}

// Per-user file of the remembered login's user; the cache is not loaded here.
QString currentUserConfig()
{
    // Before the first load the slot holds the PreloadDefault user name, so the default user's
    // file is used.
    return CMainIni::userConfigFilePath(slot(Key::LoginUserName).text);
}

void readFromUserFile(Key id)
{
    const CIniFile file(currentUserConfig());
    readInto(file, id);
}

template <typename T>
void writePerUser(Key id, const T &value)
{
    assign(id, value);
    // The user folder is created before opening the file so the write has a place to land.
    CAppPaths::makePrivateFolder(CMainIni::userFolder(slot(Key::LoginUserName).text));
    CIniFile file(currentUserConfig());
    writeFrom(file, id);
    file.sync();
}

bool decodeLocal8Bit(const QByteArray &bytes, QString *out)
{
    // Decodes with the system code page; Stateless keeps each call independent, and hasError
    // detects invalid byte sequences. The output is left untouched on failure.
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
    // Mirrors a C buffer: anything after the first zero byte is ignored.
    const qsizetype zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    constexpr qsizetype kMaxBytes = 255;
    const bool cut = bytes.size() > kMaxBytes;
    if (cut)
        bytes.truncate(kMaxBytes);
    // Only a truncated buffer gets retries: for example 300 bytes become 255, then 255, 254, 253
    // and 252 bytes are tried until one decodes, since a multi-byte character spans at most 3
    // trailing bytes. An uncut buffer is tried once as is.
    for (qsizetype drop = 0; drop <= (cut ? 3 : 0) && drop <= bytes.size(); ++drop) {
        if (decodeLocal8Bit(bytes.chopped(drop), out))
            return true;
    }
    return false;
}

// Clears g_loaded first so the next cached access loads again.
void resetSlots()
{
    g_loaded.store(false, std::memory_order_release);
    for (int i = 0; i < int(Key::Count); ++i) {
        const KeyDef &d = g_defs[i];
        Slot &s = g_slots[i];
        s.number.store(d.type == Type::Text ? 0 : d.number, std::memory_order_relaxed);
        s.fromFile = false;
        // LocalLanguage starts as en_us; PreloadDefault rows start with their table text, and all
        // other text rows start empty.
        if (d.flags & SystemLocale)
            s.text = QString::fromLatin1(kEnUs);
        else if (d.flags & PreloadDefault)
            s.text = QString::fromUtf8(d.text);
        else
            s.text.clear();
    }
}

// Runs during static initialisation, after g_slots in this file is constructed, so start values
// exist before any accessor runs.
const bool g_initialised = (resetSlots(), true);

} // namespace

// ---------------------------------------------------------------------------
// Load, save, paths

void CMainIni::loadData()
{
    const CIniFile file(configFilePath());
    for (int i = 0; i < int(Key::Count); ++i) {
        const Key id = Key(i);
        const KeyDef &d = g_defs[i];
        // These keys belong to other files or are read at each call, so their slots keep start
        // values until their own getters run.
        if (d.flags & (EachCall | PerUser))
            continue;
        readInto(file, id);
        Slot &s = slot(id);
        // Applied after the range check, so a stored size may exceed the range bound when the
        // caption is smaller than the reference.
        if (d.flags & Scaled)
            s.number.store(scaledByCaption(s.number.load(std::memory_order_relaxed)),
                           std::memory_order_relaxed);
        if (d.flags & SearchTime) {
            const int v = s.number.load(std::memory_order_relaxed);
            // For example 2 or 11 becomes the default 6; this key has no range table row, so this
            // check is its only bound.
            if (v < 3 || v > 10)
                s.number.store(d.number, std::memory_order_relaxed);
        }
        // An empty path is left as is; a relative path is checked against the program folder, and
        // a name of no existing file becomes empty.
        if ((d.flags & ExistingFile) && !s.text.isEmpty()
            && !QFileInfo(QDir(CAppPaths::programFolder()), s.text).isFile())
            s.text.clear();
    }
    // Set only after every slot is filled.
    g_loaded.store(true, std::memory_order_release);
}

void CMainIni::saveData()
{
    // Never write start values over the file: a run that ends before anything was
    // read saves what the file holds.
    ensureLoaded();
    CIniFile file(configFilePath());
    for (int i = 0; i < int(Key::Count); ++i) {
        // Only AtExit keys are written here; the other keys reach the file through their setters.
        if (g_defs[i].flags & AtExit)
            writeFrom(file, Key(i));
    }
    file.sync();
}

void CMainIni::reset()
{
    // References g_initialised so the static-initialisation trigger is not reported as unused.
    Q_UNUSED(g_initialised);
    resetSlots();
}

QString CMainIni::configFilePath()
{
    return CAppPaths::resolve(CAppPaths::programFolder(), QStringLiteral("config.ini"));
}

QString CMainIni::userFolder(const QString &user)
{
    // The name passes through safeName and the result is checked to lie inside data/users; if not,
    // every such name maps to one fixed fallback folder.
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

bool CMainIni::cachedBool(Key key)
{
    // Each cached getter loads on first use and then reads only memory.
    ensureLoaded();
    return slot(key).number.load(std::memory_order_relaxed) != 0;
}

int CMainIni::cachedInt(Key key)
{
    ensureLoaded();
    return slot(key).number.load(std::memory_order_relaxed);
}

QString CMainIni::cachedText(Key key)
{
    ensureLoaded();
    return slot(key).text;
}

// Cached setters do not load first; the file write keeps a later load consistent.
void CMainIni::setCached(Key key, bool value)
{
    writeCached(key, value);
}

void CMainIni::setCached(Key key, int value)
{
    writeCached(key, value);
}

void CMainIni::setCached(Key key, const QString &value)
{
    writeCached(key, value);
}

// Decodes the cached family and writes the result back into the slot, so later callers and this
// getter see the decoded text.
QString CMainIni::getGuiFont()
{
    ensureLoaded();
    QString &family = slot(Key::GuiFont).text;
    // A family written in the local code page comes back from the INI reader as one
    // Latin-1 character per byte; text the reader already decoded is kept as it is.
    const bool latin1 =
        std::all_of(family.cbegin(), family.cend(), [](QChar c) { return c.unicode() <= 0xff; });
    QString decoded;
    // First tries the Latin-1 bytes, which recovers raw code-page bytes read one per character; if
    // that fails or the text has wider characters, it round-trips through the local code page. If
    // both fail, the table default is used.
    if (!(latin1 && decodeFamily(family.toLatin1(), &decoded))
        && !decodeFamily(family.toLocal8Bit(), &decoded))
        decoded = textDefault(def(Key::GuiFont));
    family = decoded;
    return family;
}

QSize CMainIni::getGuiWindowSize()
{
    // Width and height are range-checked at load, so each lies within 1 to 8192 unless a setter
    // stored something else.
    return QSize(cachedInt(Key::GuiWidth), cachedInt(Key::GuiHeight));
}

void CMainIni::setGuiWindowSize(const QSize &size)
{
    writeSize(Key::GuiWidth, Key::GuiHeight, size);
}

QSize CMainIni::getGuiMinimizeSize()
{
    return QSize(cachedInt(Key::GuiMinimizeWidth), cachedInt(Key::GuiMinimizeHeight));
}

void CMainIni::setGuiMinimizeSize(const QSize &size)
{
    writeSize(Key::GuiMinimizeWidth, Key::GuiMinimizeHeight, size);
}

void CMainIni::getLoginInfo(sLoginInfo &info)
{
    ensureLoaded();
    // Reads user name, password and type from the cache; the cache is loaded first.
    info = sLoginInfo(slot(Key::LoginUserName).text, slot(Key::LoginPassword).text,
                      slot(Key::LoginType).number.load(std::memory_order_relaxed));
}

void CMainIni::setLoginInfo(const QString &userName, const QString &password, int loginType)
{
    // All three keys are written and synced in one file before the cache is updated.
    CIniFile file(configFilePath());
    file.setValue(QString::fromLatin1(def(Key::LoginUserName).key), userName);
    file.setValue(QString::fromLatin1(def(Key::LoginPassword).key), password);
    file.setValue(QString::fromLatin1(def(Key::LoginType).key), loginType);
    file.sync();
    assign(Key::LoginUserName, userName);
    assign(Key::LoginPassword, password);
    assign(Key::LoginType, loginType);
}

QByteArray CMainIni::getLoginCipherKey()
{
    // Loads the cache first, like any cached getter.
    const QString text = cachedText(Key::LoginCipherKey);
    constexpr qsizetype kDigits = 16;
    // Accepts exactly 16 characters of 0-9, A-F or a-f; for example 0123456789abcdef passes and
    // yields 8 bytes, while 15 digits or a G falls back to the default constant.
    const bool valid = text.size() == kDigits && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
                           const char16_t u = c.unicode();
                           return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f');
                       });
    return QByteArray::fromHex(valid ? text.toLatin1() : QByteArray(kDefaultCipherKey));
}

QString CMainIni::getDefaultDeviceInfoCloudName()
{
    ensureLoaded();
    // fromFile also turns true after a set, so set text wins over the translation.
    const Slot &s = slot(Key::DefaultDeviceInfoCloudName);
    // The default is translated when asked for, so a translator installed after
    // the load still applies.
    return s.fromFile ? s.text : QCoreApplication::translate("CMainIni", "Halvern Cloud ID");
}

int CMainIni::getCachedSystemMaxAlarmInfoNum()
{
    // Returns whatever the slot last held: the program file value after load, or the per-user
    // value once getSystemMaxAlarmInfoNum or its setter has run.
    return cachedInt(Key::SystemMaxAlarmInfoNum);
}

// ---------------------------------------------------------------------------
// File getters: the program file at each call

int CMainIni::getLocalFluencyLevel()
{
    readFromFile(Key::LocalFluencyLevel);
    Slot &s = slot(Key::LocalFluencyLevel);
    // No range row exists for this key, so the clamp is the only bound: 0 becomes 1 and 9 becomes
    // 7. The clamped value is written back to the slot.
    const int level = qBound(1, s.number.load(std::memory_order_relaxed), 7);
    s.number.store(level, std::memory_order_relaxed);
    return level;
}

void CMainIni::setLocalFluencyLevel(int level)
{
    // Writes the program file, which the next getter call rereads.
    setCached(Key::LocalFluencyLevel, level);
}

bool CMainIni::getLocalAutoSyncSystemTime()
{
    readFromFile(Key::LocalAutoSyncSystemTime);
    return slot(Key::LocalAutoSyncSystemTime).number.load(std::memory_order_relaxed) != 0;
}

void CMainIni::setLocalAutoSyncSystemTime(bool on)
{
    setCached(Key::LocalAutoSyncSystemTime, on);
}

QString CMainIni::getAlarmGlobalAlarmSet()
{
    // Rereads the file at each call; a missing key gives an empty string.
    readFromFile(Key::AlarmGlobalAlarmSet);
    return slot(Key::AlarmGlobalAlarmSet).text;
}

// ---------------------------------------------------------------------------
// Per-user file

bool CMainIni::userBool(Key key)
{
    // Per-user reads overwrite the shared slot, so a cached getter on the same key would return
    // this value.
    readFromUserFile(key);
    return slot(key).number.load(std::memory_order_relaxed) != 0;
}

int CMainIni::userInt(Key key)
{
    readFromUserFile(key);
    return slot(key).number.load(std::memory_order_relaxed);
}

QString CMainIni::userText(Key key)
{
    readFromUserFile(key);
    return slot(key).text;
}

void CMainIni::setPerUser(Key key, bool value)
{
    writePerUser(key, value);
}

void CMainIni::setPerUser(Key key, int value)
{
    writePerUser(key, value);
}

void CMainIni::setPerUser(Key key, const QString &value)
{
    writePerUser(key, value);
}

int CMainIni::getSystemMaxAlarmInfoNum()
{
    // This key is not flagged PerUser, so loadData fills the same slot from the program file; this
    // call replaces it with the per-user value.
    readFromUserFile(Key::SystemMaxAlarmInfoNum);
    Slot &s = slot(Key::SystemMaxAlarmInfoNum);
    // 0 passes the range check at read time but is replaced here, so the result is always at least
    // 1.
    if (s.number.load(std::memory_order_relaxed) < 1)
        s.number.store(kDefaultMaxAlarmInfoNum, std::memory_order_relaxed);
    return s.number.load(std::memory_order_relaxed);
}

void CMainIni::setSystemMaxAlarmInfoNum(int count)
{
    // Stored without a range check; the next read applies the 0 to 1000000 range and the below-1
    // rule.
    setPerUser(Key::SystemMaxAlarmInfoNum, count);
}

QString CMainIni::getLocalPlatePicturePath()
{
    readFromUserFile(Key::LocalPlatePicturePath);
    QString &path = slot(Key::LocalPlatePicturePath).text;
    // An empty setting resolves to the user's platePicture folder, stored in the slot; the folder
    // is created at each call.
    if (path.isEmpty())
        path = CAppPaths::resolve(userFolder(slot(Key::LoginUserName).text), QStringLiteral("platePicture"));
    QDir().mkpath(path);
    return path;
}

void CMainIni::setLocalPlatePicturePath(const QString &path)
{
    setPerUser(Key::LocalPlatePicturePath, path);
}

QString CMainIni::getIncConfigPath()
{
    // Uses the cached user name as is, without loading, so before the first load it is the
    // PreloadDefault name; the folder is created at each call.
    const QString path =
        CAppPaths::resolve(userFolder(slot(Key::LoginUserName).text), QStringLiteral("incConfig"));
    QDir().mkpath(path);
    return path;
}
