#include "gallerypages.h"
#include "mainwindowfixture.h"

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

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cmath>

namespace {

constexpr double BodyTextContrast = 4.5;

// Relative luminance of a colour as WCAG 2 defines it.
double luminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a text as painted in area of image: its background is the most common
// colour there, its own colour the strongest pixel against it (smoothing only weakens the
// edges of the glyphs; the cores, even of a lone dot, carry the text's colour).
double textContrast(const QImage &image, const QRegion &area)
{
    QHash<QRgb, int> counts;
    for (const QRect &r : area) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ++counts[image.pixel(x, y) | 0xff000000];
    }
    if (counts.isEmpty())
        return 21.0;
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    double strongest = 1.0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        strongest = std::max(strongest, contrast(QColor(it.key()), QColor(background)));
    return strongest;
}

QString shownText(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->text().isEmpty())
            return QString();
        return Qt::mightBeRichText(label->text()) || label->textFormat() == Qt::RichText
                   ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                   : label->text();
    }
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (auto *box = qobject_cast<const QGroupBox *>(w))
        return box->title();
    if (auto *edit = qobject_cast<const QLineEdit *>(w))
        return edit->text();
    if (auto *combo = qobject_cast<const QComboBox *>(w))
        return combo->currentText();
    return QString();
}

} // namespace

// Every text the style sheet and the painted widgets colour, against its background:
// the main window, its menus and dialogs, and the gallery's widgets.
class TestContrast : public QObject
{
    Q_OBJECT

    MainWindowFixture f;
    QStringList m_faults;

    void checkWindow(QWidget *window, const QString &where)
    {
        if (!window->isVisible())
            window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QImage image = window->grab().toImage();
        QList<QWidget *> widgets{window};
        widgets += window->findChildren<QWidget *>();
        for (QWidget *w : std::as_const(widgets)) {
            if (w->window() != window || !w->isVisibleTo(window) || !w->isEnabled())
                continue;
            const QString text = shownText(w).trimmed();
            if (text.isEmpty())
                continue;
            QRegion area = QRect(w->mapTo(window, QPoint(0, 0)), w->size()) & image.rect();
            for (QWidget *child : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (child->isVisibleTo(window) && !child->isWindow())
                    area -= QRect(child->mapTo(window, QPoint(0, 0)), child->size());
            }
            const double c = textContrast(image, area);
            if (c < BodyTextContrast)
                m_faults << QStringLiteral("%1: %2 \"%3\" %4:1")
                                .arg(where, QString::fromLatin1(w->metaObject()->className()), text.left(40))
                                .arg(c, 0, 'f', 2);
        }
    }

    void checkMenu(QMenu *menu, const QString &where)
    {
        QVERIFY(menu);
        QVERIFY(!menu->actions().isEmpty());
        menu->popup(QPoint(200, 200));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QImage image = menu->grab().toImage();
        for (QAction *action : menu->actions()) {
            if (action->isSeparator() || !action->isEnabled() || !action->isVisible())
                continue;
            const double c = textContrast(image, menu->actionGeometry(action) & image.rect());
            if (c < BodyTextContrast)
                m_faults << QStringLiteral("%1: menu entry \"%2\" %3:1")
                                .arg(where, action->text())
                                .arg(c, 0, 'f', 2);
        }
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
        // Enough pages that some go to the hidden-tabs menu.
        for (int number = FunctionDeviceManager; number <= FunctionUserManager; ++number)
            window.onSelectedFuction(number);
        for (int number = FunctionBackup; number <= FunctionMap; ++number)
            window.onSelectedFuction(number);
        checkWindow(&window, QStringLiteral("pages"));

        std::unique_ptr<QMenu> hidden(window.tabBar()->buildHiddenTabsMenu());
        checkMenu(hidden.get(), QStringLiteral("hidden tabs"));
        std::unique_ptr<QMenu> skins(window.tabBar()->buildSkinMenu());
        checkMenu(skins.get(), QStringLiteral("skins"));
        checkMenu(CFuncWidgetManager::Instance()->trayMenu(), QStringLiteral("tray"));

        auto *tip = qobject_cast<CDesktopInfoTipWidget *>(
            CFuncWidgetManager::Instance()->getFunctionWidget(FunctionAlarmTip));
        QVERIFY(tip);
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
        CMessageBox box(QMessageBox::Question, QStringLiteral("Prompt"), QStringLiteral("Delete the user?"),
                        QDialogButtonBox::NoButton, &host);
        box.addButton(QStringLiteral("Yes"), QDialogButtonBox::ActionRole);
        box.addButton(QStringLiteral("No"), QDialogButtonBox::ActionRole);
        box.setModal(false);
        checkWindow(&box, QStringLiteral("question"));
        QVERIFY2(m_faults.isEmpty(), qPrintable(m_faults.join(QLatin1String("\n"))));
    }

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
