/*
 * Tests the loading overlay of a configuration page and drag-and-drop on a function page. Each
 * overlay test rebuilds a skin folder under a temporary program folder, with or without the
 * loading animation copied from the source tree named by ZUL_SOURCE_DIR. It then resets the main
 * ini and reloads the skin so the new widgets pick it up. Disabling the page shows an overlay
 * above its children. Upgrade reports reuse that overlay with a caption and a progress bar, and
 * the final report hides it and shows a toast.
 */
#include "core/capppaths.h"
#include "core/cmainini.h"
#include "core/skin.h"
#include "widgets/cdropwidget.h"
#include "widgets/cloadingwidget.h"
#include "widgets/fancymessagebox.h"

#include <QDir>
#include <QLabel>
#include <QMimeData>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// A configuration page: a loading widget with children of its own.
struct Page
{
    // Declared before page, so the window exists when the initialiser list creates page with it as
    // parent. Page and button are the window's descendants and are deleted with it.
    QWidget window;
    CLoadingWidget *page;
    QPushButton *button;

    Page()
        : page(new CLoadingWidget(&window))
    {
        window.resize(500, 400);
        page->setGeometry(0, 0, 500, 400);
        button = new QPushButton(QStringLiteral("Save"), page);
        // The button covers 200 to 300 by 150 to 250, so childAt(250, 200) finds it unless
        // something is stacked above it.
        button->setGeometry(200, 150, 100, 100);
    }
};

