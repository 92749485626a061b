/*
 * Test hooks, driven by environment variables, let an outside test harness steer and watch the
 * program through a run log file. They answer message boxes and the login dialog on timers,
 * picture boxes and windows once the screen shows them, and play a ";"-separated command script
 * against the main window. A timer on the application object retries each script step until its
 * handler returns true or the step's wait runs out. Handlers are registered in a verb table and
 * looked up per command. The count of "start" lines in the run log picks which run's login, script
 * and exit code apply. A shared busy flag pauses the script while a storm runs, and a shared toast
 * list feeds waittoast.
 */
#include "ctesthooks.h"

#include "bridge/cglobaldata.h"
#include "bridge/cgloballogic.h"
#include "bridge/cmodelmanager.h"
#include "bridge/csqllogmanager.h"
#include "bridge/itemroles.h"
#include "bridge/recordhelpers.h"
#include "emap/cemapteststeps.h"
#include "mainwindow/cfuncwidgetmanager.h"
#include "mainwindow/clogindlg.h"
#include "mainwindow/cmaintabbar.h"
#include "mainwindow/cwaitingwidget.h"
#include "mainwindow/cwizarddlg.h"
#include "mainwindow/czulmainwidget.h"
#include "mainwindow/cteststeps.h"
#include "platform/cdrivelist.h"
#include "platform/cx11display.h"
#include "widgets/ccheckcombox.h"
#include "widgets/fancymessagebox.h"
#include "widgets/cmessagebox.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QAbstractScrollArea>
#include <QDir>
#include <QHash>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPropertyAnimation>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QStandardItemModel>
#include <QTabBar>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QWindow>

#include <pyxclient/PYXSim.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>

namespace {
// A waiting command is tried every StepPauseMs; it gives up after DefaultStepWaitSeconds,
// or after the seconds ZUL_TEST_STEP_SECONDS names (tests on a busy machine set more).
constexpr int StepPauseMs = 150;
// Used when ZUL_TEST_STEP_SECONDS is unset, not a number, zero or negative.
constexpr int DefaultStepWaitSeconds = 30;
// Upper bound on the seconds a step may wait, a day, which also keeps the millisecond product
// below in int range.
constexpr int MaxStepWaitSeconds = 24 * 3600;
constexpr int MillisecondsPerSecond = 1000;

// Turns the step wait into a number of timer ticks. With the default 30 s that is 30 * 1000 / 150
// = 200 tries, and with ZUL_TEST_STEP_SECONDS=90 it is 600.
int stepWaitTries()
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("ZUL_TEST_STEP_SECONDS", &ok);
    // The cap matters for the product: 86400 * 1000 = 86,400,000 still fits an int, which an
    // unbounded value from the environment might not.
    const int limit = ok && seconds > 0 ? std::min(seconds, MaxStepWaitSeconds) : DefaultStepWaitSeconds;
    return limit * MillisecondsPerSecond / StepPauseMs;
}
// PNG quality of the whole screen's pictures the test reads: little compression, saved fast.
constexpr int FastPng = 80;
// The toasts kept for waittoast, the oldest dropped beyond it.
constexpr qsizetype MostToastsKept = 256;

// The picture a window draws of itself, clear outside its mask: what the screen should
// show there (seen through where it is clear).
QImage ownPicture(QWidget *window)
{
    // ARGB32 keeps an alpha channel, so the cleared area outside the mask can be told apart later.
    // A ratio of 1 makes the painter below work in the image's own pixels, the same units as
    // image.rect().
    QImage image = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1);
    // An empty mask means the whole rectangle is shown, so nothing is cleared.
    if (const QRegion mask = window->mask(); !mask.isEmpty()) {
        QPainter painter(&image);
        // Clear mode with a clip of everything outside the mask makes the full-rect fill below
        // zero only those pixels. shownOnScreen then skips them because their alpha is below 255.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.setClipRegion(QRegion(image.rect()).subtracted(mask));
        painter.fillRect(image.rect(), Qt::transparent);
    }
    return image;
}

// Where the window lies on the screen: as the X server has it there, where Qt's idea may
// lag behind a window manager's moves.
QPoint serverPosition(const QWidget *window)
{
    // Qt's mapping is passed in as the starting value. The call's result is discarded, so whatever
    // position it leaves in place is used.
    QPoint position = window->mapToGlobal(QPoint(0, 0));
    (void)CX11Display::serverPosition(window->windowHandle(), &position);
    return position;
}

// Whether the screen seems to show the window as it draws itself: each of its own opaque
// pixels on the screen, give or take a blend at its opacity times strength (below 1 where
// a window manager fades it), leaving out those under the program's windows that stay on
// top of it. The screen's picture under the window goes to screen. (Only a wait: the test
// checks the screen itself.)
bool shownOnScreen(QWidget *window, const QImage &own, QPixmap *screen, qreal strength = 1.0)
{
    // The grab is of the root window (id 0) over the window's area, so it holds whatever the
    // screen shows there, other windows included.
    const QRect area(serverPosition(window), window->size());
    *screen = window->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    // Off X11 the screen is the program's own drawing.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    // RGB32 drops the screen picture's alpha; only colour is compared.
    const QImage seen = screen->toImage().convertToFormat(QImage::Format_RGB32);
    // The screen's geometry moved into window-local coordinates, clipped to the picture, limits
    // the comparison to pixels actually on this screen. For a window at x = -50 the translated
    // geometry starts at 50, so columns 0 to 49 are never compared.
    const QRect onScreen = window->screen()->geometry().translated(-area.topLeft()).intersected(own.rect());
    // The program's other visible stay-on-top windows, in window-local coordinates, cover parts of
    // this window. They are only collected when this window is not itself on top.
    QList<QRect> above;
    for (const QWidget *top : QApplication::topLevelWidgets()) {
        if (top != window && top->isVisible() && (top->windowFlags() & Qt::WindowStaysOnTopHint)
            && !(window->windowFlags() & Qt::WindowStaysOnTopHint))
            above << QRect(serverPosition(top) - area.topLeft(), top->size());
    }
    // Slack grows as the window becomes less opaque. At opacity 1 a channel may be off by 8. At
    // opacity 0.5 (or full opacity with strength 0.5) it may be off by 8 + int(0.5 * 255) = 135.
    const qreal opacity = window->windowOpacity() * strength;
    const int slack = 8 + int((1.0 - opacity) * 255);
    // opaque counts the pixels compared; differ counts those that are too far off.
    int opaque = 0;
    int differ = 0;
    for (int y = onScreen.top(); y <= onScreen.bottom(); ++y) {
        for (int x = onScreen.left(); x <= onScreen.right(); ++x) {
            const QRgb o = own.pixel(x, y);
            // A pixel is skipped when the window draws it partly transparent, when it lies outside
            // the screen's picture, or when an on-top window covers it.
            if (qAlpha(o) < 255 || !seen.valid(x, y)
                || std::any_of(above.cbegin(), above.cend(),
                               [x, y](const QRect &r) { return r.contains(x, y); }))
                continue;
            const QRgb p = seen.pixel(x, y);
            ++opaque;
            // A pixel differs when its worst colour channel is off by more than the slack.
            differ += std::max({std::abs(qRed(o) - qRed(p)), std::abs(qGreen(o) - qGreen(p)),
                                std::abs(qBlue(o) - qBlue(p))})
                              > slack
                          ? 1
                          : 0;
        }
    }
    // Up to 0.5 % of compared pixels may differ. With 10,000 compared, 50 may be off and 51 fail.
    // When nothing was compared (0 <= 0) the window counts as shown.
    return differ * 200 <= opaque;
}
} // namespace

