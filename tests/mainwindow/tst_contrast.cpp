/*
 * Shows the main window, its menus, dialogs, a widget built with planted faults, and each gallery
 * page, then checks their pixels. Each screen is grabbed once, and the same image goes to
 * ContrastCheck, FormCheck and ProgressCells. Their findings collect in m_faults, and each test
 * slot fails if that list is not empty at its end. initTestCase builds the fixture's program
 * folder and applies the skin's style sheet to the whole application. init resets the library,
 * logs in the administrator and empties the list before every test.
 */
#include "gallerypages.h"
#include "mainwindowfixture.h"
#include "tests/contrastcheck.h"
#include "tests/formcheck.h"
#include "tests/widgets/progresscells.h"

#include "core/skin.h"
#include "mainwindow/caboutdialog.h"
#include "mainwindow/cdesktopinfotipwidget.h"
#include "mainwindow/cfuncwidgetmanager.h"
#include "mainwindow/clogindlg.h"
#include "mainwindow/cmaintabbar.h"
#include "mainwindow/cwaitingwidget.h"
#include "mainwindow/cwizarddlg.h"
#include "mainwindow/czulmainwidget.h"
#include "mainwindow/functionid.h"
#include "widgets/cmessagebox.h"

#include <QCheckBox>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

// Every text the style sheet and the painted widgets colour, against its background:
// the main window, its menus (with their check marks) and dialogs, and the gallery's
// widgets; with them their captions whole, their check boxes labelled and their trees'
// expand arrows shown.
class TestContrast : public QObject
{
    Q_OBJECT

    MainWindowFixture f;
    // Findings of the running test; init empties it so one test's faults never show up in the
    // next.
    QStringList m_faults;

    // Shows the window if it is hidden and waits until it is exposed, so the grab holds painted
    // pixels. A QVERIFY failure here returns only from this helper; the calling test goes on and
    // reports the failure afterwards.
    void checkWindow(QWidget *window, const QString &where)
    {
        if (!window->isVisible())
            window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window, ZUL_TRY_TIMEOUT));
        // One grab serves all three checks, so they judge the same pixels.
        const QImage image = window->grab().toImage();
        m_faults << ContrastCheck::check(window, where, image) << FormCheck::check(window, where, image)
                 << ProgressCells::faults(window, where, image);
    }

    // Pops the menu up at a fixed point and measures the contrast over each enabled, visible,
    // non-separator entry. A ratio below ContrastCheck::TextContrast is recorded with two
    // decimals, so 2.3456 prints as "2.35:1". Check-mark indicators are checked afterwards by
    // menuIndicatorFaults.
    void checkMenu(QMenu *menu, const QString &where)
    {
        QVERIFY(menu);
        QVERIFY(!menu->actions().isEmpty());
        menu->popup(QPoint(200, 200));
        QVERIFY(QTest::qWaitForWindowExposed(menu, ZUL_TRY_TIMEOUT));
        const QImage image = menu->grab().toImage();
        for (QAction *action : menu->actions()) {
            if (action->isSeparator() || !action->isEnabled() || !action->isVisible())
                continue;
            // The entry's rectangle is clipped to the grabbed image, so an entry reaching past the
            // menu's edge is measured only where it was painted.
            const double c = ContrastCheck::areaContrast(image, menu->actionGeometry(action) & image.rect());
            if (c < ContrastCheck::TextContrast)
                m_faults << QStringLiteral("%1: menu entry \"%2\" %3:1")
                                .arg(where, action->text())
                                .arg(c, 0, 'f', 2);
        }
        m_faults << ContrastCheck::menuIndicatorFaults(menu, where);
        // Hidden so the open menu does not cover the windows that later grabs capture.
        menu->hide();
    }

