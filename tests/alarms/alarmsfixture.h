// Shared set-up of the alarm tests: the main-window fixture with a logged-in
// administrator, a recording sound backend, and alarms raised on the fleet.
#ifndef ALARMSFIXTURE_H
#define ALARMSFIXTURE_H

#include "tests/testtimeouts.h"

#include "tests/mainwindow/mainwindowfixture.h"

#include "app/pageregistry.h"
#include "bridge/calarmsoundplayer.h"
#include "bridge/cglobaldata.h"

#include <QSignalSpy>

// Sound backend with an audio device (while device is on) that plays nothing and records
// what it was asked to play.
class RecordingSoundPlayer : public CAlarmSoundPlayer
{
public:
    QStringList played; // "slot <n> <file>" or "file <file>"
    bool device = true;

protected:
    void createSound(int, const QString &) override {}
    bool isPlaying(int) const override { return false; }
    void startSound(int slot) override
    {
        played << QStringLiteral("slot %1 %2").arg(slot).arg(slotFile(slot));
    }
    void startFile(const QString &file) override { played << QStringLiteral("file ") + file; }
    bool hasOutputDevice() const override { return device; }
};

class AlarmsFixture : public MainWindowFixture
{
public:
    void init()
    {
        initLibrary();
        registerFunctionPages(); // the live view's parts that the link dialogs embed
        QVERIFY(copyTree(qEnvironmentVariable("ZUL_PROGRAM_DIR") + QStringLiteral("/face"),
                         programFolder() + QStringLiteral("/face")));
        CGlobalData::Instance()->setSoundPath(programFolder() + QStringLiteral("/sound/en_us/"));
    }

    // Before each test: fresh store and settings, an empty alarm list, a new backend.
    void reset()
    {
        QFile::remove(CMainIni::configFilePath());
        CMainIni::reset();
        CMainIni::loadData(); // as at start-up: the cached limit comes from the file first
        resetState();
        CModelManager::Instance()->onClearList();
        player = new RecordingSoundPlayer;
        CGlobalLogic::Instance()->setAlarmSoundPlayer(player);
    }

    // Adds and logs in the fleet's Lobby DVR; its device id.
    long addLobbyDvr()
    {
        const long id = CGlobalLogic::Instance()->addDevice(0, 0, QStringLiteral("192.0.2.10"), 34567,
                                                            QString(), QStringLiteral("admin"), QString(),
                                                            QStringLiteral("Lobby DVR"), 0, 0, 0, 0);
        PYXSim_AdvanceClock(500);
        PYXSim_Flush(ZUL_FLUSH_TIMEOUT);
        return id;
    }

    // Raises one alarm on the Lobby DVR and waits for the list's announcement;
    // false when none came (a dropped alarm is shown by the next one that passes).
    static bool raise(int channel, int kind, int state = 0)
    {
        QSignalSpy totals(CModelManager::Instance(), &CModelManager::updateUnprocessedAlarmNum);
        if (PYXSim_RaiseAlarm("Lobby DVR", channel, kind, state) < 0)
            return false;
        PYXSim_Flush(ZUL_FLUSH_TIMEOUT);
        return totals.wait(60000);
    }

    RecordingSoundPlayer *player = nullptr; // owned by the bridge
};

#endif // ALARMSFIXTURE_H