// An unset ZUL_TEST_RUN_LOG leaves the path empty, which turns log and startsSoFar into no-ops.
// ZUL_TEST_DRIVES, split at commas with empty entries dropped, becomes the drive list CDriveList
// reports.
CTestHooks::CTestHooks()
    : m_runLog(qEnvironmentVariable("ZUL_TEST_RUN_LOG"))
{
    const QString drives = qEnvironmentVariable("ZUL_TEST_DRIVES");
    if (!drives.isEmpty())
        CDriveList::setTestDrives(drives.split(QLatin1Char(','), Qt::SkipEmptyParts));
}

// The file is opened for append on every line, and the QFile closes when it leaves scope. Each
// line is therefore written out before the next event, not held in a buffer.
void CTestHooks::log(const QString &line) const
{
    if (m_runLog.isEmpty())
        return;
    QFile f(m_runLog);
    if (f.open(QIODevice::Append | QIODevice::Text))
        f.write((line + QLatin1Char('\n')).toUtf8());
}

// Counts lines of the run log that begin with "start". A missing path or an unreadable file gives
// 0.
int CTestHooks::startsSoFar() const
{
    QFile f(m_runLog);
    if (m_runLog.isEmpty() || !f.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    int n = 0;
    while (!f.atEnd())
        n += f.readLine().startsWith("start") ? 1 : 0;
    return n;
}

// Picks the exit code for the current run from ZUL_TEST_EXIT_CODES. With "0,3" and two "start"
// lines, run index 1 yields 3. A third start is out of range and yields -1, and an entry that is
// not a number also yields -1.
int CTestHooks::scriptedExitCode() const
{
    const QStringList codes =
        qEnvironmentVariable("ZUL_TEST_EXIT_CODES").split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Before any "start" line the index is -1, so no scripted code applies.
    const int run = startsSoFar() - 1;
    if (run < 0 || run >= codes.size())
        return -1;
    bool ok = false;
    const int code = codes.at(run).trimmed().toInt(&ok);
    return ok ? code : -1;
}

namespace {
// How many ticks a shown box has been exposed; -1 once it was logged and pictured.
const char *const kExposedTicks = "zulTestExposedTicks";
// When a box was first seen shown, on the clock of the answering hook.
const char *const kSeenAt = "zulTestSeenAt";
} // namespace

// The file the program reads as its lock table: /proc/locks unless ZUL_TEST_LOCKS_FILE names
// another.
QString CTestHooks::locksTable()
{
    const QString hooked = qEnvironmentVariable("ZUL_TEST_LOCKS_FILE");
    return hooked.isEmpty() ? QStringLiteral("/proc/locks") : hooked;
}

// Every 20 ms, clicks the first button of each visible top-level widget whose object name is
// "CMessageBox", and logs its text and button count first. It does nothing unless
// ZUL_TEST_ANSWER_BOXES is set.
void CTestHooks::answerBoxesWithFirstButton() const
{
    if (!qEnvironmentVariableIsSet("ZUL_TEST_ANSWER_BOXES"))
        return;
    // With ZUL_TEST_SHOW_BOXES too, a box is answered once it was shown and pictured; a
    // number above 1 is how many milliseconds a box stays shown before its answer.
    const bool afterShown = !qEnvironmentVariable("ZUL_TEST_SHOW_BOXES").isEmpty();
    // A set but non-numeric or negative value gives 0, meaning the box is answered on the first
    // tick it qualifies.
    const int stayMs = qMax(0, qEnvironmentVariableIntValue("ZUL_TEST_ANSWER_BOXES"));
    // Shared so every tick of the lambda reads the same clock started here.
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    // Parented to the application and never stopped, so it polls for the program's whole life.
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [this, afterShown, stayMs, clock] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() != QLatin1String("CMessageBox") || !w->isVisible())
                continue;
            // With showBoxes running, a box is only answered after showBoxes has set its tick
            // count to -1. Before that the property reads 0 (unset) or a positive count.
            if (afterShown && w->property(kExposedTicks).toInt() >= 0)
                continue;
            // Stamps the time a box was first seen, once per box.
            if (!w->property(kSeenAt).isValid())
                w->setProperty(kSeenAt, clock->elapsed());
            // A hold of 0 or 1 answers at once. With 500, a box first seen at 1200 ms is answered
            // on the first tick at or after 1700 ms.
            if (stayMs > 1 && clock->elapsed() - w->property(kSeenAt).toLongLong() < stayMs)
                continue;
            const QList<QAbstractButton *> buttons = w->findChildren<QAbstractButton *>();
            // A box with no buttons yet is left for a later tick.
            if (buttons.isEmpty())
                continue;
            if (auto *label = w->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
                log(QStringLiteral("box ") + label->text());
            log(QStringLiteral("buttons %1").arg(buttons.size()));
            // The first button in findChildren order is the one clicked.
            buttons.first()->click();
        }
    });
    timer->start(20);
}

// Every 20 ms, for each exposed CMessageBox not yet handled, waits until the screen shows it. It
// then saves three pictures into the folder ZUL_TEST_SHOW_BOXES names: the screen's area, the
// box's own picture and the whole screen. It also logs the box's window id, kind, text, panel and
// button rectangles.
void CTestHooks::showBoxes() const
{
    const QString folder = qEnvironmentVariable("ZUL_TEST_SHOW_BOXES");
    if (folder.isEmpty())
        return;
    // Shared sequence number, so files are named box<pid>-1.png, box<pid>-2.png and so on across
    // all boxes.
    auto shown = std::make_shared<int>(0);
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [this, folder, shown] {
        // A box counts as on the screen once it has been exposed for a few ticks and the
        // screen shows it (a compositing manager puts it there a moment later), or 3 s on.
        constexpr int ExposedTicks = 3;
        // At 20 ms a tick, 3 exposed ticks are 60 ms and 150 screen ticks are the 3 s after which
        // a box is pictured even if the screen never matched.
        constexpr int ScreenTicks = 150;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<CMessageBox *>(w);
            // A box counts only while its native window is exposed; ticks do not advance before
            // that.
            if (!box || !box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed())
                continue;
            const int ticks = box->property(kExposedTicks).toInt();
            // -1 marks a box already pictured, which also releases it to
            // answerBoxesWithFirstButton.
            if (ticks < 0)
                continue;
            if (ticks < ExposedTicks) {
                box->setProperty(kExposedTicks, ticks + 1);
                continue;
            }
            const QImage own = ownPicture(box);
            QPixmap picture;
            // Waits while the screen does not yet match, up to tick 153. After that the box is
            // pictured anyway, so one that never appears on screen does not stall the run.
            if (!shownOnScreen(box, own, &picture) && ticks < ExposedTicks + ScreenTicks) {
                box->setProperty(kExposedTicks, ticks + 1);
                continue;
            }
            // Marked done before the saves, so later ticks skip it even if saving fails.
            box->setProperty(kExposedTicks, -1);
            // Qt's idea of where the box is, logged beside the shot so it can be checked against
            // the screen picture.
            const QRect area(box->mapToGlobal(QPoint(0, 0)), box->size());
            // The PID in the name keeps runs of several processes apart in one folder.
            const QString file = QDir(folder).filePath(
                QStringLiteral("box%1-%2.png").arg(QCoreApplication::applicationPid()).arg(++*shown));
            // Beside the screen's pixels (what an operator sees there, whatever is on top),
            // the box's own picture.
            (void)own.save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-own.png")), "PNG");
            auto rectText = [](const QRect &r) {
                return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
            };
            // Its kind, as its icon shows it.
            static const QHash<QMessageBox::Icon, QString> kinds{
                {QMessageBox::NoIcon, QStringLiteral("none")},
                {QMessageBox::Information, QStringLiteral("information")},
                {QMessageBox::Warning, QStringLiteral("warning")},
                {QMessageBox::Critical, QStringLiteral("critical")},
                {QMessageBox::Question, QStringLiteral("question")},
            };
            // An icon value missing from the table logs an empty kind.
            log(QStringLiteral("box window %1 %2").arg(box->winId()).arg(kinds.value(box->icon())));
            if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
                log(QStringLiteral("box ") + label->text());
            // The framed panel inside the box shares the box's object name; its rectangle is
            // logged in global coordinates.
            if (QWidget *panel = box->findChild<QFrame *>(QStringLiteral("CMessageBox")))
                log(QStringLiteral("box panel ")
                    + rectText(QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size())));
            for (QAbstractButton *button : box->findChildren<QAbstractButton *>())
                log(QStringLiteral("box button %1 at %2")
                        .arg(button->text(),
                             rectText(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()))));
            // And the whole screen, to find the box where the X server has it.
            (void)box->screen()->grabWindow(0).save(
                QString(file).replace(QStringLiteral(".png"), QStringLiteral("-screen.png")), "PNG", FastPng);
            // picture is the screen area shownOnScreen grabbed on the deciding tick, not a new
            // grab.
            log(QStringLiteral("box shot %1 %2 at %3")
                    .arg(picture.save(file, "PNG") ? QStringLiteral("saved") : QStringLiteral("failed"), file,
                         rectText(area)));
        }
    });
    timer->start(20);
}

