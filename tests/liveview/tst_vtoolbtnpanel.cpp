// The tool strip under a pane grid: split buttons, function buttons and the
// tour icon.
#include "core/capppaths.h"
#include "core/cmainini.h"
#include "core/skin.h"
#include "liveview/cvtoolbtnpanel.h"

#include <QButtonGroup>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// Each test builds a CVToolBtnPanel against the skin copied by initTestCase.
class TestVToolBtnPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void liveStripButtons();
    void stripWithoutFunctions();
    void tourIconFollowsStatus();

private:
    QToolButton *button(QWidget *strip, const QString &tip) const;
    // Lives as long as the test object; the copied skin is deleted with it.
    QTemporaryDir m_dir;
};

void TestVToolBtnPanel::initTestCase()
{
    // The skin's buttons in a private program folder; split64.png is left out.
    CAppPaths::setProgramFolder(m_dir.path());
    CMainIni::reset();
    // The source tree is named by the ZUL_SOURCE_DIR environment variable.
    const QString source =
        qEnvironmentVariable("ZUL_SOURCE_DIR") + QStringLiteral("/resources/skin/default/buttons");
    const QString target = m_dir.path() + QStringLiteral("/skin/default/buttons");
    QVERIFY(QDir().mkpath(target));
    for (const QString &name : QDir(source).entryList({QStringLiteral("*.png")}, QDir::Files))
        if (name != QLatin1String("split64.png"))
            QVERIFY(QFile::copy(source + QLatin1Char('/') + name, target + QLatin1Char('/') + name));
    loadSkin();
}

QToolButton *TestVToolBtnPanel::button(QWidget *strip, const QString &tip) const
{
    // Only strip buttons carry the object name VToolBtn; the tool tip tells them apart.
    for (QToolButton *b : strip->findChildren<QToolButton *>(QStringLiteral("VToolBtn")))
        if (b->toolTip() == tip)
            return b;
    return nullptr;
}

void TestVToolBtnPanel::liveStripButtons()
{
    const int counts[] = {1, 4, 6, 8, 9, 16, 25, 36, 64};
    CVToolBtnPanel strip(counts, 9, nullptr, 0);
    strip.show();
    QSignalSpy modes(&strip, &CVToolBtnPanel::changeWindowMode);
    QSignalSpy functions(&strip, &CVToolBtnPanel::triggerFunction);

    // Nine split buttons, one per count, plus the three function buttons clicked below: Maximize
    // Window, Save View and Tour.
    QCOMPARE(strip.findChildren<QToolButton *>(QStringLiteral("VToolBtn")).size(), 12);
    QTest::mouseClick(button(&strip, "9 Split"), Qt::LeftButton);
    QTest::mouseClick(button(&strip, "64 Split"), Qt::LeftButton); // no picture, still works
    // split64.png was not copied, so this button has no picture but still emits its mode.
    QVERIFY(button(&strip, "64 Split")->icon().pixmap(30, 26).isNull());
    QVERIFY(!button(&strip, "9 Split")->icon().pixmap(30, 26).isNull());
    // A split button does not stay checked after it is clicked.
    QVERIFY(!button(&strip, "9 Split")->isChecked());
    QTest::mouseClick(button(&strip, "Maximize Window"), Qt::LeftButton);
    QTest::mouseClick(button(&strip, "Save View"), Qt::LeftButton);
    QTest::mouseClick(button(&strip, "Tour"), Qt::LeftButton);

    QCOMPARE(modes.size(), 2);
    QCOMPARE(modes.at(0).at(0).toInt(), 9);
    QCOMPARE(modes.at(1).at(0).toInt(), 64);
    // The functions are numbered by the click order above: Maximize 0, Save View 1, Tour 2.
    QCOMPARE(functions.size(), 3);
    for (int j = 0; j < 3; ++j)
        QCOMPARE(functions.at(j).at(0).toInt(), j);
}

void TestVToolBtnPanel::stripWithoutFunctions()
{
    const int counts[] = {1, 4, 6, 8, 9, 16, 36, 64};
    // Both flags give a strip with only the split buttons: eight counts, eight buttons.
    for (int flag : {1, 2}) {
        CVToolBtnPanel strip(counts, 8, nullptr, flag);
        QSignalSpy functions(&strip, &CVToolBtnPanel::triggerFunction);
        QCOMPARE(strip.findChildren<QToolButton *>(QStringLiteral("VToolBtn")).size(), 8);
        // Every tool button, not just the strip's, is clicked, and none may trigger a function.
        for (QToolButton *b : strip.findChildren<QToolButton *>())
            b->click();
        QCOMPARE(functions.size(), 0);
        emit strip.updateTourStatus(true); // nothing to change
    }
}

void TestVToolBtnPanel::tourIconFollowsStatus()
{
    const int counts[] = {4};
    CVToolBtnPanel strip(counts, 1, nullptr, 0);
    QToolButton *tour = button(&strip, "Tour");
    // The icons are compared as rendered 30 x 30 images, not as QIcon objects.
    auto image = [](const QIcon &icon) { return icon.pixmap(30, 30).toImage(); };
    const QImage start = image(QIcon(skinPath() + "/buttons/StartTour.png"));
    const QImage stop = image(QIcon(skinPath() + "/buttons/StopTour.png"));
    // Guards against both files showing the same picture, which would make the checks below pass
    // whatever the icon.
    QVERIFY(start != stop);
    QCOMPARE(image(tour->icon()), start);
    emit strip.updateTourStatus(true);
    QCOMPARE(image(tour->icon()), stop);
    emit strip.updateTourStatus(false);
    QCOMPARE(image(tour->icon()), start);
}

QTEST_MAIN(TestVToolBtnPanel)
#include "tst_vtoolbtnpanel.moc"
