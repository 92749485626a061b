/*
 * Builds the standard vocabulary of 100 right keys in the order devices list them: 14 fixed keys,
 * Monitor_01 to Monitor_32, 8 more fixed keys, 32 Replay keys, and 14 last keys. Each key is
 * appended together with its translated text, so keys and texts stay index-aligned. rightText
 * finds a key's text by that shared index.
 */
#include "devconfig/maintenance/rightvocabulary.h"

#include <QCoreApplication>

namespace {

// The context matches the QT_TRANSLATE_NOOP marks below, so the marked strings are the ones the
// translation lookup finds.
QString rightTr(const char *text)
{
    return QCoreApplication::translate("CUserManagerConfig", text);
}

// The rights of the device, each shown by its translation; English shows the key itself.
const char *const kFirst[] = {
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Account"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "AlarmConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "AlarmIO"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "AutoMaintain"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Backup"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "ChannelTitle"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "CommConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "CtrlPanel"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "DefaultConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "DelLog"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "EncodeConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "GeneralConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "ModifyLanguage"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "ModifyVideoMode"),
};
// The three fixed tables are separate because the per-channel Monitor keys go between kFirst and
// kMiddle, and the Replay keys between kMiddle and kLast.
const char *const kMiddle[] = {
    QT_TRANSLATE_NOOP("CUserManagerConfig", "NetConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "OutputConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "PTZControl"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "PtzConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "QueryLog"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "TourConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Record"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "RecordConfig"),
};
const char *const kLast[] = {
    QT_TRANSLATE_NOOP("CUserManagerConfig", "ShutDown"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "StorageManager"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "SysInfo"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "SysUpgrade"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Talk_01"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "VideoConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "IPCCamera"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "DigitalManager"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "ColorConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "TVadjustConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "AlarmOutConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "ImExport"),
};

// The per-channel rights: the key's prefix, and its text with the two-digit channel
// number as %1 ("Monitor_%1" reads as the key itself in English).
struct ChannelRight
{
    const char *prefix;
    const char *text;
};
// The prefix is kept apart from the text because the key is built untranslated from the prefix and
// number, while only the text goes through translation.
const ChannelRight kMonitor = {"Monitor_",
                               //: The right to watch one channel live; %1 is its two-digit number.
                               QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor_%1")};
const ChannelRight kReplay = {"Replay_",
                              //: The right to play one channel's records; %1 is its two-digit number.
                              QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay_%1")};

void addRight(RightVocabulary &v, const char *key)
{
    v.keys << QLatin1String(key);
    v.texts << rightTr(key);
}

void addRight(RightVocabulary &v, const ChannelRight &right, int channel)
{
    // The number is padded to two digits: 7 becomes "07" and 16 stays "16".
    const QString number = QString::number(channel).rightJustified(2, QLatin1Char('0'));
    // For channel 7 the key is "Monitor_07", and the text is the translation of "Monitor_%1" with
    // %1 set to "07".
    v.keys << QLatin1String(right.prefix) + number;
    v.texts << rightTr(right.text).arg(number);
}

} // namespace

RightVocabulary RightVocabulary::standard()
{
    RightVocabulary v;
    // Playback rights are listed with 16 after 20, as devices list them.
    const int replay[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 17,
                          18, 19, 20, 16, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
    for (const char *r : kFirst)
        addRight(v, r);
    for (int i = 1; i <= 32; ++i)
        addRight(v, kMonitor, i);
    for (const char *r : kMiddle)
        addRight(v, r);
    // Keys follow the array order, so Replay_16 is appended after Replay_20.
    for (int i : replay)
        addRight(v, kReplay, i);
    for (const char *r : kLast)
        addRight(v, r);
    return v;
}

QString RightVocabulary::rightText(const QString &key) const
{
    const qsizetype i = keys.indexOf(key);
    // Keys and texts are appended in pairs, so a known key's index is valid in texts. An unknown
    // key is returned as it is.
    return i >= 0 && i < texts.size() ? texts.at(i) : key;
}