// Fills in and accepts the login dialog, or cancels it, as ZUL_TEST_LOGIN describes. Each run's
// entry is USER:PASSWORD:CHECK:DELAYMS.
void CTestHooks::answerLogin(CLoginDlg *dialog) const
{
    if (!qEnvironmentVariableIsSet("ZUL_TEST_LOGIN"))
        return;
    // One login a run; the last one serves every later run.
    const QStringList runs = qEnvironmentVariable("ZUL_TEST_LOGIN").split(QLatin1Char(','));
    // With ZUL_TEST_LOGIN="a:b,-" the first run logs in as a with password b, and the second and
    // later runs cancel. Before any "start" line the bound gives index 0.
    const QStringList parts =
        runs.value(qBound(0, startsSoFar() - 1, int(runs.size()) - 1)).split(QLatin1Char(':'));
    auto *timer = new QTimer(dialog);
    // The timer is the dialog's child and the lambda's context is the dialog, so both end when the
    // dialog is destroyed.
    QObject::connect(timer, &QTimer::timeout, dialog, [dialog, parts, timer] {
        if (!dialog->isVisible())
            return;
        // Stopped on the first tick the dialog is visible, so the dialog is answered only once.
        timer->stop();
        // A user field of "-" cancels instead of logging in.
        if (parts.value(0) == QLatin1String("-")) {
            dialog->onCancel();
            return;
        }
        // As an operator types: the dialog stays open that long first.
        QTimer::singleShot(parts.value(3).toInt(), dialog, [dialog, parts] {
            dialog->findChild<QLineEdit *>(QStringLiteral("UserName"))->setText(parts.value(0));
            dialog->findChild<QLineEdit *>(QStringLiteral("Password"))->setText(parts.value(1));
            // A non-empty third field sets the dialog's first check box: "1" checks it, anything
            // else clears it.
            if (parts.size() > 2 && !parts.at(2).isEmpty())
                dialog->findChild<QCheckBox *>()->setChecked(parts.at(2) == QLatin1String("1"));
            dialog->onAccept();
        });
    });
    timer->start(20);
}

// Plays this run's script from ZUL_TEST_SCRIPT, one command per tick, retrying a command until its
// handler succeeds or its wait runs out.
void CTestHooks::runScript(CZULMainWidget *window) const
{
    // One script a run, "|"-separated; the last one serves every later run.
    const QStringList runs = qEnvironmentVariable("ZUL_TEST_SCRIPT").split(QLatin1Char('|'));
    // With "open 3;shot a.png|close", the first run opens page 3 and saves a.png, and the second
    // and later runs close. An unset variable splits to one empty string, leaving no commands.
    const QStringList commands = runs.value(qBound(0, startsSoFar() - 1, int(runs.size()) - 1))
                                     .split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (commands.isEmpty())
        return;
    // The verb table must be filled before the first command is looked up.
    registerSteps();
    auto pending = std::make_shared<QStringList>(commands);
    auto tries = std::make_shared<int>(0);
    const int waitTries = stepWaitTries();
    // A QPointer goes null when the main window is destroyed, which stops the timer on its next
    // tick.
    QPointer<CZULMainWidget> target(window);
    auto *timer = new QTimer(qApp);
    // A short pause between steps lets each page paint before the next step.
    timer->setInterval(StepPauseMs);
    QObject::connect(timer, &QTimer::timeout, [this, pending, tries, waitTries, target, timer] {
        // The timer is stopped but stays alive as a child of the application.
        if (!target || pending->isEmpty()) {
            timer->stop();
            return;
        }
        // Ticks while the window is not exposed, or while a storm holds the busy flag, neither use
        // up a try.
        if (!target->windowHandle() || !target->windowHandle()->isExposed() || m_busy->load())
            return;
        // A question or a waiting dialog that a step opened is answered first; steps act
        // inside any other modal dialog.
        if (QWidget *modal = QApplication::activeModalWidget();
            qobject_cast<CMessageBox *>(modal) || qobject_cast<CWaitingWidget *>(modal))
            return;
        const QString command = pending->first().trimmed();
        // Only the first try of a command is logged, not every retry.
        if (*tries == 0)
            log(QStringLiteral("script ") + command);
        // A command advances when its handler returns true or when it reaches the try limit, which
        // logs "timeout". At the default that limit is 200 tries of 150 ms, 30 s.
        if (runCommand(target, command) || ++*tries >= waitTries) {
            if (*tries >= waitTries)
                log(QStringLiteral("timeout ") + command);
            pending->removeFirst();
            *tries = 0;
        }
    });
    timer->start();
}

// Polls the toast every 20 ms and logs its text whenever it changes to a non-empty value. Because
// a hidden toast resets the last text to empty, the same text shown again is logged again.
void CTestHooks::logToasts() const
{
    // Every toast shown from now on.
    auto *toasts = new QTimer(qApp);
    auto lastToast = std::make_shared<QString>();
    QObject::connect(toasts, &QTimer::timeout, [this, lastToast] {
        FancyMessageBox *toast = FancyMessageBox::Instance();
        const QString text = toast && toast->isVisible() ? toast->text() : QString();
        if (text != *lastToast && !text.isEmpty())
            log(QStringLiteral("toast ") + text);
        *lastToast = text;
    });
    toasts->start(20);
}

// Keeps the texts the toast's shown signal reports, for waittoast, but only when a script is set
// and the toast exists. Beyond 256 texts the oldest is dropped.
void CTestHooks::recordToasts() const
{
    FancyMessageBox *toast = FancyMessageBox::Instance();
    if (!toast || qEnvironmentVariable("ZUL_TEST_SCRIPT").isEmpty())
        return;
    QObject::connect(toast, &FancyMessageBox::shown, toast, [shown = m_toastsShown](const QString &text) {
        shown->append(text);
        if (shown->size() > MostToastsKept)
            shown->removeFirst();
    });
}

