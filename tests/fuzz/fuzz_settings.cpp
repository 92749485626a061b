// config.ini and the per-user config.ini, read through every accessor.
#include "fuzzcommon.h"

#include "core/cmainini.h"
#include "platform/cplatforminfo.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::programFolder(argc, *argv);
    // The caption height is set once for the whole process, before any input, so every run reads
    // the settings with the same value.
    CPlatformInfo::setCaptionHeight(22);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The same text serves as program file and as the user's file.
    fuzz::writeInput(QStringLiteral("config.ini"), data, size);
    fuzz::writeInput(QStringLiteral("data/users/admin/config.ini"), data, size);
    // reset comes after both files are written, so the accessors below read this input rather than
    // values kept from the previous one.
    CMainIni::reset();

    qint64 sink = 0;
    // The sum only keeps each call from being optimised away; what matters is that every accessor
    // runs on the damaged text.
    sink += CMainIni::getGuiFontSize() + CMainIni::getGuiMainTabBarFunctionButtonSize()
            + CMainIni::getGuiMainTabBarFunctionButtonIconSize() + CMainIni::getGuiZULMainWidgetArcR()
            + CMainIni::getGuiBoxDialogTitleArcR() + CMainIni::getGuiBoxDialogTitleHeight()
            + CMainIni::getGuiBoxDialogTitleTextFontSize() + CMainIni::getGuiWindowStatus()
            + CMainIni::getGuiWizardWaitTime() + CMainIni::getGuiAutoCaptureTime()
            + CMainIni::getModifyIpStartIp() + CMainIni::getModifyIpEndIp()
            + CMainIni::getLocalOneWndTourTime() + CMainIni::getLocalSearchDeviceTime()
            + CMainIni::getLocalFluencyLevel() + CMainIni::getAlarmGlobalLogsNumType()
            + CMainIni::getAlarmGlobalPreRecordTime() + CMainIni::getCachedSystemMaxAlarmInfoNum()
            + CMainIni::getSystemMaxAlarmInfoNum() + CMainIni::getKalendoDiskReserveSpace()
            + CMainIni::getKalendoFilePacketTime() + CMainIni::getKalendoAlarmRecordDelayTime();
    // Arithmetic the program does on the sizes must stay in range.
    const QSize window = CMainIni::getGuiWindowSize();
    const QSize minimum = CMainIni::getGuiMinimizeSize();
    // Width and height are widened to qint64 before multiplying, so a 65536 by 65536 size gives
    // 4294967296 instead of overflowing int.
    sink += qint64(window.width()) * window.height() + qint64(minimum.width()) * minimum.height();
    sink += CMainIni::getGuiTheme().size() + CMainIni::getGuiFont().size()
            + CMainIni::getLocalLanguage().size() + CMainIni::getLoginCipherKey().size()
            + CMainIni::getAlarmGlobalAlarmSet().size() + CMainIni::getKalendoDiskNo().size()
            + CMainIni::getDefaultDeviceInfoCloudName().size();
    sLoginInfo login;
    // getLoginInfo fills the struct passed in; its user name and login type are read back so the
    // parsing behind them is exercised.
    CMainIni::getLoginInfo(login);
    sink += login.userName.size() + login.loginType;
    fuzz::keep(sink);
    return 0;
}