// Loading overlay and upgrade panel of the configuration pages; drops on function pages.
class TestPageBase : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    void useSkin(bool withAnimation)
    {
        const QString image = m_dir.filePath(QStringLiteral("skin/default/image"));
        // The image folder is emptied first, so a gif copied by an earlier test does not remain
        // for a call without the animation.
        QDir(image).removeRecursively();
        QDir().mkpath(image);
        if (withAnimation) {
            const QString source = qEnvironmentVariable("ZUL_SOURCE_DIR")
                                   + QStringLiteral("/resources/skin/default/image/loading_124_124.gif");
            QVERIFY(QFile::copy(source, image + QStringLiteral("/loading_124_124.gif")));
        }
        // The folder is set before the ini is reset and the skin is loaded, so both read the
        // folder just built.
        CAppPaths::setProgramFolder(m_dir.path());
        CMainIni::reset();
        loadSkin();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(!qEnvironmentVariableIsEmpty("ZUL_SOURCE_DIR"));
    }

    // Releases the toast instance that upgradeProgress creates through Instance().
    void cleanupTestCase() { FancyMessageBox::UnInstance(); }

    void loadingOverlay()
    {
        useSkin(true);
        Page p;
        QVERIFY(p.page->animation());
        QCOMPARE(p.page->animationLabel()->objectName(), QStringLiteral("PageDisabledForwordPic"));
        QCOMPARE(p.page->animationLabel()->size(), QSize(124, 124));
        p.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.window, ZUL_TRY_TIMEOUT));
        QVERIFY(!p.page->overlay()->isVisible());

        QSignalSpy shown(p.page, &CLoadingWidget::showLoading);
        QSignalSpy hidden(p.page, &CLoadingWidget::hideLoading);
        p.page->setEnabled(false);
        QCOMPARE(shown.count(), 1);
        QVERIFY(p.page->overlay()->isVisible());
        QVERIFY(p.page->animationLabel()->isVisible());
        QVERIFY(!p.page->upgradeCaption()->isVisible());
        QVERIFY(!p.page->upgradeProgress()->isVisible());
        QCOMPARE(p.page->animation()->state(), QMovie::Running);
        QCOMPARE(p.page->overlay()->geometry(), QRect(0, 0, 500, 400));
        // On top of the page's own children.
        QVERIFY(p.page->overlay()->isAncestorOf(p.page->childAt(250, 200))
                || p.page->childAt(250, 200) == p.page->overlay());

        p.page->resize(640, 480);
        QCOMPARE(p.page->overlay()->size(), QSize(640, 480));

        p.page->setEnabled(true);
        QCOMPARE(hidden.count(), 1);
        QVERIFY(!p.page->overlay()->isVisible());
        QCOMPARE(p.page->animation()->state(), QMovie::NotRunning);

        // A disabled parent disables the page as well.
        p.window.setEnabled(false);
        // The page itself was not disabled; a disabled window is enough to show the overlay.
        QVERIFY(p.page->overlay()->isVisible());
    }

    void missingAnimation()
    {
        useSkin(false);
        Page p;
        QVERIFY(!p.page->animation());
        QVERIFY(!p.page->animationLabel()->movie());
        QCOMPARE(p.page->animationLabel()->size(), QSize(124, 124));
        p.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.window, ZUL_TRY_TIMEOUT));
        p.page->setEnabled(false);
        QVERIFY(p.page->overlay()->isVisible());
        QCOMPARE(p.page->overlay()->geometry(), p.page->rect());
    }

    void upgradeProgress_data()
    {
        QTest::addColumn<long>("device");
        QTest::addColumn<int>("finalState");
        QTest::addColumn<bool>("pageEnabled");
        QTest::addColumn<QString>("toast");

        // The lookup set in the test resolves device 7 to an address and device 9 to an empty
        // string, giving "Device: Upgrade Failed". State 1 is success and 0 is failure.
        QTest::newRow("success") << 7L << 1 << true << QStringLiteral("Device:192.168.1.64 Upgrade Success");
        QTest::newRow("failure, unknown device")
            << 9L << 0 << true << QStringLiteral("Device: Upgrade Failed");
        // The result hides the overlay even on a disabled page.
        QTest::newRow("success, disabled page")
            << 7L << 1 << false << QStringLiteral("Device:192.168.1.64 Upgrade Success");
    }

    void upgradeProgress()
    {
        QFETCH(long, device);
        QFETCH(int, finalState);
        QFETCH(bool, pageEnabled);
        QFETCH(QString, toast);

        useSkin(true);
        CLoadingWidget::setDeviceAddressLookup(
            [](long id) { return id == 7 ? QStringLiteral("192.168.1.64") : QString(); });
        Page p;
        p.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.window, ZUL_TRY_TIMEOUT));
        p.page->setEnabled(pageEnabled);
        QLabel *caption = p.page->upgradeCaption();
        QProgressBar *bar = p.page->upgradeProgress();
        QSignalSpy showUpgrading(p.page, &CLoadingWidget::showUpgrading);
        QSignalSpy hideUpgrading(p.page, &CLoadingWidget::hideUpgrading);

        // States 3, 4 and 5 set the caption and take the progress. 3 and 4 use the range 0 to 100,
        // and 5 uses 1 to 99. States 2 and 8 keep the caption, range and last value, so value
        // follows only states 3 to 5. Four steps are accepted, hence four showUpgrading signals.
        const struct
        {
            int state, progress;
            const char *caption;
            int minimum, maximum;
        } steps[] = {
            {3, 40, "Downloading", 0, 100}, {4, 70, "SendData", 0, 100},
            {5, 20, "Upgrading", 1, 99},    {2, 99, "Upgrading", 1, 99}, // ignored
            {5, 60, "Upgrading", 1, 99},    {8, 99, "Upgrading", 1, 99}, // ignored
        };
        int value = 0;
        for (const auto &s : steps) {
            p.page->onUpgradeProgress(device, 0, 0, s.progress, s.state, 0);
            if (s.state >= 3 && s.state <= 5)
                value = s.progress;
            QCOMPARE(caption->text(), QString::fromLatin1(s.caption));
            QCOMPARE(bar->minimum(), s.minimum);
            QCOMPARE(bar->maximum(), s.maximum);
            QCOMPARE(bar->value(), value);
            QVERIFY(p.page->overlay()->isVisible());
            QVERIFY(caption->isVisible());
            QVERIFY(bar->isVisible());
            // During the upgrade the animation is hidden inside the overlay. It is shown again
            // after the result.
            QVERIFY(!p.page->animationLabel()->isVisibleTo(p.page->overlay()));
        }
        QCOMPARE(showUpgrading.count(), 4);

        p.page->onUpgradeProgress(device, 0, 0, 100, finalState, 0);
        QCOMPARE(FancyMessageBox::Instance()->text(), toast);
        QVERIFY(hideUpgrading.count() >= 1);
        QVERIFY(!p.page->overlay()->isVisible());
        QVERIFY(!caption->isVisibleTo(p.page->overlay()));
        QVERIFY(!bar->isVisibleTo(p.page->overlay()));
        QVERIFY(p.page->animationLabel()->isVisibleTo(p.page->overlay()));
        // Cleared so that later tests do not resolve addresses through this test's lambda.
        CLoadingWidget::setDeviceAddressLookup({});
    }

    void drops_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("accepted");

        // "Type" is accepted. "id" is refused unless its data is empty. Item-view drags are
        // refused.
        QTest::newRow("main-window tab") << QStringLiteral("Type") << QByteArray("123456") << true;
        QTest::newRow("map channel") << QStringLiteral("id") << QByteArray("12") << false;
        QTest::newRow("empty id") << QStringLiteral("id") << QByteArray() << true;
        QTest::newRow("item view") << QStringLiteral("application/x-qabstractitemmodeldatalist")
                                   << QByteArray("x") << false;
    }

    void drops()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, data);
        QFETCH(bool, accepted);

        CDropWidget page;
        page.resize(300, 200);
        QVERIFY(page.acceptDrops());
        QMimeData mime;
        mime.setData(format, data);
        const QPoint pos(50, 50);

        // Enter, move and drop are checked one by one, so all three handlers must give the same
        // answer. An accepted drop ends as a move.
        QDragEnterEvent enter(pos, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&page, &enter);
        QCOMPARE(enter.isAccepted(), accepted);

        QDragMoveEvent move(pos, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&page, &move);
        QCOMPARE(move.isAccepted(), accepted);

        QDropEvent drop(QPointF(pos), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&page, &drop);
        QCOMPARE(drop.isAccepted(), accepted);
        if (accepted)
            QCOMPARE(drop.dropAction(), Qt::MoveAction);
    }

    void enterResetsCursor()
    {
        CDropWidget page;
        page.setCursor(Qt::SizeHorCursor);
        // Entering the page resets any cursor it carried to the arrow.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&page, &enter);
        QCOMPARE(page.cursor().shape(), Qt::ArrowCursor);
    }
};

QTEST_MAIN(TestPageBase)
#include "tst_pagebase.moc"