namespace {

// The visible widgets of type T named by a target ("name" or "name#k"): object name or
// text; inside the modal dialog while one runs.
template <typename T>
T *findTarget(const QString &targetText, const std::function<QString(T *)> &text = {})
{
    // "Save#1" names the second visible match for "Save". If the text after the last "#" is not a
    // number, or "#" comes first, the whole text is the name.
    QString name = targetText;
    int index = 0;
    const int hash = targetText.lastIndexOf(QLatin1Char('#'));
    if (hash > 0) {
        bool ok = false;
        const int k = targetText.mid(hash + 1).toInt(&ok);
        if (ok) {
            name = targetText.left(hash);
            index = k;
        }
    }
    QList<QWidget *> roots;
    // While a modal dialog runs, only its widgets are searched.
    if (QWidget *modal = QApplication::activeModalWidget())
        roots << modal;
    else
        roots = QApplication::topLevelWidgets();
    // Each widget is counted at most once toward the index.
    QSet<T *> seen;
    for (QWidget *root : std::as_const(roots)) {
        QList<T *> candidates = root->findChildren<T *>();
        // The root itself may be the target, so it is tried before its children.
        if (auto *self = qobject_cast<T *>(root))
            candidates.prepend(self);
        for (T *w : std::as_const(candidates)) {
            if (seen.contains(w) || !w->isVisible())
                continue;
            seen.insert(w);
            if (w->objectName() == name || (text && text(w) == name)) {
                // index counts down over the matches in search order; the match that reaches 0 is
                // returned.
                if (index-- == 0)
                    return w;
            }
        }
    }
    return nullptr;
}

QString buttonText(QAbstractButton *b)
{
    return b->text();
}

// Types text into a line edit as key presses.
void typeInto(QLineEdit *edit, const QString &text)
{
    // Select-all then Backspace empties the edit. Each character then goes in as a key press with
    // key code 0 and that text; no key releases are sent.
    edit->setFocus();
    edit->selectAll();
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &erase);
    for (const QChar c : text) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &key);
    }
}

// Walks the bridge's device list and returns the id of the first device with connState above 0
// whose name matches, or of any online device when no name is given. It returns 0 when none
// qualifies.
long firstOnlineDevice(const QString &name = QString())
{
    PYX_DeviceInfo device;
    CGlobalLogic *bridge = CGlobalLogic::Instance();
    for (int more = bridge->getFirstDevice(&device, 1); more != 0; more = bridge->getNextDevice(&device, 1)) {
        if (device.connState > 0 && (name.isEmpty() || QString::fromLocal8Bit(device.name) == name))
            return device.deviceId;
    }
    return 0;
}

// Channel nodes (third level: group, device, channel) in a device tree.
int channelNodes(const QStandardItemModel *tree)
{
    // Counts the children of every second-level item. A null tree, group or device row contributes
    // 0.
    int count = 0;
    for (int g = 0; tree && g < tree->rowCount(); ++g) {
        const QStandardItem *group = tree->item(g);
        for (int d = 0; group && d < group->rowCount(); ++d)
            count += group->child(d) ? group->child(d)->rowCount() : 0;
    }
    return count;
}

// The first index below parent whose display text is text.
QModelIndex findItem(const QAbstractItemModel *model, const QString &text, const QModelIndex &parent = {})
{
    // Depth-first over column 0: an item's own text is checked before its children, and earlier
    // rows win.
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (index.data().toString() == text)
            return index;
        const QModelIndex below = findItem(model, text, index);
        if (below.isValid())
            return below;
    }
    return {};
}

// Double-clicks the row of a visible item view that shows text, as the mouse would.
// Press, release, double-click and release at the centre of an item, as a mouse does.
void doubleClickIndex(QAbstractItemView *view, const QModelIndex &index)
{
    // Scrolled first, so the item's visual rect lies within the viewport. Releases carry no
    // pressed buttons, while press and double-click carry the left button.
    view->scrollTo(index);
    const QPointF at = view->visualRect(index).center();
    QWidget *viewport = view->viewport();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &event);
    }
}

// Double-clicks the first item whose text matches in the first visible item view with a model,
// searching the modal dialog alone while one runs. Returns false, so the step is retried, while no
// view has such an item.
bool doubleClickItem(const QString &text)
{
    QList<QWidget *> roots;
    if (QWidget *modal = QApplication::activeModalWidget())
        roots << modal;
    else
        roots = QApplication::topLevelWidgets();
    for (QWidget *root : std::as_const(roots)) {
        for (QAbstractItemView *view : root->findChildren<QAbstractItemView *>()) {
            if (!view->isVisible() || !view->model())
                continue;
            const QModelIndex index = findItem(view->model(), text);
            if (!index.isValid())
                continue;
            // Ancestors are expanded only in tree views, so a nested item has a visible row to
            // click.
            for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
                if (auto *tree = qobject_cast<QTreeView *>(view))
                    tree->expand(up);
            doubleClickIndex(view, index);
            return true;
        }
    }
    return false;
}

// The lines of the library's journal that contain text.
int journalLines(const QString &text)
{
    // Each journal line is read into 512 bytes. The length is clamped to 0..511, so a negative
    // return counts as empty and longer lines are compared by their first 511 bytes.
    int found = 0;
    char buffer[512];
    for (int i = 0; i < PYXSim_JournalCount(); ++i) {
        const int n = PYXSim_JournalGet(i, buffer, sizeof buffer);
        if (QString::fromUtf8(buffer, qBound(0, n, int(sizeof buffer) - 1)).contains(text))
            ++found;
    }
    return found;
}

// Relies on runCommand filling call.window from a CZULMainWidget.
CZULMainWidget *mainWindowOf(const TestStepCall &call)
{
    return static_cast<CZULMainWidget *>(call.window);
}

// "shot FILE" (the main window) or "screen FILE" (the whole screen).
bool savePicture(const TestStepCall &call, bool whole)
{
    // On X11 the grab comes from the screen, by the window's id or by the root (0) for the whole
    // screen. Elsewhere, or if that grab is empty, the window's own drawing is used. It always
    // returns true, so the step never waits.
    QWidget *window = call.window;
    QPixmap picture;
    if (QGuiApplication::platformName() == QLatin1String("xcb") && window->screen())
        picture = window->screen()->grabWindow(whole ? 0 : window->winId());
    if (picture.isNull())
        picture = window->grab();
    call.log(QStringLiteral("shot %1").arg(picture.save(call.argument, "PNG") ? QStringLiteral("saved")
                                                                              : QStringLiteral("failed")));
    return true;
}

// "window CLASS STRENGTH FILE": waits until a window of that class is on the screen (at that
// strength), then saves its own picture and, beside it, the whole screen's.
bool saveWindowPicture(const TestStepCall &call)
{
    // State lives in properties on the window itself, so it survives between tries of the same
    // step. The first try only marks the window, later tries compare it with the screen, and up to
    // 20 failed comparisons (about 3 s at 150 ms a try) are allowed before it is pictured anyway.
    static const char *const Exposed = "zulTestExposed";
    static const char *const Tries = "zulTestScreenTries";
    constexpr int ScreenTries = 20;
    const QByteArray className = call.word(0).toLatin1();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || !w->inherits(className.constData()) || !w->windowHandle()
            || !w->windowHandle()->isExposed())
            continue;
        // Exposed one step ago: painted by now, and on the screen once it shows there (a
        // compositing manager puts it there a moment later), or 3 s on.
        if (!w->property(Exposed).toBool()) {
            w->setProperty(Exposed, true);
            return false;
        }
        const QImage own = ownPicture(w);
        QPixmap screen;
        const int tries = w->property(Tries).toInt();
        // A strength that is not a number reads as 0, which makes the slack 8 + 255, so any screen
        // matches.
        if (!shownOnScreen(w, own, &screen, call.word(1).toDouble()) && tries < ScreenTries) {
            w->setProperty(Tries, tries + 1);
            return false;
        }
        // Reset after saving, so a later window step on the same window waits afresh.
        w->setProperty(Exposed, false);
        w->setProperty(Tries, 0);
        const QRect area(w->mapToGlobal(QPoint(0, 0)), w->size());
        const QString file = call.words(2);
        // saved is true only if both the own picture and the whole-screen picture were written.
        const bool saved =
            own.save(file, "PNG")
            && w->screen()->grabWindow(0).save(
                QString(file).replace(QStringLiteral(".png"), QStringLiteral("-screen.png")), "PNG", FastPng);
        call.log(QStringLiteral("window %1 %2 %3 %4 %5 %6 %7 %8")
                     .arg(call.word(0))
                     .arg(area.x())
                     .arg(area.y())
                     .arg(area.width())
                     .arg(area.height())
                     .arg(w->windowOpacity())
                     .arg(saved ? QStringLiteral("saved") : QStringLiteral("failed"))
                     .arg(w->winId()));
        return true;
    }
    return false;
}

