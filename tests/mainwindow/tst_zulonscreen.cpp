#include "tests/xvfbserver.h"
#include "zulprogram.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QtEndian>

#include <memory>
#include <vector>

// The windows an operator meets first (the first-start wizard, the main window, the toast,
// the alarm counter and the close question with its dimming layer) reach the screen as they
// draw themselves, on Xvfb with no window manager, with jwm or openbox, and with either under
// the xcompmgr compositing manager (jwm also with its stock style, which draws inactive
// windows at half strength: the toast and the counter, never active, show at full strength
// all the same); first with the main window smaller than the screen, then maximised. Where each window lies is read from the X server, not from the program; the
// screen is read twice: as the X server gives it (the program's grab of the root window)
// and as xwd shows it, the tool the session script names for looking at it. The alarm
// counter never takes the focus, the toast lies over the main window clear of the counter,
// and the main window restored from a saved size below its minimum lies on the screen. With
// no saved size (a first start) the main window opens at the default size, centred, so that
// maximising it makes it larger.
class TestZulOnScreen : public QObject
{
    Q_OBJECT

    struct Desktop
    {
        const char *name;
        const char *windowManager; // null: none
        bool compositor;
        // jwm's stock window style: inactive windows at half strength.
        bool stockStyle;
        // The main window in the window manager's frame (GUI/hasframe).
        bool framed;
        // No saved window size: the program's first start.
        bool firstStart;
    };

    static constexpr QSize ScreenSize{1280, 720};
    // The main window's size where none is saved.
    static constexpr QSize DefaultSize{1080, 720};
    static constexpr Desktop Desktops[] = {
        {"plain", nullptr, false, false, false, true},
        {"jwm", "jwm", false, false, false, false},
        {"openbox", "openbox", false, false, true, true},
        {"jwm_xcompmgr", "jwm", true, true, false, false},
        {"openbox_xcompmgr", "openbox", true, false, false, true},
    };

    // The checkpoints of a run, in the order the script reaches them.
    enum class Stage
    {
        Wizard,
        ToastAndCounter,
        MaximisedCounter,
        MaximisedQuestion,
        CounterBack,
        SmallWindowQuestion,
        Exit,
        Done
    };

    // One desktop: its X server, helpers and a zul running the script.
    struct Session
    {
        const Desktop *desktop = nullptr;
        ZulProgram program;
        XvfbServer x;
        QProcess openbox;
        QProcess compositor;
        QProcess zul;
        QString pictures;
        Stage stage = Stage::Wizard;
        QStringList failures;
        // xwd's picture of the screen at the checkpoint being taken (the windows stand still).
        QImage xwd;
        Stage xwdStage = Stage::Done;
        // The main window and its frame smaller than the screen, as first seen.
        quint64 mainWindow = 0;
        QRect normalFrame;

        ~Session()
        {
            for (QProcess *p : {&zul, &compositor, &openbox}) {
                if (p->state() == QProcess::NotRunning)
                    continue;
                p->kill();
                p->waitForFinished();
            }
        }

        QString file(const QString &name) const { return pictures + QLatin1Char('/') + name; }
        void fail(const QString &what)
        {
            failures << QString::fromLatin1(desktop->name) + QStringLiteral(": ") + what;
        }
    };

    // A window as the script logged it, placed where the X server has it.
    struct Shown
    {
        QString own;
        QString screen;
        // Where the program believes it is, and where the X server has it and its frame.
        QRect reported;
        QRect area;
        QRect frame;
        quint64 id = 0;
        qreal opacity = 1.0;
        QRect no;
        QRect yes;
    };

    static QRect rectOf(const QStringList &words, int from)
    {
        return QRect(words.value(from).toInt(), words.value(from + 1).toInt(), words.value(from + 2).toInt(),
                     words.value(from + 3).toInt());
    }

    // The number after "label:" in xwininfo's report.
    static int xwininfoField(const QString &report, const QString &label)
    {
        const QRegularExpression field(QRegularExpression::escape(label) + QStringLiteral(":\\s*(-?\\d+)"));
        return field.match(report).captured(1).toInt();
    }

