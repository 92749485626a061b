// Parts of the video area that no window of the program opens, driven by direct calls:
// the playback strip of a playback pane, the side strip with its shared panels, the fading
// strip and the decoder pane.
#include "liveview/ccolorcontrolwidget.h"
#include "liveview/cdecoderwidget.h"
#include "liveview/cfancytabbar.h"
#include "liveview/cplayviewwidget.h"
#include "liveview/cptzctrlpanel.h"
#include "liveview/cvideownd.h"
#include "liveview/qsubwidget.h"
#include "liveview/sidebar.h"

#include <QAction>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

class TestDormantTools : public QObject
{
    Q_OBJECT

private slots:
    void playbackStrip();
    void sideBarSizesAndPanels();
    void fancyTabBarSizes();
    void decoderPane();
};

void TestDormantTools::playbackStrip()
{
    CVideoWnd area;
    area.InitWnd(2, 64, 6);
    area.SetShowWndNum(4);
    void *h = area.GetWndHandle(1);
    auto *pane = qobject_cast<CPlayViewWidget *>(area.GetWnd(h));
    QVERIFY(pane);
    QCOMPARE(pane->titleBar()->height(), 0);
    // Without a strip, slider and speed messages do nothing; the text still reaches the surface.
    area.SetWndSliderPos(h, 500);
    area.SetWndSpeed(h, 2048);
    area.SetWndText(h, QStringLiteral("No video"));
    QCOMPARE(pane->surface()->text(), QStringLiteral("No video"));

    pane->buildPlayStrip();
    QSignalSpy clicked(&area, &CVideoWnd::wndBtnClicked);
    const struct
    {
        const char *button;
        Btn_Type_EX type;
    } rows[] = {{"PlayButton", BTN_PLAY}, {"StopButton", BTN_STOP},    {"FastButton", BTN_FAST},
                {"SlowButton", BTN_SLOW}, {"SaveButton", BTN_RECORD},  {"CaptureButton", BTN_CAPTURE},
                {"OpenButton", BTN_OPEN}, {"ConfigButton", BTN_CONFIG}};
    for (const auto &row : rows) {
        pane->findChild<QToolButton *>(QLatin1String(row.button))->click();
        QCOMPARE(clicked.last().at(0).value<void *>(), h);
        QCOMPARE(clicked.last().at(1).value<Btn_Type_EX>(), row.type);
    }
    // Only the configuration button activates the pane.
    QCOMPARE(area.GetActiveIndex(), 1);

    const struct
    {
        int code;
        const char *text;
    } speeds[] = {{128, "1/8X"}, {256, "1/4X"}, {512, "1/2X"}, {1024, "1X"},
                  {2048, "2X"},  {8192, "8X"},  {3, ""}};
    for (const auto &s : speeds) {
        area.SetWndSpeed(h, s.code);
        QCOMPARE(pane->speedLabel()->text(), QLatin1String(s.text));
    }
    area.SetWndSliderPos(h, 700);
    QCOMPARE(pane->slider()->value(), 700);
    // A held slider ignores positions; its release reports the operator's one.
    QSignalSpy moved(&area, &CVideoWnd::sig_SliderMoved);
    pane->slot_sliderPresed();
    area.SetWndSliderPos(h, 100);
    QCOMPARE(pane->slider()->value(), 700);
    pane->slot_sliderReleased();
    QCOMPARE(moved.size(), 1);
    QCOMPARE(moved.first().at(1).toInt(), 700);
    pane->resetPlayStrip();
    QCOMPARE(pane->slider()->value(), 0);
    QVERIFY(!pane->playButton()->isChecked());
}

void TestDormantTools::sideBarSizesAndPanels()
{
    QWidget anchor;
    anchor.resize(300, 100);
    auto *bar = new SideBar(&anchor);
    QCOMPARE(bar->entries().size(), 2);
    QCOMPARE(bar->sizeHint(), QSize(12, 120));
    bar->setAnchor(&anchor);
    QCOMPARE(bar->sizeHint(), QSize(12, 100));
    bar->setCollapsed(false, false);
    QCOMPARE(bar->sizeHint(), QSize(40, 120));
    bar->setLocked(true);
    bar->setCollapsed(true, false);
    QVERIFY(!bar->isCollapsed());

    // The two entries open the panels shared by every side bar.
    anchor.show();
    QVERIFY(SideBar::sharedPtzPanel());
    bar->entries().at(0)->setChecked(true);
    QVERIFY(SideBar::sharedPtzPanel()->isVisible());
    bar->entries().at(1)->setChecked(true);
    QVERIFY(SideBar::sharedColorPanel()->isVisible());
    // Hiding a panel by other means unchecks its entry.
    SideBar::sharedPtzPanel()->hide();
    QVERIFY(!bar->entries().at(0)->isChecked());
    QVERIFY(bar->entries().at(1)->isChecked());
    SideBar second(&anchor);
    QCOMPARE(SideBar::sharedColorPanel()->parent(), bar);
}

void TestDormantTools::fancyTabBarSizes()
{
    CFancyTabBar bar(nullptr);
    QCOMPARE(bar.sizeHint(), QSize(12, 200));
    bar.setCollapsed(false, false);
    QCOMPARE(bar.sizeHint(), QSize(80, 200));
    bar.setLocked(true);
    QVERIFY(!bar.isCollapsed());
    bar.setCollapsed(true, true); // a locked strip never fades away
    QVERIFY(!bar.isCollapsed());
}

void TestDormantTools::decoderPane()
{
    CDecoderWidget pane(nullptr, 3);
    QCOMPARE(pane.index(), 3);
    QCOMPARE(pane.surfaceKind(), 0);
    QVERIFY(pane.handle());
    QSignalSpy activated(&pane, &CVideoWidget::sig_activWnd);
    QTest::mousePress(pane.surface(), Qt::LeftButton, {}, QPoint(5, 25));
    QCOMPARE(activated.size(), 1);
    QCOMPARE(activated.first().first().value<void *>(), pane.handle());
}

QTEST_MAIN(TestDormantTools)
#include "tst_dormanttools.moc"