// "choose NAME DATA|TEXT" and "check NAME 0|1" act on combo boxes and check boxes alike.
bool chooseOrCheck(const TestStepCall &call)
{
    // Every combo box and check box with that object name under every top-level widget is set. A
    // combo takes the entry whose data matches, then the one whose text matches. If neither
    // matches, the index becomes -1.
    const QString name = call.word(0);
    const QString choice = call.words(1);
    for (QWidget *top : QApplication::topLevelWidgets()) {
        for (QComboBox *combo : top->findChildren<QComboBox *>(name)) {
            const int data = combo->findData(choice);
            combo->setCurrentIndex(data >= 0 ? data : combo->findText(choice));
        }
        for (QCheckBox *box : top->findChildren<QCheckBox *>(name))
            box->setChecked(choice == QLatin1String("1"));
    }
    return true;
}

// Rows of the added-device list that show a connection.
int connectedDevices()
{
    // A row counts as connected when column 0's StatusRole is above 0.
    const QStandardItemModel *list = CModelManager::Instance()->getModel(DeviceList);
    int connected = 0;
    for (int row = 0; row < list->rowCount(); ++row)
        connected += list->item(row, 0) && list->item(row, 0)->data(StatusRole).toInt() > 0 ? 1 : 0;
    return connected;
}

} // namespace