    static quint64 xwininfoWindow(const QString &report, const QString &label)
    {
        const QRegularExpression field(QRegularExpression::escape(label)
                                       + QStringLiteral(":\\s*(0x[0-9a-f]+)"));
        return field.match(report).captured(1).toULongLong(nullptr, 16);
    }

    // The window's place on the screen as the X server has it, and that of its frame (the
    // window manager's window around it; the window itself without one).
    static bool locate(const Session &s, Shown *shown)
    {
        quint64 window = shown->id;
        for (int depth = 0; window && depth < 8; ++depth) {
            const QString report =
                s.x.output(QStringLiteral("xwininfo"), {QStringLiteral("-children"), QStringLiteral("-stats"),
                                                        QStringLiteral("-id"), QString::number(window)});
            if (report.isEmpty())
                return false;
            const QRect r(xwininfoField(report, QStringLiteral("Absolute upper-left X")),
                          xwininfoField(report, QStringLiteral("Absolute upper-left Y")),
                          xwininfoField(report, QStringLiteral("Width")),
                          xwininfoField(report, QStringLiteral("Height")));
            if (depth == 0)
                shown->area = r;
            shown->frame = r;
            const quint64 parent = xwininfoWindow(report, QStringLiteral("Parent window id"));
            if (parent == xwininfoWindow(report, QStringLiteral("Root window id")))
                return true;
            window = parent;
        }
        return false;
    }

    // The k-th (from 1) "window CLASS X Y W H OPACITY saved ID" line of that class.
    static bool windowLine(const Session &s, const QStringList &lines, const QString &className,
                           const QString &own, int k, Shown *out)
    {
        for (const QString &line : lines) {
            const QStringList words = line.split(QLatin1Char(' '));
            if (words.size() < 9 || words.at(0) != QLatin1String("window") || words.at(1) != className
                || --k > 0)
                continue;
            out->own = own;
            out->screen = QString(own).replace(QStringLiteral(".png"), QStringLiteral("-screen.png"));
            out->reported = rectOf(words, 2);
            out->opacity = words.at(6).toDouble();
            out->id = words.at(8).toULongLong();
            return words.at(7) == QLatin1String("saved") && locate(s, out);
        }
        return false;
    }

    // The k-th (from 1) question box once its pictures are saved, with its No and Yes.
    static bool boxLines(const Session &s, const QStringList &lines, int k, Shown *out)
    {
        Shown box;
        for (const QString &line : lines) {
            const QStringList words = line.split(QLatin1Char(' '));
            if (line.startsWith(QLatin1String("box window ")))
                box.id = words.value(2).toULongLong();
            else if (line.startsWith(QLatin1String("box button No at ")))
                box.no = rectOf(words, 4);
            else if (line.startsWith(QLatin1String("box button Yes at ")))
                box.yes = rectOf(words, 4);
            else if (line.startsWith(QLatin1String("box shot saved ")) && --k == 0) {
                box.own = QString(words.value(3)).replace(QStringLiteral(".png"), QStringLiteral("-own.png"));
                box.screen =
                    QString(words.value(3)).replace(QStringLiteral(".png"), QStringLiteral("-screen.png"));
                box.reported = rectOf(words, 5);
                if (!locate(s, &box))
                    return false;
                // The buttons where the X server has the box.
                const QPoint shift = box.area.topLeft() - box.reported.topLeft();
                box.no.translate(shift);
                box.yes.translate(shift);
                *out = box;
                return true;
            }
        }
        return false;
    }

