// The alarm sounds' Play of both sound pages (the alarm settings' eight rows and the alarm
// prompt's six) on a machine without an audio device: the operator is told in the toast, in
// the program's language, instead of a silence only standard error explains. The machine's
// sound server is replaced by one that is not there, so the system reports no device
// whatever runs on the machine; with a device (a stand-in backend that has one) the file
// plays and nothing is told.
#include "tests/schedule/schedulefixture.h"

#include "alarms/calarmglobalconfigwidget.h"
#include "bridge/calarmsoundplayer.h"
#include "schedule/calarmpromptconfig.h"
#include "tests/scopedlanguage.h"

#include <QAbstractButton>
#include <QAudioDevice>
#include <QMediaDevices>

#include <functional>

namespace {

// A backend with an audio device that plays nothing and notes the files it was given.
class PlayingBackend : public CAlarmSoundPlayer
{
public:
    QStringList played;

protected:
    void startFile(const QString &file) override { played << file; }
    bool hasOutputDevice() const override { return true; }
};

struct SoundPage
{
    const char *name;
    std::function<QWidget *()> make;
    // Presses the Play of the page's first row; the file that row shows.
    std::function<QString(QWidget *page)> play;
};

QAbstractButton *firstVisible(QWidget *page, const QString &objectName, const QString &text)
{
    for (QAbstractButton *b : page->findChildren<QAbstractButton *>(objectName))
        if (b->isVisible() && (text.isEmpty() || b->text() == text))
            return b;
    return nullptr;
}

const QList<SoundPage> &pages()
{
    static const QList<SoundPage> all = {
        {"alarm settings", [] { return new CAlarmGlobalConfigWidget; },
         [](QWidget *page) {
             // The motion row's (the first shown: every Browse is hidden); its field shows the
             // sound folder's file.
             QAbstractButton *play = firstVisible(page, QStringLiteral("SoundToolButton"), QString());
             if (!play)
                 return QString();
             play->click();
             return page->findChild<QLineEdit *>(QStringLiteral("lineEditSoundFileMD"))->text();
         }},
        {"alarm prompt", [] { return new CAlarmPromptConfig; },
         [](QWidget *page) {
             auto *field = page->findChild<QLineEdit *>(QStringLiteral("lineEditCameraMasking"));
             if (!field)
                 return QString();
             field->setText(qEnvironmentVariable("ZUL_PROGRAM_DIR")
                            + QStringLiteral("/sound/English/cover.wav"));
             QAbstractButton *listen =
                 firstVisible(page, QString(), QCoreApplication::translate("CAlarmPromptConfig", "Listen"));
             if (!listen)
                 return QString();
             listen->click();
             return field->text();
         }},
    };
    return all;
}

} // namespace

class TestNoSoundDevice : public QObject
{
    Q_OBJECT

    ScheduleFixture f;

private slots:
    void initTestCase()
    {
        // A sound server that is not there: the system finds no audio device.
        qputenv("PULSE_SERVER", "unix:/nonexistent/zul-no-sound-server");
        f.init();
        QVERIFY(QMediaDevices::defaultAudioOutput().isNull());
    }
    void init() { f.clearSettings(); }
    void cleanupTestCase() { f.cleanupLibrary(); }

    void playIsTold_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("device"); // a backend with a device in place of the system's
        QTest::addColumn<QString>("told");
        const struct
        {
            const char *language;
            const char *told;
        } languages[] = {
            {"English", "No audio device was found: the sound cannot be played."},
            {"German", "Es wurde kein Audiogerät gefunden: Der Ton kann nicht abgespielt werden."},
            {"SimpChinese", "未找到音频设备，无法播放声音。"}};
        for (int page = 0; page < int(pages().size()); ++page) {
            for (const auto &l : languages)
                QTest::addRow("%s, no device, %s", pages().at(page).name, l.language)
                    << page << QString::fromLatin1(l.language) << false << QString::fromUtf8(l.told);
            QTest::addRow("%s, a device", pages().at(page).name)
                << page << QStringLiteral("English") << true << QString();
        }
    }

    void playIsTold()
    {
        QFETCH(int, page);
        QFETCH(QString, language);
        QFETCH(bool, device);
        QFETCH(QString, told);
        const ScopedLanguage shown(language);
        QVERIFY(shown.ok());
        auto *backend = device ? new PlayingBackend : new CAlarmSoundPlayer;
        CGlobalLogic::Instance()->setAlarmSoundPlayer(backend);
        std::unique_ptr<QWidget> widget(pages().at(page).make());
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
        const QString file = pages().at(page).play(widget.get());
        QVERIFY2(!file.isEmpty(), "no Play button or file");
        QCOMPARE(ScheduleFixture::toast()->text(), told);
        if (device)
            QCOMPARE(static_cast<PlayingBackend *>(backend)->played, QStringList{file});
    }

    // Alarms that come with their sounds ticked: the operator is told once, in the program's
    // language, and no sound is made.
    void alarmSoundsAreToldOnce_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("told");
        QTest::newRow("English") << "English"
                                 << "No audio device was found: alarm sounds cannot be played.";
        QTest::newRow("German") << "German"
                                << QString::fromUtf8("Es wurde kein Audiogerät gefunden: Alarmtöne können "
                                                     "nicht abgespielt werden.");
        QTest::newRow("SimpChinese") << "SimpChinese"
                                     << QString::fromUtf8("未找到音频设备，无法播放报警声音。");
    }

    void alarmSoundsAreToldOnce()
    {
        QFETCH(QString, language);
        QFETCH(QString, told);
        const ScopedLanguage shown(language);
        QVERIFY(shown.ok());
        auto *player = new CAlarmSoundPlayer;
        CGlobalLogic::Instance()->setAlarmSoundPlayer(player);
        CMainIni::setAlarmGlobalSoundMD(true);
        CMainIni::setAlarmGlobalSoundIOAlarm(true);
        QSignalSpy messages(CGlobalLogic::Instance(), &CGlobalLogic::showMessage);
        for (const int kind : {2, 2, 1}) {
            PYX_LogInfo alarm{};
            alarm.subType = kind;
            CGlobalLogic::Instance()->onAlarmInfo(alarm);
        }
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().first().toString(), told);
        for (int slot = 0; slot < CAlarmSoundPlayer::SlotCount; ++slot)
            QVERIFY2(player->slotFile(slot).isEmpty(), "a sound was made");
    }
};

QTEST_MAIN(TestNoSoundDevice)
#include "tst_nosounddevice.moc"
