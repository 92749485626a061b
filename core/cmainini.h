#ifndef CMAININI_H
#define CMAININI_H

#include "slogininfo.h"

#include <QByteArray>
#include <QSize>
#include <QString>

// Program-wide settings: <program folder>/config.ini, plus the per-user file
// <program folder>/data/users/<user>/config.ini.
//
// Cached getters load the program file on first use and answer from memory after
// that; every setter writes its key to the file before it returns; saveData() writes
// the values kept for the next run at shut-down. File getters (FluencyLevel,
// AutoSyncSystemTime, AlarmSet) read the file at each call. Per-user accessors read
// or write the file of the remembered login's user at each call and never load the
// cache themselves.
//
// Absent keys and values that are not of the key's type read as the default.
//
// Cloud service defaults: registration page
// "https://cloud.halvern.example/login.do?method=register", server
// "cloud.halvern.example" (both can be changed in the file: Cloud/RegisterUrl,
// Cloud/Url).
//
// Login/cipherkey holds the key of the stored-password cipher as 16 hexadecimal
// digits (default 5A17C3880E6BF249); it is never written back by the program.
class CMainIni
{
public:
    // Reads the program file into the cache. Cached getters call it when needed.
    static void loadData();
    // Writes the values kept across runs; called once at shut-down.
    static void saveData();
    // Drops the cache (tests): not loaded, every member back to its start value.
    static void reset();
    // Whether the last setter of a cached key wrote it to the program file.
    static bool lastWriteSucceeded();

    // Paths.
    static QString configFilePath();
    // <program folder>/data/users/<user>, the name made safe so it never leaves
    // data/users; not created here.
    static QString userFolder(const QString &user);
    static QString userConfigFilePath(const QString &user);

    // GUI group.
    static bool getGuiShowTheme();
    static QString getGuiTheme();
    static void setGuiTheme(const QString &theme);
    static QString getGuiFont();
    static int getGuiFontSize();
    static int getGuiMainTabBarFunctionButtonSize();
    static int getGuiMainTabBarFunctionButtonIconSize();
    static int getGuiZULMainWidgetArcR();
    static int getGuiBoxDialogTitleArcR();
    static int getGuiBoxDialogTitleHeight();
    static int getGuiBoxDialogTitleTextFontSize();
    static QSize getGuiWindowSize();
    static void setGuiWindowSize(const QSize &size);
    static QSize getGuiMinimizeSize();
    static void setGuiMinimizeSize(const QSize &size);
    static bool getGuiHasFrame();
    static void setGuiHasFrame(bool hasFrame);
    static int getGuiWindowStatus();
    static void setGuiWindowStatus(int status);
    static bool getGuiShowWizard();
    static void setGuiShowWizard(bool show);
    static int getGuiWizardWaitTime();
    static void setGuiWizardWaitTime(int seconds);
    static QString getGuiLoginLicence();
    static bool getGuiShowBitRate();
    static void setGuiShowBitRate(bool show);
    static bool getGuiAutoCapture();
    static void setGuiAutoCapture(bool on);
    static int getGuiAutoCaptureTime();
    static void setGuiAutoCaptureTime(int seconds);
    static bool getGuiShowZULHelp();

    // ModifyIp group.
    static int getModifyIpStartIp();
    static void setModifyIpStartIp(int ip);
    static int getModifyIpEndIp();
    static void setModifyIpEndIp(int ip);

    // Login group.
    static void getLoginInfo(sLoginInfo &info);
    static void setLoginInfo(const QString &userName, const QString &password, int loginType);
    static bool getLoginAutoLogin();
    static void setLoginAutoLogin(bool on);
    static bool getLoginSavePassword();
    static void setLoginSavePassword(bool on);
    // Key bytes of the stored-password cipher (8 bytes by default).
    static QByteArray getLoginCipherKey();

    // Local group.
    static QString getLocalLanguage();
    static void setLocalLanguage(const QString &language);
    static int getLocalOneWndTourTime();
    static int getLocalSearchDeviceTime();
    static int getLocalFluencyLevel();
    static void setLocalFluencyLevel(int level);
    static bool getLocalAutoSyncSystemTime();
    static void setLocalAutoSyncSystemTime(bool on);