    // The picture of an xwd file of a true-colour screen (24 or 32 bits a pixel).
    static QImage readXwd(const QString &file)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QByteArray data = f.readAll();
        if (data.size() < 100)
            return {};
        auto field = [&data](int i) { return qFromBigEndian<quint32>(data.constData() + 4 * i); };
        const quint32 width = field(4);
        const quint32 height = field(5);
        const bool lsbFirst = field(7) == 0;
        const int bytes = int(field(11) / 8);
        const quint32 bytesPerLine = field(12);
        const quint32 masks[3] = {field(14), field(15), field(16)};
        const qint64 start = qint64(field(0)) + qint64(field(19)) * 12;
        if ((bytes != 3 && bytes != 4) || width == 0 || width > 16384 || height > 16384
            || bytesPerLine < width * quint32(bytes) || start + qint64(bytesPerLine) * height > data.size())
            return {};
        QImage image(int(width), int(height), QImage::Format_RGB32);
        int shifts[3];
        for (int i = 0; i < 3; ++i)
            shifts[i] = qCountTrailingZeroBits(masks[i]);
        for (quint32 y = 0; y < height; ++y) {
            const auto *row =
                reinterpret_cast<const uchar *>(data.constData() + start + qint64(y) * bytesPerLine);
            auto *out = reinterpret_cast<QRgb *>(image.scanLine(int(y)));
            for (quint32 x = 0; x < width; ++x, row += bytes) {
                quint32 v = 0;
                for (int b = 0; b < bytes; ++b)
                    v |= quint32(row[b]) << (8 * (lsbFirst ? b : bytes - 1 - b));
                out[x] = qRgb(int((v & masks[0]) >> shifts[0]), int((v & masks[1]) >> shifts[1]),
                              int((v & masks[2]) >> shifts[2]));
            }
        }
        return image;
    }

    // Share of a window's own opaque pixels inside onScreen that the screen (its picture from
    // at on) does not show, leaving out those under the windows above it. A pixel counts as
    // shown when it differs by no more than a blend at the window's opacity can explain.
    static double unshown(const QImage &own, const QRect &onScreen, const QImage &screen, QPoint at,
                          qreal opacity, const QList<QRect> &above)
    {
        const int slack = 8 + int((1.0 - opacity) * 255);
        int opaque = 0;
        int differ = 0;
        for (int y = 0; y < own.height(); ++y) {
            for (int x = 0; x < own.width(); ++x) {
                const QRgb o = own.pixel(x, y);
                const QPoint p(at.x() + x, at.y() + y);
                if (qAlpha(o) < 255 || !onScreen.contains(x, y) || !screen.valid(p)
                    || std::any_of(above.cbegin(), above.cend(),
                                   [p](const QRect &r) { return r.contains(p); }))
                    continue;
                ++opaque;
                const QRgb s = screen.pixel(p);
                const int d = std::max({std::abs(qRed(o) - qRed(s)), std::abs(qGreen(o) - qGreen(s)),
                                        std::abs(qBlue(o) - qBlue(s))});
                differ += d > slack ? 1 : 0;
            }
        }
        return opaque ? double(differ) / opaque : 1.0;
    }

    // The window against the screen's pixels where the X server has it, as the server gives
    // them and as xwd shows them (leaving out the windows above); the xwd picture is kept
    // next to the test program to be looked at.
    static void check(Session &s, const QString &name, const Shown &shown, const QList<QRect> &above = {})
    {
        const QImage own = QImage(shown.own).convertToFormat(QImage::Format_ARGB32);
        if (own.isNull() || own.size() != shown.area.size()) {
            s.fail(QStringLiteral("%1: no picture of its own (%2)").arg(name, shown.own));
            return;
        }
        // A compositing manager blends a window at its own opacity, also where jwm's stock
        // style would halve that of an inactive window; without one, opacity is ignored.
        const qreal opacity = s.desktop->compositor ? shown.opacity : 1.0;
        // A window may reach beyond the screen's edge.
        const QRect onScreen =
            QRect(QPoint(0, 0), ScreenSize).translated(-shown.area.topLeft()).intersected(own.rect());
        auto compare = [&](const QImage &screen, const QString &where) {
            const double missing = unshown(own, onScreen, screen, shown.area.topLeft(), opacity, above);
            if (missing > 0.005)
                s.fail(QStringLiteral("%1 at %2,%3: %4 % of it not %5")
                           .arg(name)
                           .arg(shown.area.x())
                           .arg(shown.area.y())
                           .arg(missing * 100, 0, 'f', 1)
                           .arg(where));
        };
        compare(QImage(shown.screen).convertToFormat(QImage::Format_RGB32), QStringLiteral("on the screen"));
        if (s.xwdStage != s.stage) {
            const QString xwd = s.file(name + QStringLiteral(".xwd"));
            const QStringList arguments = {QStringLiteral("-root"), QStringLiteral("-silent"),
                                           QStringLiteral("-out"), xwd};
            // xwd gives up when a window goes while it reads the screen window by window.
            if (!s.x.run(QStringLiteral("xwd"), arguments) && !s.x.run(QStringLiteral("xwd"), arguments)) {
                s.fail(QStringLiteral("%1: xwd failed").arg(name));
                return;
            }
            s.xwd = readXwd(xwd);
            s.xwdStage = s.stage;
        }
        const QImage &screen = s.xwd;
        (void)screen.save(
            QCoreApplication::applicationDirPath()
                + QStringLiteral("/zul_onscreen_%1_%2.png").arg(QLatin1String(s.desktop->name), name),
            "PNG", 80);
        compare(screen, QStringLiteral("in xwd's picture"));
    }

    // The toast paints every pixel: a see-through one is one the fade left clear, which only
    // a compositing manager blends (the script holds it faded in where one runs, half way
    // elsewhere).
    static void checkOpaque(Session &s, const QString &name, const Shown &shown)
    {
        const QImage own = QImage(shown.own).convertToFormat(QImage::Format_ARGB32);
        int clear = 0;
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); ++x)
                clear += qAlpha(own.pixel(x, y)) < 255 ? 1 : 0;
        if (clear > 0)
            s.fail(QStringLiteral("%1: %2 of its pixels drawn see-through").arg(name).arg(clear));
    }

    // Clicks the middle of r, then leaves the pointer in the screen's corner: no tile under
    // it lights up or shows its tooltip over the windows looked at next.
    static bool click(Session &s, const QRect &r)
    {
        const QPoint c = r.center();
        return !r.isEmpty()
               && s.x.run(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"), QString::number(c.x()), QString::number(c.y()),
                           QStringLiteral("click"), QStringLiteral("1"), QStringLiteral("mousemove"),
                           QString::number(ScreenSize.width() - 1),
                           QString::number(ScreenSize.height() - 1)});
    }

    static bool go(Session &s, const QString &name)
    {
        QFile f(s.file(name + QStringLiteral(".go")));
        return f.open(QIODevice::WriteOnly);
    }

    // The window that has the X server's input focus and the one the window manager names
    // active (0 where none does).
    static QList<quint64> focused(const Session &s)
    {
        return {
            s.x.output(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus"), QStringLiteral("-f")})
                .trimmed()
                .toULongLong(),
            s.x.output(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")})
                .trimmed()
                .toULongLong()};
    }

    // The counter and the main window as the toast shows over them: the focus stays off the
    // counter, the main window lies on the screen and shows as drawn, and the toast lies over
    // it, clear of the counter.
    static void checkTogether(Session &s, const QString &name, const Shown &main, const Shown &counter,
                              const Shown *toast)
    {
        const QList<quint64> focus = focused(s);
        if (focus.contains(counter.id) || (toast && focus.contains(toast->id)))
            s.fail(QStringLiteral("%1: the focus (%2, active %3) went to the counter (%4) or the toast, not "
                                  "to the main window (%5)")
                       .arg(name)
                       .arg(focus.at(0))
                       .arg(focus.at(1))
                       .arg(counter.id)
                       .arg(main.id));
        if (!QRect(QPoint(0, 0), ScreenSize).contains(main.frame))
            s.fail(QStringLiteral("%1: main window's frame %2,%3 %4x%5 not on the screen")
                       .arg(name)
                       .arg(main.frame.x())
                       .arg(main.frame.y())
                       .arg(main.frame.width())
                       .arg(main.frame.height()));
        check(s, QStringLiteral("main") + name, main, {counter.area});
        if (toast && (!main.area.contains(toast->area) || toast->area.intersects(counter.area)))
            s.fail(QStringLiteral("%1: toast at %2,%3 not over the main window clear of the counter at %4,%5")
                       .arg(name)
                       .arg(toast->area.x())
                       .arg(toast->area.y())
                       .arg(counter.area.x())
                       .arg(counter.area.y()));
    }

    // At the first start the main window has the default size (as far as the screen holds it
    // with the window manager's frame), centred across the screen.
    static void checkFirstSize(Session &s, const Shown &main)
    {
        if (!s.desktop->firstStart)
            return;
        const int frameHeight = main.frame.height() - main.area.height();
        const QSize expected(DefaultSize.width(),
                             qMin(DefaultSize.height(), ScreenSize.height() - frameHeight));
        if (main.area.size() != expected || qAbs(main.frame.center().x() - ScreenSize.width() / 2) > 2)
            s.fail(QStringLiteral("first start: main window %1x%2 (frame at %3,%4), not %5x%6 centred")
                       .arg(main.area.width())
                       .arg(main.area.height())
                       .arg(main.frame.x())
                       .arg(main.frame.y())
                       .arg(expected.width())
                       .arg(expected.height()));
    }

    // Takes the next checkpoint once the script has reached it; false while it has not.
    static bool advance(Session &s)
    {
        const QStringList lines = s.program.logLines();
        // A step that gave up ends the run: what it waited for is not coming.
        for (const QString &line : lines) {
            if (line.startsWith(QLatin1String("timeout ")) && s.stage != Stage::Done) {
                s.fail(line);
                s.zul.kill();
                s.stage = Stage::Done;
                return false;
            }
        }
        Shown shown;
        Shown main;
        Shown toast;
        switch (s.stage) {
        case Stage::Wizard:
            if (!windowLine(s, lines, QStringLiteral("CWizardDlg"), s.file(QStringLiteral("wizard.png")), 1,
                            &shown))
                return false;
            check(s, QStringLiteral("wizard"), shown);
            go(s, QStringLiteral("wizard"));
            break;
        case Stage::ToastAndCounter:
        case Stage::MaximisedCounter: {
            const bool maximised = s.stage == Stage::MaximisedCounter;
            const int k = maximised ? 2 : 1;
            const QString file = maximised ? QStringLiteral("max") : QString();
            const QString name = maximised ? QStringLiteral("_maximised") : QString();
            // The second toast is left out under xcompmgr (see the script).
            const bool withToast = !maximised || !s.desktop->compositor;
            if ((withToast
                 && !windowLine(s, lines, QStringLiteral("FancyMessageBox"),
                                s.file(QStringLiteral("toast%1.png").arg(file)), k, &toast))
                || !windowLine(s, lines, QStringLiteral("CDesktopInfoTipWidget"),
                               s.file(QStringLiteral("counter%1.png").arg(file)), k, &shown)
                || !windowLine(s, lines, QStringLiteral("CZULMainWidget"),
                               s.file(QStringLiteral("main%1.png").arg(file)), k, &main))
                return false;
            // The program finds the compositing manager where the test started one.
            const QString compositing =
                s.desktop->compositor ? QStringLiteral("compositing yes") : QStringLiteral("compositing no");
            if (!maximised && !lines.contains(compositing))
                s.fail(QStringLiteral("the program did not log \"%1\"").arg(compositing));
            // Neither takes the focus.
            if (withToast) {
                check(s, QStringLiteral("toast") + name, toast);
                checkOpaque(s, QStringLiteral("toast") + name, toast);
            }
            check(s, QStringLiteral("counter") + name, shown);
            checkTogether(s, name, main, shown, withToast ? &toast : nullptr);
            if (!maximised) {
                checkFirstSize(s, main);
                s.mainWindow = main.id;
                s.normalFrame = main.frame;
            } else if (main.frame != QRect(QPoint(0, 0), ScreenSize)
                       || main.frame.size() == s.normalFrame.size())
                s.fail(QStringLiteral(
                           "maximised: main window's frame %1,%2 %3x%4, not the whole screen (first %5x%6)")
                           .arg(main.frame.x())
                           .arg(main.frame.y())
                           .arg(main.frame.width())
                           .arg(main.frame.height())
                           .arg(s.normalFrame.width())
                           .arg(s.normalFrame.height()));
            go(s, QStringLiteral("counter") + file);
            break;
        }
        case Stage::CounterBack:
            if (!windowLine(s, lines, QStringLiteral("CDesktopInfoTipWidget"),
                            s.file(QStringLiteral("counterback.png")), 3, &shown)
                || !windowLine(s, lines, QStringLiteral("CZULMainWidget"),
                               s.file(QStringLiteral("mainback.png")), 3, &main))
                return false;
            check(s, QStringLiteral("counter_after_question"), shown);
            checkTogether(s, QStringLiteral("_after_question"), main, shown, nullptr);
            go(s, QStringLiteral("counterback"));
            break;
        case Stage::MaximisedQuestion:
        case Stage::SmallWindowQuestion: {
            const bool maximised = s.stage == Stage::MaximisedQuestion;
            if (!boxLines(s, lines, maximised ? 1 : 2, &shown))
                return false;
            check(s, maximised ? QStringLiteral("question_maximised") : QStringLiteral("question"), shown);
            // Under the question's dimming the window back at its smaller size stays where it was.
            main.id = s.mainWindow;
            if (!maximised && (!locate(s, &main) || main.frame != s.normalFrame))
                s.fail(QStringLiteral("main window at %1,%2 under the question, first at %3,%4")
                           .arg(main.frame.x())
                           .arg(main.frame.y())
                           .arg(s.normalFrame.x())
                           .arg(s.normalFrame.y()));
            // No keeps the program for the second question, whose Yes ends it.
            if (!click(s, maximised ? shown.no : shown.yes))
                s.fail(QStringLiteral("no button to answer the question"));
            break;
        }
        case Stage::Exit:
            if (s.zul.state() != QProcess::NotRunning)
                return false;
            if (!lines.contains(QStringLiteral("exit 0")))
                s.fail(QStringLiteral("did not end well: ") + lines.join(QLatin1Char('|')));
            break;
        case Stage::Done: return false;
        }
        s.stage = Stage(int(s.stage) + 1);
        return true;
    }

    static bool startDesktop(Session &s)
    {
        if (!s.x.start(QStringLiteral("%1x%2x24").arg(ScreenSize.width()).arg(ScreenSize.height())))
            return false;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), s.x.display());
        const QString wm = QString::fromLatin1(s.desktop->windowManager);
        // jwm's stock style draws inactive windows at half strength under a compositing
        // manager (the window the operator works in stays active, so it shows as drawn);
        // elsewhere every window is drawn at full strength.
        const QString style = s.desktop->stockStyle
                                  ? QStringLiteral("<WindowStyle><Opacity>0.5</Opacity><Active><Opacity>1.0"
                                                   "</Opacity></Active></WindowStyle>\n")
                                  : QStringLiteral("<WindowStyle><Opacity>1.0</Opacity></WindowStyle>\n");
        if (wm == QLatin1String("jwm") && !s.x.startWindowManager(s.program.dir.path(), style))
            return false;
        if (wm == QLatin1String("openbox")) {
            const QString ready = s.file(QStringLiteral("openbox-ready"));
            s.openbox.setProcessEnvironment(env);
            s.openbox.start(QStringLiteral("openbox"),
                            {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                             QStringLiteral("touch ") + ready});
            if (!QTest::qWaitFor(
                    [&] { return QFile::exists(ready) || s.openbox.state() == QProcess::NotRunning; }, 60000)
                || !QFile::exists(ready))
                return false;
        }
        if (s.desktop->compositor) {
            s.compositor.setProcessEnvironment(env);
            s.compositor.start(QStringLiteral("xcompmgr"), {});
            // Its window is named once it holds the compositing manager's selection.
            const bool running = QTest::qWaitFor(
                [&] {
                    return s.compositor.state() == QProcess::NotRunning
                           || s.x.run(QStringLiteral("xdotool"),
                                      {QStringLiteral("search"), QStringLiteral("--name"),
                                       QStringLiteral("^xcompmgr$")});
                },
                60000);
            if (!running || s.compositor.state() == QProcess::NotRunning)
                return false;
        }
        return true;
    }

    // The program folder with the wizard shown at the start or not; the window's saved size,
    // where there is one, is below the minimum (as saved under jwm's tray).
    static bool prepare(Session &s, bool wizard)
    {
        if (!s.program.prepare())
            return false;
        s.pictures = s.program.folder(QStringLiteral("pictures"));
        QSettings ini(s.program.folder(QStringLiteral("config.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("GUI/showwizard"), wizard);
        ini.setValue(QStringLiteral("GUI/windowstatus"), 0);
        if (!s.desktop->firstStart) {
            ini.setValue(QStringLiteral("GUI/width"), 1080);
            ini.setValue(QStringLiteral("GUI/height"), 695);
        }
        ini.setValue(QStringLiteral("GUI/hasframe"), s.desktop->framed);
        return QDir().mkpath(s.pictures);
    }

    // Starts zul on the session's X server.
    static bool launch(Session &s, QProcessEnvironment env)
    {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), s.x.display());
        s.zul.setProcessEnvironment(env);
        s.zul.setProcessChannelMode(QProcess::ForwardedChannels);
        s.zul.start(s.program.path(), {});
        return s.zul.waitForStarted();
    }

    void startZul(Session &s)
    {
        QVERIFY(prepare(s, true));
        QVERIFY2(startDesktop(s), s.desktop->name);
        // The toast is held faded in where a compositing manager blends it, else half way:
        // there it draws opaque all the same.
        const QString say =
            s.desktop->compositor ? QStringLiteral("say 1 Saved") : QStringLiteral("say 0.5 Saved");
        // The counter and the toast never take the focus, yet show at full strength.
        const QString faded = QStringLiteral("1 ");
        // A window in the window manager's frame has no maximise button of its own.
        const QString maximise = s.desktop->framed ? QStringLiteral("max") : QStringLiteral("click SysMax");
        const QStringList script = {
            QStringLiteral("window CWizardDlg 1 ") + s.file(QStringLiteral("wizard.png")),
            QStringLiteral("waitfile ") + s.file(QStringLiteral("wizard.go")),
            QStringLiteral("click Cancel"),
            QStringLiteral("compositing"),
            // The counter shows again once the wizard has gone; the toast comes after it.
            QStringLiteral("window CDesktopInfoTipWidget ") + faded + s.file(QStringLiteral("counter.png")),
            QStringLiteral("window CZULMainWidget 1 ") + s.file(QStringLiteral("main.png")),
            say,
            QStringLiteral("window FancyMessageBox ") + faded + s.file(QStringLiteral("toast.png")),
            QStringLiteral("waitfile ") + s.file(QStringLiteral("counter.go")),
            QStringLiteral("hush"),
            maximise,
            QStringLiteral("window CDesktopInfoTipWidget ") + faded
                + s.file(QStringLiteral("countermax.png")),
            QStringLiteral("window CZULMainWidget 1 ") + s.file(QStringLiteral("mainmax.png")),
            // The toast again, over the window that now fills the screen (xcompmgr does not
            // paint a window shown again at another place: see below).
            s.desktop->compositor ? QString() : say,
            s.desktop->compositor
                ? QString()
                : QStringLiteral("window FancyMessageBox ") + faded + s.file(QStringLiteral("toastmax.png")),
            QStringLiteral("waitfile ") + s.file(QStringLiteral("countermax.go")),
            QStringLiteral("hush"),
            QStringLiteral("close"),
            // The counter shows again as the question goes, at the same place.
            QStringLiteral("window CDesktopInfoTipWidget ") + faded
                + s.file(QStringLiteral("counterback.png")),
            QStringLiteral("window CZULMainWidget 1 ") + s.file(QStringLiteral("mainback.png")),
            QStringLiteral("waitfile ") + s.file(QStringLiteral("counterback.go")),
            // Back to the smaller size. The counter is not looked at again: xcompmgr leaves a
            // window that is shown again and moved at its old place, or leaves it out.
            maximise,
            QStringLiteral("close"),
        };
        QProcessEnvironment env =
            s.program.environment(QStringLiteral("admin:prog-pw"), script.join(QLatin1Char(';')));
        // The questions stay until the test clicks them.
        env.remove(QStringLiteral("ZUL_TEST_ANSWER_BOXES"));
        env.insert(QStringLiteral("ZUL_TEST_SHOW_BOXES"), s.pictures);
        QVERIFY(launch(s, env));
    }

private slots:
    void initTestCase()
    {
        QStringList missing;
        if (!XvfbServer::installed())
            missing << QStringLiteral("Xvfb");
        for (const char *tool : {"xwd", "xwininfo", "xdotool", "jwm", "openbox", "xcompmgr"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                missing << QLatin1String(tool);
        }
        const QString message = missing.join(QStringLiteral(", ")) + QStringLiteral(" not installed");
        if (!missing.isEmpty() && XvfbServer::toolsRequired())
            QFAIL(qPrintable(message));
        if (!missing.isEmpty())
            QSKIP(qPrintable(message));
    }

    // Every desktop at once, each with its own X server and zul.
    void windowsOnTheScreen()
    {
        std::vector<std::unique_ptr<Session>> sessions;
        for (const Desktop &desktop : Desktops) {
            sessions.push_back(std::make_unique<Session>());
            sessions.back()->desktop = &desktop;
            startZul(*sessions.back());
            if (QTest::currentTestFailed())
                return;
        }
        auto allDone = [&sessions] {
            bool done = true;
            for (const auto &s : sessions) {
                while (advance(*s)) {
                }
                done = done && s->stage == Stage::Done;
            }
            return done;
        };
        const bool done = QTest::qWaitFor(allDone, 120000);
        QStringList failures;
        for (const auto &s : sessions) {
            failures << s->failures;
            if (!done && s->stage != Stage::Done)
                failures << QStringLiteral("%1: stuck before checkpoint %2: %3")
                                .arg(QLatin1String(s->desktop->name))
                                .arg(int(s->stage))
                                .arg(s->program.logText());
        }
        for (const QString &failure : std::as_const(failures))
            qWarning("%s", qPrintable(failure));
        QVERIFY2(failures.isEmpty(),
                 qPrintable(QStringLiteral("%1 windows not shown as drawn").arg(failures.size())));
    }

    // Under jwm with xcompmgr, the counter keeps its place when the band overflows into its
    // hidden-tabs menu (it moved 20 px and left a bright copy of itself where it was): after
    // enough pages for the menu, the counter lies where it lay, shows as drawn there, and the
    // screen shows the main window's own picture wherever the counter is not.
    void counterKeepsItsPlaceWhenTheBandOverflows()
    {
        Session s;
        s.desktop = &Desktops[3];
        QCOMPARE(QLatin1String(s.desktop->name), QLatin1String("jwm_xcompmgr"));
        QVERIFY(prepare(s, false));
        QVERIFY(startDesktop(s));
        QStringList script = {QStringLiteral("window CDesktopInfoTipWidget 1 ")
                              + s.file(QStringLiteral("counter.png"))};
        // Pages enough that the band's last tabs go into the hidden-tabs menu.
        for (int page : {6, 7, 8, 9, 12, 13, 14})
            script << QStringLiteral("open %1").arg(page);
        script << QStringLiteral("window CDesktopInfoTipWidget 1 ") + s.file(QStringLiteral("counter2.png"))
               << QStringLiteral("window CZULMainWidget 1 ") + s.file(QStringLiteral("main2.png"))
               << QStringLiteral("waitfile ") + s.file(QStringLiteral("done.go")) << QStringLiteral("close");
        QVERIFY(
            launch(s, s.program.environment(QStringLiteral("admin:prog-pw"), script.join(QLatin1Char(';')))));

        Shown before;
        Shown after;
        Shown main;
        const auto shown = [&] {
            const QStringList lines = s.program.logLines();
            return windowLine(s, lines, QStringLiteral("CDesktopInfoTipWidget"),
                              s.file(QStringLiteral("counter.png")), 1, &before)
                   && windowLine(s, lines, QStringLiteral("CDesktopInfoTipWidget"),
                                 s.file(QStringLiteral("counter2.png")), 2, &after)
                   && windowLine(s, lines, QStringLiteral("CZULMainWidget"),
                                 s.file(QStringLiteral("main2.png")), 1, &main);
        };
        QVERIFY2(QTest::qWaitFor(shown, 120000), qPrintable(s.program.logText()));
        // Where the program has it and where the X server has it.
        QCOMPARE(after.reported.topLeft(), before.reported.topLeft());
        QCOMPARE(after.area.topLeft(), before.area.topLeft());
        // The main window's own picture wherever the counter is now not (its old place included),
        // in xwd's picture of the screen.
        s.stage = Stage::Exit;
        check(s, QStringLiteral("counter_overflow"), after);
        check(s, QStringLiteral("main_overflow"), main, {after.area});
        for (const QString &failure : std::as_const(s.failures))
            qWarning("%s", qPrintable(failure));
        QVERIFY(s.failures.isEmpty());
        QVERIFY(go(s, QStringLiteral("done")));
        QVERIFY(ZulProgram::waitToEnd(s.zul));
    }
};

QTEST_GUILESS_MAIN(TestZulOnScreen)
#include "tst_zulonscreen.moc"
