// The network settings in ZUL's main window on a real X server: a device with every
// network tab, each tab visited with its record read, and one picture per tab saved next
// to the test; DDNS Apply and a Wi-Fi scan on the way.
#include "core/skin.h"
#include "tests/devconfig/netpagesfixture.h"

#include "tests/devconfig/xvfbmainwindow.h"

#include <utility>
#include <QCheckBox>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

#include <memory>

namespace {

const char kFleet[] = R"json({"devices": [{"name": "Net DVR", "kind": "DVR", "analog": 4, "alarm_in": 2,
  "ipv4": "192.0.2.15", "mask": "255.255.255.0", "gateway": "192.0.2.1", "ipv6": "2001:db8::15",
  "ipv6_gateway": "2001:db8::1", "serial": "5A1D000000000115",
  "abilities": [40, 42, 43, 45, 46, 48, 49, 50, 51, 52, 53, 54, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 72,
                85, 88, 95, 150]}]})json";

} // namespace

class TestNetworkXvfb : public QObject
{
    Q_OBJECT

    NetPagesFixture f;
    XvfbMainWindow window;

    void shoot(const QString &name) { XvfbMainWindow::shoot(window.get(), name); }

private slots:
    void initTestCase()
    {
        f.initLibrary();
        // The pages as the program shows them, in the skin.
        XvfbMainWindow::registerPages();
        f.resetState();
        PYXSim_LoadFleet(kFleet);
        DevicesFixture::settle();
        QVERIFY(window.open());
    }

    void cleanup() { XvfbMainWindow::checkContrast(); }
    void cleanupTestCase()
    {
        window.close();
        f.cleanupLibrary();
    }

    void everyTabOfANetworkDevice()
    {
        const long device =
            DevicesFixture::addByAddress(QStringLiteral("192.0.2.15"), QStringLiteral("Net DVR"));
        QVERIFY(device > 0);
        CDeviceConfigWidget *screen = window.openScreen(device);
        QVERIFY(screen);
        QAbstractButton *network =
            screen->panel()->group(3)->buttonGroup()->button(NetPagesFixture::NetworkFunction);
        QVERIFY(network && network->isVisible());
        network->click();
        DevicesFixture::settle(300);
        auto *net = qobject_cast<CNetworkConfig *>(screen->stack()->currentWidget());
        QVERIFY(net);
        const QStringList titles = NetPagesFixture::tabTitles(net);
        QCOMPARE(titles.size(), 27);
        for (int i = 0; i < titles.size(); ++i) {
            PYXSim_JournalClear();
            CConfigPageBase *page = NetPagesFixture::showTab(net, titles.at(i));
            QVERIFY(page);
            if (i > 0)
                QCOMPARE(NetPagesFixture::journalCalls("GetDeviceConfig").size(), 1);
            QCOMPARE(page->readState(), CConfigPageBase::ReadGood);
            QVERIFY2(page->isEnabled(), qPrintable(titles.at(i)));
            if (titles.at(i) == QLatin1String("Wifi")) {
                page->findChild<QToolButton *>(QStringLiteral("NormalFunctionToolButton"))->click();
                DevicesFixture::settle(1500);
                QCOMPARE(
                    page->findChild<QTableView *>(QStringLiteral("tableViewAPList"))->model()->rowCount(), 3);
            }
            QString name = titles.at(i).toLower();
            name.remove(QLatin1Char(' ')).replace(QLatin1Char('/'), QLatin1Char('_'));
            shoot(QStringLiteral("network_%1.png").arg(name));
        }
        // Apply on the last tab saves it, and the toast reports the device's answer.
        BoxAnswerer no(1);
        net->onApply();
        DevicesFixture::settle(500);
        QVERIFY(DevicesFixture::toastText().contains(QStringLiteral("Success")));
    }
};

int main(int argc, char *argv[])
{
    return runTestOnXvfb<TestNetworkXvfb>(argc, argv);
}

#include "tst_networkxvfb.moc"
