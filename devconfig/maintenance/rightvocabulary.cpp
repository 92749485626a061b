#include "devconfig/maintenance/rightvocabulary.h"

#include <QCoreApplication>

namespace {

QString numbered(const char *prefix, int n)
{
    return QLatin1String(prefix) + QString::number(n).rightJustified(2, QLatin1Char('0'));
}

} // namespace

RightVocabulary RightVocabulary::standard()
{
    RightVocabulary v;
    const char *const first[] = {"Account",        "AlarmConfig",    "AlarmIO",      "AutoMaintain",
                                 "Backup",         "ChannelTitle",   "CommConfig",   "CtrlPanel",
                                 "DefaultConfig",  "DelLog",         "EncodeConfig", "GeneralConfig",
                                 "ModifyLanguage", "ModifyVideoMode"};
    const char *const middle[] = {"NetConfig", "OutputConfig", "PTZControl", "PtzConfig",
                                  "QueryLog",  "TourConfig",   "Record",     "RecordConfig"};
    const char *const last[] = {"ShutDown",    "StorageManager", "SysInfo",        "SysUpgrade",
                                "Talk_01",     "VideoConfig",    "IPCCamera",      "DigitalManager",
                                "ColorConfig", "TVadjustConfig", "AlarmOutConfig", "Monitor",
                                "Replay",      "ImExport"};
    // Playback rights are listed with 16 after 20, as devices list them.
    const int replay[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 17,
                          18, 19, 20, 16, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
    for (const char *k : first)
        v.keys << QLatin1String(k);
    for (int i = 1; i <= 32; ++i)
        v.keys << numbered("Monitor_", i);
    for (const char *k : middle)
        v.keys << QLatin1String(k);
    for (int i : replay)
        v.keys << numbered("Replay_", i);
    for (const char *k : last)
        v.keys << QLatin1String(k);
    for (const QString &k : std::as_const(v.keys))
        v.texts << QCoreApplication::translate("CUserManagerConfig", k.toLatin1().constData());
    return v;
}

QString RightVocabulary::rightText(const QString &key) const
{
    const qsizetype i = keys.indexOf(key);
    return i >= 0 && i < texts.size() ? texts.at(i) : key;
}