    // AlarmGlobal group.
    static bool getAlarmGlobalMotionDetect();
    static void setAlarmGlobalMotionDetect(bool on);
    static bool getAlarmGlobalSoundMD();
    static void setAlarmGlobalSoundMD(bool on);
    static bool getAlarmGlobalVideoLoss();
    static void setAlarmGlobalVideoLoss(bool on);
    static bool getAlarmGlobalSoundVL();
    static void setAlarmGlobalSoundVL(bool on);
    static bool getAlarmGlobalBlindDetect();
    static void setAlarmGlobalBlindDetect(bool on);
    static bool getAlarmGlobalSoundBD();
    static void setAlarmGlobalSoundBD(bool on);
    static bool getAlarmGlobalIOAlarm();
    static void setAlarmGlobalIOAlarm(bool on);
    static bool getAlarmGlobalSoundIOAlarm();
    static void setAlarmGlobalSoundIOAlarm(bool on);
    static bool getAlarmGlobalVAalarm();
    static void setAlarmGlobalVAalarm(bool on);
    static bool getAlarmGlobalSoundVA();
    static void setAlarmGlobalSoundVA(bool on);
    static bool getAlarmGlobalDiskError();
    static void setAlarmGlobalDiskError(bool on);
    static bool getAlarmGlobalSoundDE();
    static void setAlarmGlobalSoundDE(bool on);
    static bool getAlarmGlobalHumanDetect();
    static void setAlarmGlobalHumanDetect(bool on);
    static bool getAlarmGlobalSoundHumanDetect();
    static void setAlarmGlobalSoundHumanDetect(bool on);
    static bool getAlarmGlobalDiskFull();
    static void setAlarmGlobalDiskFull(bool on);
    static bool getAlarmGlobalSoundDF();
    static void setAlarmGlobalSoundDF(bool on);
    static int getAlarmGlobalLogsNumType();
    static void setAlarmGlobalLogsNumType(int type);
    static bool getAlarmGlobalAlarmRecord();
    static void setAlarmGlobalAlarmRecord(bool on);
    static int getAlarmGlobalPreRecordTime();
    static void setAlarmGlobalPreRecordTime(int seconds);
    static QString getAlarmGlobalAlarmID();
    static void setAlarmGlobalAlarmID(const QString &id);
    static QString getAlarmGlobalAlarmAddress();
    static void setAlarmGlobalAlarmAddress(const QString &address);
    static QString getAlarmGlobalAlarmSet();

    // Cloud and DefaultDeviceInfo groups.
    static QString getCloudRegisterUrl();
    static QString getCloudUrl();
    static QString getDefaultDeviceInfoCloudName();
    static QString getDefaultDeviceInfoVendor();
    static QString getDefaultDeviceInfoDefaultPort();
    static QString getDefaultDeviceInfoDefaultUser();
    static QString getDefaultDeviceInfoDefaultPwd();

    // Alarm list limit as cached: loaded from the program file, replaced by the
    // per-user accessors below. Read by the alarm list model.
    static int getCachedSystemMaxAlarmInfoNum();

    // Per-user file.
    static int getSystemMaxAlarmInfoNum();
    static void setSystemMaxAlarmInfoNum(int count);
    static int getKalendoDiskReserveSpace();
    static void setKalendoDiskReserveSpace(int space);
    static int getKalendoFilePacketTime();
    static void setKalendoFilePacketTime(int minutes);
    static bool getKalendoOverWrite();
    static void setKalendoOverWrite(bool on);
    static int getKalendoAlarmRecordDelayTime();
    static void setKalendoAlarmRecordDelayTime(int seconds);
    static QString getKalendoDiskNo();
    static void setKalendoDiskNo(const QString &disk);
    // The configured folder, or the user's platePicture folder; created when missing.
    static QString getLocalPlatePicturePath();
    static void setLocalPlatePicturePath(const QString &path);
    // The user's incConfig folder, created when missing.
    static QString getIncConfigPath();

private:
    CMainIni() = delete;
};

#endif // CMAININI_H