private slots:
    void initTestCase()
    {
        f.initLibrary();
        applySkinStyle(qApp);
    }
    void init()
    {
        f.resetState();
        m_faults.clear();
    }
    void cleanupTestCase() { f.cleanupLibrary(); }

    void mainWindowAndMenus()
    {
        CZULMainWidget window(nullptr, Qt::FramelessWindowHint, false);
        window.resize(1080, 720);
        window.show();
        checkWindow(&window, QStringLiteral("home"));
        // Every page as it opens; enough of them that some go to the hidden-tabs menu.
        QList<int> pages;
        // Two ranges of page numbers; the numbers between FunctionUserManager and FunctionBackup
        // are not opened here.
        for (int number = FunctionDeviceManager; number <= FunctionUserManager; ++number)
            pages << number;
        for (int number = FunctionBackup; number <= FunctionMap; ++number)
            pages << number;
        for (int number : std::as_const(pages)) {
            window.onSelectedFuction(number);
            checkWindow(&window, QStringLiteral("page %1").arg(number));
        }

        std::unique_ptr<QMenu> hidden(window.tabBar()->buildHiddenTabsMenu());
        checkMenu(hidden.get(), QStringLiteral("hidden tabs"));
        std::unique_ptr<QMenu> skins(window.tabBar()->buildSkinMenu());
        checkMenu(skins.get(), QStringLiteral("skins"));
        checkMenu(CFuncWidgetManager::Instance()->trayMenu(), QStringLiteral("tray"));

        auto *tip = qobject_cast<CDesktopInfoTipWidget *>(
            CFuncWidgetManager::Instance()->getFunctionWidget(FunctionAlarmTip));
        QVERIFY(tip);
        // The tip is checked once with nothing waiting and once with seven unprocessed items,
        // since its texts depend on the count.
        for (int waiting : {0, 7}) {
            tip->onUpdateUnprocessedInfoNum(waiting, waiting);
            tip->show();
            checkWindow(tip, QStringLiteral("alarm tip %1").arg(waiting));
        }
        QTest::mouseClick(tip, Qt::RightButton);
        checkMenu(tip->contextMenu(), QStringLiteral("alarm tip"));
        tip->hide();
        QVERIFY2(m_faults.isEmpty(), qPrintable(m_faults.join(QLatin1String("\n"))));
    }

    void dialogs()
    {
        CLoginDlg login;
        checkWindow(&login, QStringLiteral("login"));
        CAboutDialog about;
        checkWindow(&about, QStringLiteral("about"));
        CWizardDlg wizard;
        checkWindow(&wizard, QStringLiteral("wizard"));
        CWaitingWidget waiting(10, QStringLiteral("Searching for devices"));
        checkWindow(&waiting, QStringLiteral("waiting"));

        QWidget host;
        host.resize(640, 480);
        host.show();
        // A question box with no standard buttons and two added action buttons, parented to a
        // shown host window; it is made non-modal before checkWindow shows it.
        CMessageBox box(QMessageBox::Question, QStringLiteral("Prompt"), QStringLiteral("Delete the user?"),
                        QDialogButtonBox::NoButton, &host);
        box.addButton(QStringLiteral("Yes"), QDialogButtonBox::ActionRole);
        box.addButton(QStringLiteral("No"), QDialogButtonBox::ActionRole);
        box.setModal(false);
        checkWindow(&box, QStringLiteral("question"));
        QVERIFY2(m_faults.isEmpty(), qPrintable(m_faults.join(QLatin1String("\n"))));
    }

    // The check itself finds what it is there to find: a checked box without a tick, two
    // states alike, a box lost on its background, a faint icon; the skin's box passes.
    void findsPlantedFaults_data()
    {
        // Each row gives a style sheet for the host, an icon colour or none, and a piece of the
        // fault text expected; an empty fault means no fault may be found.
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QColor>("ink"); // an icon's colour; invalid: a check box
        QTest::addColumn<QString>("fault");
        const QString dark = QStringLiteral("#Host { background: #141B24; } ");
        // The widget's own sheet goes before the skin's whatever the selectors: no tick.
        const QString box =
            QStringLiteral("QCheckBox::indicator { width: 13px; height: 13px; border: 1px solid "
                           "#E6EBF2; background: #1A2330; image: none; } ");
        // The checked state fills the box with blue but draws no image, so no tick appears.
        QTest::newRow("solid blue, no tick")
            << dark + box + QStringLiteral("QCheckBox::indicator:checked { background: #2F8FEF; }")
            << QColor() << QStringLiteral("checked shows no mark");
        // The rule for the checked state is left out, so checked and unchecked draw alike.
        QTest::newRow("checked as unchecked")
            << dark + box << QColor() << QStringLiteral("checked looks like unchecked");
        // The box has no border and the same colour as the host, so an unchecked box cannot be
        // seen.
        QTest::newRow("box lost on light") << QStringLiteral(
            "#Host { background: #F2F4F7; } QCheckBox::indicator { border: none; background: "
            "#F2F4F7; }") << QColor() << QStringLiteral("unchecked shows no box");
        QTest::newRow("skin's box") << dark << QColor() << QString();
        const QString light =
            QStringLiteral("#Host { background: #FFFFFF; } QToolButton { background: #F5F5F5; "
                           "border: none; }");
        QTest::newRow("faint icon") << light << QColor(225, 232, 240) << QStringLiteral("icon: 0 %");
        QTest::newRow("dark icon") << light << QColor(32, 48, 64) << QString();
    }

    // Builds a host with the row's sheet. With an ink colour, the host holds a tool button whose
    // icon is a rectangle split by one vertical line, drawn in that colour on a transparent 30 x
    // 26 pixmap; without one, it holds a labelled check box. Only ContrastCheck runs on it.
    void findsPlantedFaults()
    {
        QFETCH(QString, sheet);
        QFETCH(QColor, ink);
        QFETCH(QString, fault);
        QWidget host;
        host.setObjectName(QStringLiteral("Host"));
        // A plain QWidget paints a style-sheet background only with this attribute; without it,
        // the #Host background would not be drawn and the contrast would be measured against the
        // default palette.
        host.setAttribute(Qt::WA_StyledBackground);
        host.setStyleSheet(sheet);
        auto *layout = new QVBoxLayout(&host);
        if (ink.isValid()) {
            QPixmap grid(30, 26);
            grid.fill(Qt::transparent);
            QPainter painter(&grid);
            painter.setPen(ink);
            painter.drawRect(4, 4, 21, 17);
            painter.drawLine(15, 4, 15, 21);
            painter.end();
            auto *button = new QToolButton;
            button->setIcon(grid);
            button->setIconSize(grid.size());
            button->setToolTip(QStringLiteral("4 Split"));
            layout->addWidget(button);
        } else {
            layout->addWidget(new QCheckBox(QStringLiteral("Remember Password")));
        }
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host, ZUL_TRY_TIMEOUT));
        const QString faults = ContrastCheck::check(&host, QStringLiteral("fixture")).join(QLatin1Char('\n'));
        // An expected fault needs only to appear somewhere in the joined findings; other findings
        // do not fail the row.
        if (fault.isEmpty())
            QVERIFY2(faults.isEmpty(), qPrintable(faults));
        else
            QVERIFY2(faults.contains(fault), qPrintable(faults));
    }

    // Each gallery page is checked, together with every visible top-level window it owns, such as
    // an open popup. The page is deleted at the end of its turn, and its child windows go with it
    // before the next page is built.
    void galleryWidgets()
    {
        for (const GalleryEntry &entry : galleryEntries()) {
            std::unique_ptr<QWidget> page(makeGalleryPage(entry));
            showGalleryPage(page.get(), entry);
            QList<QWidget *> windows{page.get()};
            for (QWidget *w : page->findChildren<QWidget *>())
                if (w->isWindow() && w->isVisible())
                    windows << w;
            for (QWidget *w : std::as_const(windows))
                checkWindow(w, QStringLiteral("gallery %1").arg(QString::fromLatin1(entry.name)));
        }
        QVERIFY2(m_faults.isEmpty(), qPrintable(m_faults.join(QLatin1String("\n"))));
    }
};

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
