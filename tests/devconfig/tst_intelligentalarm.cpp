// The intelligent-alarm function of the configuration screen: the dome order's route to
// the bound channel.
#include "tests/devconfig/devconfigfixture.h"

#include "devconfig/intelligent/cvideoanalyseconfig.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

class TestIntelligentAlarm : public QObject, public DevConfigFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { initConfigScreen(); }
    void cleanupTestCase() { cleanupLibrary(); }

    void domeOrderMovesTheBoundChannelThenTakesTheRulePicture_data();
    void domeOrderMovesTheBoundChannelThenTakesTheRulePicture();
};

void TestIntelligentAlarm::domeOrderMovesTheBoundChannelThenTakesTheRulePicture_data()
{
    QTest::addColumn<int>("bound");
    QTest::addColumn<int>("channel");
    QTest::newRow("channel 0") << 0 << 0;
    QTest::newRow("whole device") << -1 << 0;
}

void TestIntelligentAlarm::domeOrderMovesTheBoundChannelThenTakesTheRulePicture()
{
    QFETCH(int, bound);
    QFETCH(int, channel);
    CDeviceConfigWidget *screen = freshScreen({QStringLiteral("Gate IPC")});
    const long gate = deviceId("Gate IPC");
    bind(screen, gate, bound);
    auto *page = screen->findChild<CVideoAnalyseConfig *>();
    QVERIFY(page);
    QSignalSpy pictures(screen, &CDeviceConfigWidget::updateRuleCapturePic);
    QSignalSpy plain(screen, &CDeviceConfigWidget::updateCapturePic);
    PYXSim_JournalClear();

    // Go to preset 5 at speed 2; the target (a pane number or a login id) addresses nothing.
    emit page->ptzControllOrder(19, 5, 777, 2, 4);
    for (int i = 0; i < 20 && pictures.isEmpty(); ++i)
        settle(100);

    const QStringList ptz = calls(QStringLiteral("SendPTZCommandByChannel"));
    QCOMPARE(ptz.size(), 1);
    QVERIFY2(ptz.first().endsWith(
                 QStringLiteral("SendPTZCommandByChannel(%1, %2, 19, 2, 5) = 1").arg(gate).arg(channel)),
             qPrintable(ptz.first()));
    QVERIFY(calls(QStringLiteral("SendPTZCommand")).isEmpty());
    QVERIFY(PYXSim_JournalFind("SendPTZCommandByChannel", 0) < PYXSim_JournalFind("CaptureByChannel", 0));
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(pictures.first().at(1).toInt(), 4);
    QVERIFY(QFileInfo::exists(pictures.first().at(0).toString()));
    QVERIFY(plain.isEmpty());
}

QTEST_MAIN(TestIntelligentAlarm)
#include "tst_intelligentalarm.moc"