// Fills the verb table the script uses. Each handler returns true when its step is done and false
// to be retried on the next tick.
void CTestHooks::registerSteps() const
{
    CTestSteps::add({
        {QStringLiteral("open"),
         QStringLiteral("open NUMBER: opens that page through the window's entry point"),
         [](const TestStepCall &c) {
             // A non-numeric argument opens page 0.
             mainWindowOf(c)->onSelectedFuction(c.argument.toInt());
             return true;
         }},
        {QStringLiteral("shown"),
         QStringLiteral("shown NUMBER: logs \"page NUMBER shown\" or \"page NUMBER not shown\""),
         [](const TestStepCall &c) {
             const int number = c.argument.toInt();
             // A page that was never built reads as null and logs "not shown".
             QWidget *page = CFuncWidgetManager::Instance()->builtPage(number);
             c.log(
                 QStringLiteral("page %1 %2")
                     .arg(number)
                     .arg(page && page->isVisible() ? QStringLiteral("shown") : QStringLiteral("not shown")));
             return true;
         }},
        {QStringLiteral("skin"), QStringLiteral("skin NAME: chooses that skin as the skin menu does"),
         [](const TestStepCall &c) {
             mainWindowOf(c)->tabBar()->onSelectSkin(c.argument);
             return true;
         }},
        {QStringLiteral("wizard"),
         QStringLiteral("wizard: the first-start wizard adds automatically and is not shown again"),
         [](const TestStepCall &) {
             // Returns true even when no wizard is visible. Next is clicked through the event
             // loop, after the step has returned.
             for (QWidget *w : QApplication::topLevelWidgets()) {
                 auto *wizard = qobject_cast<CWizardDlg *>(w);
                 if (!wizard || !wizard->isVisible())
                     continue;
                 wizard->radioButtonAutoAdd->setChecked(true);
                 wizard->checkBoxDontShow->setChecked(true);
                 QMetaObject::invokeMethod(wizard->toolButtonNext, &QAbstractButton::click,
                                           Qt::QueuedConnection);
             }
             return true;
         }},
        {QStringLiteral("shot"),
         QStringLiteral("shot FILE: saves a picture of the main window; logs \"shot saved|failed\""),
         [](const TestStepCall &c) { return savePicture(c, false); }},
        {QStringLiteral("screen"),
         QStringLiteral("screen FILE: saves a picture of the whole screen, dialogs included; logs \"shot "
                        "saved|failed\""),
         [](const TestStepCall &c) { return savePicture(c, true); }},
        {QStringLiteral("window"),
         QStringLiteral(
             "window CLASS STRENGTH FILE: waits until a window of that class is on the screen "
             "(at that strength, 0 to 1, of its opacity: below 1 where a window manager fades it), "
             "saves the picture it draws of itself (clear outside its mask) and the whole "
             "screen's as FILE-screen.png; logs \"window CLASS X Y WIDTH HEIGHT OPACITY "
             "saved|failed WINDOW-ID\" (where the program believes it is, and its X window)"),
         [](const TestStepCall &c) { return saveWindowPicture(c); }},
        {QStringLiteral("max"),
         QStringLiteral("max: maximises the main window or gives it back its normal size, as its maximise "
                        "button does (which a window in the window manager's frame does not show)"),
         [](const TestStepCall &c) {
             mainWindowOf(c)->tabBar()->onMaxNormal(true);
             return true;
         }},
        {QStringLiteral("close"), QStringLiteral("close: closes the main window as its close button does"),
         [](const TestStepCall &c) {
             c.window->close();
             return true;
         }},
        {QStringLiteral("toasts"),
         QStringLiteral("toasts: from now on every toast goes to the run log as \"toast TEXT\""),
         [this](const TestStepCall &) {
             logToasts();
             return true;
         }},
        {QStringLiteral("say"),
         QStringLiteral("say STRENGTH TEXT: shows the text in the toast and holds its fade in at that "
                        "strength (0 to 1) until \"hush\""),
         [](const TestStepCall &c) {
             // With a fade of 1000 ms and strength 0.5, the fade is held at 1000 * 2 / 5 * 0.5 =
             // 200 ms. The first product is integer arithmetic before the strength scales it.
             const double strength = qBound(0.0, c.word(0).toDouble(), 1.0);
             FancyMessageBox::showMessage(c.words(1));
             // The fade rises to full strength in its first two fifths.
             if (auto *fade = FancyMessageBox::Instance()->findChild<QPropertyAnimation *>()) {
                 fade->setCurrentTime(int(fade->duration() * 2 / 5 * strength));
                 fade->pause();
             }
             return true;
         }},
        {QStringLiteral("compositing"),
         QStringLiteral("compositing: logs \"compositing yes|no\", whether the program finds a "
                        "compositing manager blending the screen"),
         [](const TestStepCall &c) {
             c.log(QStringLiteral("compositing ")
                   + (CX11Display::compositing() ? QStringLiteral("yes") : QStringLiteral("no")));
             return true;
         }},
        {QStringLiteral("hush"), QStringLiteral("hush: lets the toast fade out"),
         [](const TestStepCall &) {
             // Without a fade animation found, hush does nothing and still succeeds.
             if (auto *fade = FancyMessageBox::Instance()->findChild<QPropertyAnimation *>())
                 fade->resume();
             return true;
         }},
        {QStringLiteral("toast"), QStringLiteral("toast: logs \"toast TEXT\" of the toast shown"),
         [](const TestStepCall &c) {
             c.log(QStringLiteral("toast ") + FancyMessageBox::Instance()->text());
             return true;
         }},
        {QStringLiteral("click"), QStringLiteral("click TARGET: clicks that button, check box or tab"),
         [](const TestStepCall &c) {
             // A button is found by object name or text. Failing that, a visible tab of that text
             // in the main window is selected, and otherwise the step is retried.
             if (auto *button = findTarget<QAbstractButton>(c.argument, buttonText)) {
                 // After this step has returned: a click that runs a modal dialog must not
                 // hold up the next steps, which act inside it.
                 QTimer::singleShot(0, button, &QAbstractButton::click);
                 return true;
             }
             for (QTabBar *bar : c.window->findChildren<QTabBar *>()) {
                 for (int i = 0; bar->isVisible() && i < bar->count(); ++i) {
                     if (bar->tabText(i) == c.argument) {
                         bar->setCurrentIndex(i);
                         return true;
                     }
                 }
             }
             return false;
         }},
        {QStringLiteral("type"),
         QStringLiteral("type TARGET=TEXT: clears that line edit and types the text as keys"),
         [](const TestStepCall &c) {
             // The target and text are the two sides of TARGET=TEXT. A missing edit makes the step
             // wait.
             auto *edit = findTarget<QLineEdit>(c.target);
             if (edit)
                 typeInto(edit, c.value);
             return edit != nullptr;
         }},
        {QStringLiteral("date"),
         QStringLiteral("date TARGET=yyyy-MM-dd hh:mm:ss: sets that date and time edit"),
         [](const TestStepCall &c) {
             auto *edit = findTarget<QDateTimeEdit>(c.target);
             // The value must match the yyyy-MM-dd hh:mm:ss form exactly to parse.
             if (edit)
                 edit->setDateTime(QDateTime::fromString(c.value, QStringLiteral("yyyy-MM-dd hh:mm:ss")));
             return edit != nullptr;
         }},
        {QStringLiteral("checkrow"),
         QStringLiteral("checkrow TARGET ROW 0|1: sets the check box of that table row"),
         [](const TestStepCall &c) {
             // Works only on views backed by a QStandardItemModel. An out-of-range row gives no
             // item, so the step is retried.
             auto *view = findTarget<QAbstractItemView>(c.word(0));
             auto *model = view ? qobject_cast<QStandardItemModel *>(view->model()) : nullptr;
             QStandardItem *item = model ? model->item(c.word(1).toInt(), 0) : nullptr;
             if (item)
                 item->setCheckState(c.word(2) == QLatin1String("1") ? Qt::Checked : Qt::Unchecked);
             return item != nullptr;
         }},
        {QStringLiteral("wait"),
         QStringLiteral("wait TARGET: waits until that widget is visible and enabled"),
         [](const TestStepCall &c) {
             // Matches by object name or, for buttons, by text. A missing or disabled widget makes
             // the step wait.
             QWidget *w = findTarget<QWidget>(c.argument, [](QWidget *x) {
                 auto *b = qobject_cast<QAbstractButton *>(x);
                 return b ? b->text() : QString();
             });
             return w && w->isEnabled();
         }},
        {QStringLiteral("waitrows"), QStringLiteral("waitrows TARGET N: waits until that table holds N rows"),
         [](const TestStepCall &c) {
             auto *view = findTarget<QAbstractItemView>(c.word(0));
             // Only top-level rows of the model are counted, and more than N also passes.
             return view && view->model() && view->model()->rowCount() >= c.words(1).toInt();
         }},
        {QStringLiteral("waittoast"),
         QStringLiteral("waittoast TEXT: waits until a toast shows the text, whole or as its first line: one "
                        "shown since the start, after the toast the last waittoast matched, also if it has "
                        "faded since"),
         [shown = m_toastsShown](const TestStepCall &c) {
             // Matches the whole text or its first line. With [A, B, C] kept and B waited for, A
             // and B are erased, leaving [C].
             const auto match = std::find_if(shown->cbegin(), shown->cend(), [&c](const QString &text) {
                 return text == c.argument || text.section(QLatin1Char('\n'), 0, 0) == c.argument;
             });
             if (match == shown->cend())
                 return false;
             // Each toast is matched once: the next waittoast waits for a later one.
             shown->erase(shown->cbegin(), match + 1);
             return true;
         }},
        {QStringLiteral("waittext"),
         QStringLiteral("waittext TARGET=TEXT: waits until that button or label shows the text"),
         [](const TestStepCall &c) {
             // Any other widget type, or a missing widget, keeps the step waiting.
             QWidget *w = findTarget<QWidget>(c.target);
             auto *button = qobject_cast<QAbstractButton *>(w);
             auto *label = qobject_cast<QLabel *>(w);
             return (button && button->text() == c.value) || (label && label->text() == c.value);
         }},
        {QStringLiteral("waitfile"), QStringLiteral("waitfile PATH: waits until the file exists"),
         [](const TestStepCall &c) { return QFile::exists(c.argument); }},
        {QStringLiteral("field"),
         QStringLiteral(
             "field NAME TEXT: sets the text of the line edits of that object name, enabled or not"),
         [](const TestStepCall &c) {
             // setText reaches disabled edits too, unlike typing. The step succeeds even when no
             // edit has that name.
             for (QWidget *top : QApplication::topLevelWidgets())
                 for (QLineEdit *edit : top->findChildren<QLineEdit *>(c.word(0)))
                     edit->setText(c.words(1));
             return true;
         }},
        {QStringLiteral("choose"),
         QStringLiteral("choose NAME DATA|TEXT: selects that entry of the combo boxes of that object name"),
         [](const TestStepCall &c) { return chooseOrCheck(c); }},
        {QStringLiteral("check"), QStringLiteral("check NAME 0|1: sets the check boxes of that object name"),
         [](const TestStepCall &c) { return chooseOrCheck(c); }},
        {QStringLiteral("press"),
         QStringLiteral(
             "press TEXT: clicks the last visible button of that text; logs \"no button TEXT\" if none"),
         [](const TestStepCall &c) {
             // The last visible button of that text (a page's, not the tab band's of the same
             // name); clicked from the event loop, since it may open a modal box.
             QAbstractButton *found = nullptr;
             // The last match in search order wins, and the click is queued so a modal it opens
             // does not block this step. The step never waits.
             for (QWidget *top : QApplication::topLevelWidgets())
                 for (QAbstractButton *button : top->findChildren<QAbstractButton *>())
                     if (button->isVisible() && button->text() == c.argument)
                         found = button;
             if (found)
                 QMetaObject::invokeMethod(found, &QAbstractButton::click, Qt::QueuedConnection);
             else
                 c.log(QStringLiteral("no button ") + c.argument);
             return true;
         }},
        {QStringLiteral("dblclick"),
         QStringLiteral("dblclick TARGET ROW COLUMN: double-clicks that cell of a table"),
         [](const TestStepCall &c) {
             // A cell outside the model gives an invalid index, so the step is retried.
             auto *view = findTarget<QAbstractItemView>(c.word(0));
             const QModelIndex index = view && view->model()
                                           ? view->model()->index(c.word(1).toInt(), c.word(2).toInt())
                                           : QModelIndex();
             if (index.isValid())
                 doubleClickIndex(view, index);
             return index.isValid();
         }},
        {QStringLiteral("dblclickitem"),
         QStringLiteral(
             "dblclickitem TEXT: double-clicks the row of a visible item view that shows the text"),
         [](const TestStepCall &c) { return doubleClickItem(c.argument); }},
        {QStringLiteral("drop"),
         QStringLiteral("drop AREA MIME DATA: drops the data onto that scroll area; logs \"drop taken\" or "
                        "\"drop refused\""),
         [](const TestStepCall &c) {
             // The enter event goes first, and the drop only follows if the area accepted it. Both
             // events and the mime data live on the stack for the whole exchange.
             auto *area = findTarget<QAbstractScrollArea>(c.word(0));
             QWidget *widget = area ? area->viewport() : nullptr;
             if (!widget)
                 return false;
             QMimeData mime;
             mime.setData(c.word(1), c.words(2).toLocal8Bit());
             const QPoint at = widget->rect().center();
             QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(widget, &enter);
             QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
             if (enter.isAccepted())
                 QCoreApplication::sendEvent(widget, &drop);
             c.log(QStringLiteral("drop %1").arg(enter.isAccepted() ? QStringLiteral("taken")
                                                                    : QStringLiteral("refused")));
             return true;
         }},
        {QStringLiteral("checkitem"),
         QStringLiteral("checkitem COMBO TEXT: toggles the check mark of that item of a check combo box"),
         [](const TestStepCall &c) {
             // The text is everything after the combo's name. A missing combo or text keeps the
             // step waiting.
             auto *combo = findTarget<CCheckCombox>(c.word(0));
             const int item = combo ? combo->findText(c.words(1)) : -1;
             if (item >= 0)
                 combo->toggleItem(item);
             return item >= 0;
         }},
        {QStringLiteral("enabled"), QStringLiteral("enabled TARGET: logs \"enabled TARGET 1\" or 0"),
         [](const TestStepCall &c) {
             // A widget that is not found logs 0, as a disabled one does.
             QWidget *w = findTarget<QWidget>(c.argument);
             c.log(QStringLiteral("enabled %1 %2").arg(c.argument).arg(w && w->isEnabled() ? 1 : 0));
             return true;
         }},
        {QStringLiteral("adddevice"),
         QStringLiteral("adddevice ADDRESS NAME: adds a device by address; logs \"device ID\""),
         [](const TestStepCall &c) {
             // The address is the first word and the name is the rest; the bridge's returned id is
             // logged as is.
             const long id = CGlobalLogic::Instance()->addDevice(0, 0, c.word(0), 34567, QString(),
                                                                 QStringLiteral("admin"), QString(),
                                                                 c.words(1), 0, 0, 0, 0);
             c.log(QStringLiteral("device %1").arg(id));
             return true;
         }},
        {QStringLiteral("waitonline"), QStringLiteral("waitonline NAME: waits until that device is online"),
         [](const TestStepCall &c) { return firstOnlineDevice(c.argument) > 0; }},
        {QStringLiteral("tick"),
         QStringLiteral(
             "tick NAME: waits until that device is online and ticks its channels in the check tree "
             "the record searches read"),
         [](const TestStepCall &c) {
             // Ticks the second-level node whose IdRole equals the device's id. While the device
             // is offline the id is 0, so the loop is skipped and the step is retried.
             const long id = firstOnlineDevice(c.argument);
             const QStandardItemModel *tree = CModelManager::Instance()->getModel(CheckTree);
             for (int g = 0; id > 0 && g < tree->rowCount(); ++g) {
                 for (int d = 0; d < tree->item(g)->rowCount(); ++d) {
                     QStandardItem *device = tree->item(g)->child(d);
                     if (device->data(IdRole).toLongLong() == id) {
                         device->setCheckState(Qt::Checked);
                         return true;
                     }
                 }
             }
             return false;
         }},
        {QStringLiteral("waitconnected"),
         QStringLiteral("waitconnected N: waits until N rows of the added-device list show a connection"),
         [](const TestStepCall &c) { return connectedDevices() >= c.argument.toInt(); }},
        {QStringLiteral("devices"),
         QStringLiteral(
             "devices: logs \"devices ROWS connected N channels CHANNEL NODES OF THE PLAIN TREE\" and "
             "\"names NAMES\" (the rows' names, sorted, \",\"-separated)"),
         [](const TestStepCall &c) {
             // Names come from column 1 of each row; a missing item adds an empty name before
             // sorting.
             CModelManager *models = CModelManager::Instance();
             const QStandardItemModel *list = models->getModel(DeviceList);
             c.log(QStringLiteral("devices %1 connected %2 channels %3")
                       .arg(list->rowCount())
                       .arg(connectedDevices())
                       .arg(channelNodes(models->getModel(PlainTree))));
             QStringList names;
             for (int row = 0; row < list->rowCount(); ++row)
                 names << (list->item(row, 1) ? list->item(row, 1)->text() : QString());
             names.sort();
             c.log(QStringLiteral("names ") + names.join(QLatin1Char(',')));
             return true;
         }},
        {QStringLiteral("waittrees"),
         QStringLiteral(
             "waittrees N: waits until the plain and check trees hold N channel nodes; logs \"trees N\""),
         [](const TestStepCall &c) {
             CModelManager *models = CModelManager::Instance();
             const int wanted = c.argument.toInt();
             // Both the plain and check trees must reach N channel nodes before the step succeeds.
             if (channelNodes(models->getModel(PlainTree)) < wanted
                 || channelNodes(models->getModel(CheckTree)) < wanted)
                 return false;
             c.log(QStringLiteral("trees %1").arg(wanted));
             return true;
         }},
        {QStringLiteral("treeitems"),
         QStringLiteral("treeitems VIEW: logs \"tree VIEW TEXTS\" (the texts of its device nodes, sorted, "
                        "\",\"-separated)"),
         [](const TestStepCall &c) {
             // Collects the second-level texts of every view with that object name and logs them
             // sorted, so the order of devices does not matter.
             QStringList texts;
             for (QWidget *top : QApplication::topLevelWidgets()) {
                 for (auto *view : top->findChildren<QAbstractItemView *>(c.argument)) {
                     const QAbstractItemModel *model = view->model();
                     for (int g = 0; model && g < model->rowCount(); ++g) {
                         const QModelIndex group = model->index(g, 0);
                         for (int d = 0; d < model->rowCount(group); ++d)
                             texts << model->index(d, 0, group).data().toString();
                     }
                 }
             }
             texts.sort();
             c.log(QStringLiteral("tree %1 %2").arg(c.argument, texts.join(QLatin1Char(','))));
             return true;
         }},
        {QStringLiteral("language"), QStringLiteral("language: logs \"sound folder NAME\""),
         [](const TestStepCall &c) {
             // Only the last folder name of the sound path is logged.
             c.log(QStringLiteral("sound folder ") + QDir(CGlobalData::Instance()->getSoundPath()).dirName());
             return true;
         }},
        {QStringLiteral("writelog"),
         QStringLiteral(
             "writelog N: writes N client log entries through the bridge for the first online device, "
             "alternately PTZ and sound; logs \"written N\" or \"written late\""),
         [](const TestStepCall &c) {
             // Even i writes a PTZ entry and odd i a sound entry, whose third argument (i / 2) % 2
             // alternates: 0 for i = 1, 1 for i = 3, 0 for i = 5. Without an online device the id
             // is 0.
             const long device = firstOnlineDevice();
             CGlobalLogic *bridge = CGlobalLogic::Instance();
             for (int i = 0; i < c.argument.toInt(); ++i) {
                 if (i % 2 == 0)
                     bridge->writePtzLog(device, 1, 0, 0);
                 else
                     bridge->writeSoundLog(device, 0, (i / 2) % 2, 0);
             }
             // Logs the requested count if the log writer's wait, called with 10000, reports
             // success; otherwise logs "late".
             c.log(QStringLiteral("written %1")
                       .arg(CSqlLogManager::Instance()->waitWritten(10000) ? c.argument
                                                                           : QStringLiteral("late")));
             return true;
         }},
        {QStringLiteral("storm"),
         QStringLiteral(
             "storm COUNT SEED: injects that many random library events from a worker thread while a timer "
             "of the GUI thread measures its longest delay; logs \"storm COUNT refused N late MS\" once "
             "every event was delivered"),
         [this](const TestStepCall &c) {
             // Returns at once; the verdict is logged later, when the worker thread finishes.
             runStorm(c.word(0).toInt(), c.word(1).toULongLong());
             return true;
         }},
        {QStringLiteral("logburst"),
         QStringLiteral(
             "logburst: writes client log entries \"burst N\" from a worker thread without end; logs "
             "\"committed N\" each time the writer reports the first N written"),
         [this](const TestStepCall &) {
             runLogBurst();
             return true;
         }},
        {QStringLiteral("raisealarm"),
         QStringLiteral("raisealarm CHANNEL KIND STATE FLEETNAME: the simulated device raises an alarm"),
         [](const TestStepCall &c) {
             // The fleet name is the fourth word on; channel, kind and state are the first three
             // as numbers.
             PYXSim_RaiseAlarm(c.words(3).toUtf8().constData(), c.word(0).toInt(), c.word(1).toInt(),
                               c.word(2).toInt());
             return true;
         }},
        {QStringLiteral("play"),
         QStringLiteral(
             "play DEVICE CHANNEL WINDOW: a pane of its own playing that channel of that online device in "
             "that play window; logs \"play CREATED STARTED\""),
         [](const TestStepCall &c) {
             // word(-2) and word(-1) give the channel and play window, and the words before them
             // name the device.
             const long device = firstOnlineDevice(c.words(0, -3));
             const int channel = c.word(-2).toInt();
             const int wnd = c.word(-1).toInt();
             auto *pane = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint);
             // The pane deletes itself when closed, and closes when the main window is destroyed.
             pane->setAttribute(Qt::WA_DeleteOnClose);
             QObject::connect(c.window, &QObject::destroyed, pane, &QWidget::close);
             // Beside the main window, so the page stays in its pictures.
             pane->setGeometry(1040, 610, 320, 180);
             pane->show();
             CGlobalLogic *bridge = CGlobalLogic::Instance();
             // The pane's native window id is handed over as the surface the play window draws
             // into; both calls' results go to the log.
             const int made = bridge->createPlayWindow(wnd, reinterpret_cast<void *>(pane->winId()), 0);
             c.log(QStringLiteral("play %1 %2").arg(made).arg(bridge->startPreview(device, channel, wnd, 0)));
             return true;
         }},
        {QStringLiteral("waitjournal"),
         QStringLiteral("waitjournal TEXT: waits for a line of the library's journal that contains the text; "
                        "logs \"journal TEXT\""),
         [](const TestStepCall &c) {
             // Retried until some journal line contains the text; the text is logged only once
             // found.
             if (journalLines(c.argument) == 0)
                 return false;
             c.log(QStringLiteral("journal ") + c.argument);
             return true;
         }},
    });
    CEMapTestSteps::registerSteps();
}

