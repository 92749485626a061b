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
// that; every setter writes its key to the file before it returns (a write that fails
// is reported through CSaveCheck); saveData() writes the values kept for the next run
// at shut-down. File getters (FluencyLevel,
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
    // Every key of the store; cmainini.cpp holds the table that gives each its file
    // key, type, default and flags, in this order.
    enum class Key : int
    {
        GuiShowTheme,
        GuiTheme,
        GuiFont,
        GuiFontSize,
        GuiMainTabBarFunctionButtonSize,
        GuiMainTabBarFunctionButtonIconSize,
        GuiZULMainWidgetArcR,
        GuiBoxDialogTitleArcR,
        GuiBoxDialogTitleHeight,
        GuiBoxDialogTitleTextFontSize,
        GuiWidth,
        GuiHeight,
        GuiMinimizeHeight,
        GuiMinimizeWidth,
        GuiHasFrame,
        GuiWindowStatus,
        LocalLanguage,
        GuiShowWizard,
        GuiWizardWaitTime,
        GuiLoginLicence,
        GuiShowBitRate,
        GuiAutoCapture,
        GuiAutoCaptureTime,
        GuiShowZULHelp,
        ModifyIpStartIp,
        ModifyIpEndIp,
        LoginUserName,
        LoginPassword,
        LoginType,
        LoginAutoLogin,
        LoginSavePassword,
        LoginCipherKey,
        LocalOneWndTourTime,
        LocalSearchDeviceTime,
        LocalFluencyLevel,
        LocalAutoSyncSystemTime,
        AlarmGlobalMotionDetect,
        AlarmGlobalVideoLoss,
        AlarmGlobalBlindDetect,
        AlarmGlobalIOAlarm,
        AlarmGlobalVAalarm,
        AlarmGlobalDiskError,
        AlarmGlobalHumanDetect,
        AlarmGlobalDiskFull,
        AlarmGlobalSoundMD,
        AlarmGlobalSoundVL,
        AlarmGlobalSoundBD,
        AlarmGlobalSoundIOAlarm,
        AlarmGlobalSoundVA,
        AlarmGlobalSoundDE,
        AlarmGlobalSoundHumanDetect,
        AlarmGlobalSoundDF,
        AlarmGlobalSoundFileMD,
        AlarmGlobalSoundFileVL,
        AlarmGlobalSoundFileBD,
        AlarmGlobalSoundFileIOAlarm,
        AlarmGlobalSoundFileVAalarm,
        AlarmGlobalAlarmRecord,
        AlarmGlobalPreRecordTime,
        AlarmGlobalLogsNumType,
        AlarmGlobalAlarmID,
        AlarmGlobalAlarmAddress,
        AlarmGlobalAlarmSet,
        CloudRegisterUrl,
        CloudUrl,
        DefaultDeviceInfoCloudName,
        DefaultDeviceInfoVendor,
        DefaultDeviceInfoDefaultPort,
        DefaultDeviceInfoDefaultUser,
        DefaultDeviceInfoDefaultPwd,
        SystemMaxAlarmInfoNum,
        KalendoDiskReserveSpace,
        KalendoFilePacketTime,
        KalendoOverWrite,
        KalendoAlarmRecordDelayTime,
        KalendoDiskNo,
        LocalPlatePicturePath,
        Count
    };

    // Reads the program file into the cache. Cached getters call it when needed.
    static void loadData();
    // Writes the values kept across runs; called once at shut-down.
    static void saveData();
    // Drops the cache (tests): not loaded, every member back to its start value.
    static void reset();

    // Paths.
    static QString configFilePath();
    // <program folder>/data/users/<user>, the name made safe so it never leaves
    // data/users; not created here.
    static QString userFolder(const QString &user);
    static QString userConfigFilePath(const QString &user);

    // GUI group.
    static bool getGuiShowTheme() { return cachedBool(Key::GuiShowTheme); }
    static QString getGuiTheme() { return cachedText(Key::GuiTheme); }
    static void setGuiTheme(const QString &theme) { setCached(Key::GuiTheme, theme); }
    static QString getGuiFont();
    static int getGuiFontSize() { return cachedInt(Key::GuiFontSize); }
    static int getGuiMainTabBarFunctionButtonSize()
    {
        return cachedInt(Key::GuiMainTabBarFunctionButtonSize);
    }
    static int getGuiMainTabBarFunctionButtonIconSize()
    {
        return cachedInt(Key::GuiMainTabBarFunctionButtonIconSize);
    }
    static int getGuiZULMainWidgetArcR() { return cachedInt(Key::GuiZULMainWidgetArcR); }
    static int getGuiBoxDialogTitleArcR() { return cachedInt(Key::GuiBoxDialogTitleArcR); }
    static int getGuiBoxDialogTitleHeight() { return cachedInt(Key::GuiBoxDialogTitleHeight); }
    static int getGuiBoxDialogTitleTextFontSize() { return cachedInt(Key::GuiBoxDialogTitleTextFontSize); }
    static QSize getGuiWindowSize();
    static void setGuiWindowSize(const QSize &size);
    static QSize getGuiMinimizeSize();
    static void setGuiMinimizeSize(const QSize &size);
    static bool getGuiHasFrame() { return cachedBool(Key::GuiHasFrame); }
    static void setGuiHasFrame(bool hasFrame) { setCached(Key::GuiHasFrame, hasFrame); }
    static int getGuiWindowStatus() { return cachedInt(Key::GuiWindowStatus); }
    static void setGuiWindowStatus(int status) { setCached(Key::GuiWindowStatus, status); }
    static bool getGuiShowWizard() { return cachedBool(Key::GuiShowWizard); }
    static void setGuiShowWizard(bool show) { setCached(Key::GuiShowWizard, show); }
    static int getGuiWizardWaitTime() { return cachedInt(Key::GuiWizardWaitTime); }
    static void setGuiWizardWaitTime(int seconds) { setCached(Key::GuiWizardWaitTime, seconds); }
    static QString getGuiLoginLicence() { return cachedText(Key::GuiLoginLicence); }
    static bool getGuiShowBitRate() { return cachedBool(Key::GuiShowBitRate); }
    static void setGuiShowBitRate(bool show) { setCached(Key::GuiShowBitRate, show); }
    static bool getGuiAutoCapture() { return cachedBool(Key::GuiAutoCapture); }
    static void setGuiAutoCapture(bool on) { setCached(Key::GuiAutoCapture, on); }
    static int getGuiAutoCaptureTime() { return cachedInt(Key::GuiAutoCaptureTime); }
    static void setGuiAutoCaptureTime(int seconds) { setCached(Key::GuiAutoCaptureTime, seconds); }
    static bool getGuiShowZULHelp() { return cachedBool(Key::GuiShowZULHelp); }

    // ModifyIp group.
    static int getModifyIpStartIp() { return cachedInt(Key::ModifyIpStartIp); }
    static void setModifyIpStartIp(int ip) { setCached(Key::ModifyIpStartIp, ip); }
    static int getModifyIpEndIp() { return cachedInt(Key::ModifyIpEndIp); }
    static void setModifyIpEndIp(int ip) { setCached(Key::ModifyIpEndIp, ip); }

    // Login group.
    static void getLoginInfo(sLoginInfo &info);
    static void setLoginInfo(const QString &userName, const QString &password, int loginType);
    static bool getLoginAutoLogin() { return cachedBool(Key::LoginAutoLogin); }
    static void setLoginAutoLogin(bool on) { setCached(Key::LoginAutoLogin, on); }
    static bool getLoginSavePassword() { return cachedBool(Key::LoginSavePassword); }
    static void setLoginSavePassword(bool on) { setCached(Key::LoginSavePassword, on); }
    // Key bytes of the stored-password cipher (8 bytes by default).
    static QByteArray getLoginCipherKey();

    // Local group.
    static QString getLocalLanguage() { return cachedText(Key::LocalLanguage); }
    static void setLocalLanguage(const QString &language) { setCached(Key::LocalLanguage, language); }
    static int getLocalOneWndTourTime() { return cachedInt(Key::LocalOneWndTourTime); }
    static int getLocalSearchDeviceTime() { return cachedInt(Key::LocalSearchDeviceTime); }
    static int getLocalFluencyLevel();
    static void setLocalFluencyLevel(int level);
    static bool getLocalAutoSyncSystemTime();
    static void setLocalAutoSyncSystemTime(bool on);

    // AlarmGlobal group.
    static bool getAlarmGlobalMotionDetect() { return cachedBool(Key::AlarmGlobalMotionDetect); }
    static void setAlarmGlobalMotionDetect(bool on) { setCached(Key::AlarmGlobalMotionDetect, on); }
    static bool getAlarmGlobalSoundMD() { return cachedBool(Key::AlarmGlobalSoundMD); }
    static void setAlarmGlobalSoundMD(bool on) { setCached(Key::AlarmGlobalSoundMD, on); }
    static bool getAlarmGlobalVideoLoss() { return cachedBool(Key::AlarmGlobalVideoLoss); }
    static void setAlarmGlobalVideoLoss(bool on) { setCached(Key::AlarmGlobalVideoLoss, on); }
    static bool getAlarmGlobalSoundVL() { return cachedBool(Key::AlarmGlobalSoundVL); }
    static void setAlarmGlobalSoundVL(bool on) { setCached(Key::AlarmGlobalSoundVL, on); }
    static bool getAlarmGlobalBlindDetect() { return cachedBool(Key::AlarmGlobalBlindDetect); }
    static void setAlarmGlobalBlindDetect(bool on) { setCached(Key::AlarmGlobalBlindDetect, on); }
    static bool getAlarmGlobalSoundBD() { return cachedBool(Key::AlarmGlobalSoundBD); }
    static void setAlarmGlobalSoundBD(bool on) { setCached(Key::AlarmGlobalSoundBD, on); }
    static bool getAlarmGlobalIOAlarm() { return cachedBool(Key::AlarmGlobalIOAlarm); }
    static void setAlarmGlobalIOAlarm(bool on) { setCached(Key::AlarmGlobalIOAlarm, on); }
    static bool getAlarmGlobalSoundIOAlarm() { return cachedBool(Key::AlarmGlobalSoundIOAlarm); }
    static void setAlarmGlobalSoundIOAlarm(bool on) { setCached(Key::AlarmGlobalSoundIOAlarm, on); }
    static bool getAlarmGlobalVAalarm() { return cachedBool(Key::AlarmGlobalVAalarm); }
    static void setAlarmGlobalVAalarm(bool on) { setCached(Key::AlarmGlobalVAalarm, on); }
    static bool getAlarmGlobalSoundVA() { return cachedBool(Key::AlarmGlobalSoundVA); }
    static void setAlarmGlobalSoundVA(bool on) { setCached(Key::AlarmGlobalSoundVA, on); }
    static bool getAlarmGlobalDiskError() { return cachedBool(Key::AlarmGlobalDiskError); }
    static void setAlarmGlobalDiskError(bool on) { setCached(Key::AlarmGlobalDiskError, on); }
    static bool getAlarmGlobalSoundDE() { return cachedBool(Key::AlarmGlobalSoundDE); }
    static void setAlarmGlobalSoundDE(bool on) { setCached(Key::AlarmGlobalSoundDE, on); }
    static bool getAlarmGlobalHumanDetect() { return cachedBool(Key::AlarmGlobalHumanDetect); }
    static void setAlarmGlobalHumanDetect(bool on) { setCached(Key::AlarmGlobalHumanDetect, on); }
    static bool getAlarmGlobalSoundHumanDetect() { return cachedBool(Key::AlarmGlobalSoundHumanDetect); }
    static void setAlarmGlobalSoundHumanDetect(bool on) { setCached(Key::AlarmGlobalSoundHumanDetect, on); }
    static bool getAlarmGlobalDiskFull() { return cachedBool(Key::AlarmGlobalDiskFull); }
    static void setAlarmGlobalDiskFull(bool on) { setCached(Key::AlarmGlobalDiskFull, on); }
    static bool getAlarmGlobalSoundDF() { return cachedBool(Key::AlarmGlobalSoundDF); }
    static void setAlarmGlobalSoundDF(bool on) { setCached(Key::AlarmGlobalSoundDF, on); }
    static int getAlarmGlobalLogsNumType() { return cachedInt(Key::AlarmGlobalLogsNumType); }
    static void setAlarmGlobalLogsNumType(int type) { setCached(Key::AlarmGlobalLogsNumType, type); }
    static bool getAlarmGlobalAlarmRecord() { return cachedBool(Key::AlarmGlobalAlarmRecord); }
    static void setAlarmGlobalAlarmRecord(bool on) { setCached(Key::AlarmGlobalAlarmRecord, on); }
    static int getAlarmGlobalPreRecordTime() { return cachedInt(Key::AlarmGlobalPreRecordTime); }
    static void setAlarmGlobalPreRecordTime(int seconds)
    {
        setCached(Key::AlarmGlobalPreRecordTime, seconds);
    }
    static QString getAlarmGlobalAlarmID() { return cachedText(Key::AlarmGlobalAlarmID); }
    static void setAlarmGlobalAlarmID(const QString &id) { setCached(Key::AlarmGlobalAlarmID, id); }
    static QString getAlarmGlobalAlarmAddress() { return cachedText(Key::AlarmGlobalAlarmAddress); }
    static void setAlarmGlobalAlarmAddress(const QString &address)
    {
        setCached(Key::AlarmGlobalAlarmAddress, address);
    }
    static QString getAlarmGlobalAlarmSet();

    // Cloud and DefaultDeviceInfo groups.
    static QString getCloudRegisterUrl() { return cachedText(Key::CloudRegisterUrl); }
    static QString getCloudUrl() { return cachedText(Key::CloudUrl); }
    static QString getDefaultDeviceInfoCloudName();
    static QString getDefaultDeviceInfoVendor() { return cachedText(Key::DefaultDeviceInfoVendor); }
    static QString getDefaultDeviceInfoDefaultPort() { return cachedText(Key::DefaultDeviceInfoDefaultPort); }
    static QString getDefaultDeviceInfoDefaultUser() { return cachedText(Key::DefaultDeviceInfoDefaultUser); }
    static QString getDefaultDeviceInfoDefaultPwd() { return cachedText(Key::DefaultDeviceInfoDefaultPwd); }

    // Alarm list limit as cached: loaded from the program file, replaced by the
    // per-user accessors below. Read by the alarm list model.
    static int getCachedSystemMaxAlarmInfoNum();

    // Per-user file.
    static int getSystemMaxAlarmInfoNum();
    static void setSystemMaxAlarmInfoNum(int count);
    static int getKalendoDiskReserveSpace() { return userInt(Key::KalendoDiskReserveSpace); }
    static void setKalendoDiskReserveSpace(int space) { setPerUser(Key::KalendoDiskReserveSpace, space); }
    static int getKalendoFilePacketTime() { return userInt(Key::KalendoFilePacketTime); }
    static void setKalendoFilePacketTime(int minutes) { setPerUser(Key::KalendoFilePacketTime, minutes); }
    static bool getKalendoOverWrite() { return userBool(Key::KalendoOverWrite); }
    static void setKalendoOverWrite(bool on) { setPerUser(Key::KalendoOverWrite, on); }
    static int getKalendoAlarmRecordDelayTime() { return userInt(Key::KalendoAlarmRecordDelayTime); }
    static void setKalendoAlarmRecordDelayTime(int seconds)
    {
        setPerUser(Key::KalendoAlarmRecordDelayTime, seconds);
    }
    static QString getKalendoDiskNo() { return userText(Key::KalendoDiskNo); }
    static void setKalendoDiskNo(const QString &disk) { setPerUser(Key::KalendoDiskNo, disk); }
    // The configured folder, or the user's platePicture folder; created when missing.
    static QString getLocalPlatePicturePath();
    static void setLocalPlatePicturePath(const QString &path);
    // The user's incConfig folder, created when missing.
    static QString getIncConfigPath();

private:
    CMainIni() = delete;

    // The program file's value, loaded on first use; the setters write the key to
    // the file before they return.
    static bool cachedBool(Key key);
    static int cachedInt(Key key);
    static QString cachedText(Key key);
    static void setCached(Key key, bool value);
    static void setCached(Key key, int value);
    static void setCached(Key key, const QString &value);
    // The remembered login's user file, read at each call.
    static bool userBool(Key key);
    static int userInt(Key key);
    static QString userText(Key key);
    static void setPerUser(Key key, bool value);
    static void setPerUser(Key key, int value);
    static void setPerUser(Key key, const QString &value);
};

#endif // CMAININI_H
