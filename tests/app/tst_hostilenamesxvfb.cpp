// Devices, their group and a client user named with markup, as a fleet or a copied store may
// name them (a bold tag, a picture on disk, a link to a file, an entity and a line break, a
// table): every page of ZUL's main window, the live panes titled with them and the
// configuration screen of such a device, on a real X server at 1280x720 in German and
// Chinese, show each name as written wherever a label or a tool tip shows it: no markup
// read, no picture opened, no link made. Pictures of the pages that show the names most are
// saved next to the test as hostilenames_<page>_<language>.png.
#include "tests/devconfig/devconfigfixture.h"

#include "liveview/cdisplaywidget.h"
#include "liveview/cmonitorwidget.h"
#include "liveview/cvideownd.h"
#include "tests/devconfig/xvfbmainwindow.h"
#include "tests/hostiletexts.h"
#include "tests/plaintextcheck.h"
#include "tests/scopedlanguage.h"

namespace {

// The fleet's devices the names are given to; the recorder of digital channels needs its password.
const char *const kNamedAddresses[] = {"192.0.2.10", "192.0.2.31", "192.0.2.32",
                                       "192.0.2.40", "192.0.2.60", "192.0.2.20"};

} // namespace

class TestHostileNamesXvfb : public QObject
{
    Q_OBJECT

    DevConfigFixture f;
    XvfbMainWindow window;
    PlainTextCheck::PictureProbe m_picture;
    QStringList m_names;
    QStringList m_faults;
    QString m_language;

    void check(const QString &where, const QString &shot = QString())
    {
        m_faults << PlainTextCheck::labels(window.get(), where, m_names)
                 << PlainTextCheck::labels(window.get(), where)
                 << PlainTextCheck::tips(window.get(), where, m_names);
        if (shot.isEmpty())
            return;
        const QString file = QCoreApplication::applicationDirPath()
                             + QStringLiteral("/hostilenames_%1_%2.png").arg(shot, m_language);
        QVERIFY(window->grab().save(file));
        qInfo("screenshot: %s", qPrintable(file));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_picture.ok());
        m_names = HostileTexts::markup() << m_picture.markup();
        QCOMPARE(m_names.size(), int(std::size(kNamedAddresses)));
        f.initLibrary();
        XvfbMainWindow::registerPages();
        applyProgramFont();
    }
    void init() { f.resetState(); }
    void cleanup() { window.close(); }
    void cleanupTestCase() { f.cleanupLibrary(); }

    void everyPage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QStringLiteral("German");
        QTest::newRow("Chinese") << QStringLiteral("SimpChinese");
    }

    void everyPage()
    {
        QFETCH(QString, language);
        m_language = language;
        m_faults.clear();
        const ScopedLanguage translated(language);
        QVERIFY(translated.ok());
        CGlobalLogic *logic = CGlobalLogic::Instance();
        const long group = logic->addGroup(m_names.first());
        QVERIFY(group > 0);
        QList<long> devices;
        for (int i = 0; i < m_names.size(); ++i) {
            const QString address = QString::fromLatin1(kNamedAddresses[i]);
            devices << DevicesFixture::addByAddress(
                address, m_names.at(i),
                address == QLatin1String("192.0.2.20") ? QStringLiteral("sim1234") : QString(), group);
            QVERIFY2(devices.last() > 0, qPrintable(m_names.at(i)));
        }
        // A user name holds no slash.
        QVERIFY(logic->addUser(m_names.first(), QStringLiteral("Hostile-name-1"), 0) > 0);
        QVERIFY(window.open(1280, 720));

        for (int page : XvfbMainWindow::Pages) {
            window->onSelectedFuction(page);
            DevicesFixture::settle(300);
            const bool shot = page == FunctionDeviceManager || page == FunctionUserManager;
            check(QStringLiteral("%1 page %2").arg(language).arg(page),
                  shot ? QStringLiteral("page%1").arg(page) : QString());
        }

        // The live panes titled with the names, as playing panes are.
        window->onSelectedFuction(FunctionMonitor1);
        DevicesFixture::settle(300);
        auto *grid =
            CFuncWidgetManager::Instance()->builtPage(FunctionMonitor1)->findChild<CDisplayWidget *>();
        QVERIFY(grid);
        grid->setWindowMode(9);
        DevicesFixture::settle(200);
        for (int i = 0; i < m_names.size(); ++i) {
            auto *pane =
                qobject_cast<CMonitorWidget *>(grid->videoWnd()->GetWnd(grid->videoWnd()->GetWndHandle(i)));
            QVERIFY(pane);
            pane->setTitleText(m_names.at(i));
            pane->titleBar()->show();
        }
        DevicesFixture::settle(50);
        check(QStringLiteral("%1 live").arg(language), QStringLiteral("live"));

        // The configuration screen bound to a device and to its first channel.
        CDeviceConfigWidget *screen = window.openScreen(devices.first());
        QVERIFY(screen);
        DevConfigFixture::bind(screen, devices.first(), -1);
        check(QStringLiteral("%1 configuration").arg(language), QStringLiteral("config"));
        DevConfigFixture::bind(screen, devices.first(), 0);
        check(QStringLiteral("%1 configuration, channel 1").arg(language));

        if (m_picture.opened())
            m_faults << QStringLiteral("%1: the picture a name shows was opened").arg(language);
        m_faults.removeAll(QString());
        QVERIFY2(FormCheck::noneOf(m_faults),
                 qPrintable(QStringLiteral("%1 faults, listed above").arg(m_faults.size())));
    }
};

int main(int argc, char *argv[])
{
    return runTestOnXvfb<TestHostileNamesXvfb>(argc, argv);
}

#include "tst_hostilenamesxvfb.moc"