// The command is parsed by TestStepCall into a verb and arguments. An unknown verb returns true,
// so it is skipped, not waited on until timeout.
bool CTestHooks::runCommand(CZULMainWidget *window, const QString &command) const
{
    TestStepCall call(command);
    call.window = window;
    call.log = [this](const QString &line) { log(line); };
    const TestStep *step = CTestSteps::find(call.verb);
    return !step || step->handler(call);
}

void CTestHooks::runStorm(int count, quint64 seed) const
{
    // Holding the busy flag pauses runScript until the finished handler clears it.
    m_busy->store(true);
    // The heartbeat: a timer of the GUI thread whose longest gap is the storm's verdict.
    auto *heartbeat = new QTimer(qApp);
    // Each heartbeat tick records how far past 20 ms its gap ran; a 95 ms gap counts as 75 ms
    // late. The largest is kept.
    auto beat = std::make_shared<QElapsedTimer>();
    auto late = std::make_shared<qint64>(0);
    beat->start();
    heartbeat->setInterval(20);
    QObject::connect(heartbeat, &QTimer::timeout,
                     [beat, late] { *late = qMax(*late, beat->restart() - 20); });
    heartbeat->start();
    // Atomic because the worker increments it while the GUI thread reads it in the finished
    // handler.
    auto refused = std::make_shared<std::atomic<int>>(0);
    QThread *worker = QThread::create([count, seed, refused] {
        // A fixed seed yields the same sequence of events, so a storm that fails can be run again
        // exactly.
        std::mt19937_64 rng(seed);
        // pick(n) is a value from 0 to n - 1.
        auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };
        QByteArray data;
        for (int i = 0; i < count; ++i) {
            const int type = pick(10);
            const int sub = pick(32);
            // Lengths around the records the event table names, null data and none.
            const int lengths[] = {0, 1, 3, 4, 24, 159, 160, 375, 376, 1100, 4095, 4096, 13696, pick(20000)};
            const int length = lengths[pick(int(std::size(lengths)))];
            data.resize(length);
            for (char &c : data)
                c = char(rng());
            const bool nullData = pick(8) == 0;
            // Three times in four each number stays small (n1 from -1 to 10, n2 from -1 to 67, n3
            // from -100 to 399); otherwise it is raw random bits. n4 and n5 are zero half the
            // time.
            const long n1 = pick(4) == 0 ? long(rng()) : pick(12) - 1;
            const int n2 = pick(4) == 0 ? int(rng()) : pick(70) - 1;
            const int n3 = pick(4) == 0 ? int(rng()) : pick(500) - 100;
            const intptr_t n4 = pick(2) == 0 ? 0 : intptr_t(pick(1000));
            const intptr_t n5 = pick(2) == 0 ? 0 : intptr_t(int(rng()));
            // Any result other than 1 counts as a refused event.
            if (PYXSim_InjectEvent(type, sub, n1, n2, n3, nullData ? nullptr : data.constData(),
                                   nullData ? 0 : length, n4, n5)
                != 1)
                ++*refused;
        }
        // The flush is the worker's last act, so finished is emitted only after it returns.
        PYXSim_Flush(600000);
    });
    // Connected with qApp as context, so the handler runs in the GUI thread after the worker ends.
    QObject::connect(worker, &QThread::finished, qApp, [this, worker, heartbeat, late, refused, count] {
        // Receivers in the GUI thread run what the events queued before the verdict.
        QCoreApplication::processEvents();
        heartbeat->stop();
        heartbeat->deleteLater();
        worker->deleteLater();
        log(QStringLiteral("storm %1 refused %2 late %3").arg(count).arg(refused->load()).arg(*late));
        m_busy->store(false);
    });
    worker->start();
}

// Writes numbered entries from a worker thread until addLog returns something other than 1. Every
// 100 entries it waits for the writer, with 60000, and logs "committed N" if that wait succeeds.
void CTestHooks::runLogBurst() const
{
    QThread *worker = QThread::create([this] {
        CSqlLogManager *log = CSqlLogManager::Instance();
        for (int n = 1;; ++n) {
            PYX_LogInfo e = operationLogEntry(27, -1, -1, -1);
            qsnprintf(e.info, sizeof e.info, "burst %d", n);
            if (log->addLog(e) != 1)
                return;
            if (n % 100 == 0 && log->waitWritten(60000))
                this->log(QStringLiteral("committed %1").arg(n));
        }
    });
    worker->start();
}
