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

// The windows an operator meets first (the first-start wizard, the toast, the alarm counter
// and the close question with its dimming layer) reach the screen as they draw themselves,
// on Xvfb with no window manager, with jwm or openbox, and with either under the xcompmgr
// compositing manager; first with the main window smaller than the screen, then maximised.
// The screen is read twice: as the X server gives it (the program's grab of the root
// window) and as xwd shows it, the tool the session script names for looking at it.
class TestZulOnScreen : public QObject
{
    Q_OBJECT

    struct Desktop
    {
        const char *name;
        const char *windowManager; // null: none
        bool compositor;
    };

    static constexpr QSize ScreenSize{1280, 720};
    static constexpr Desktop Desktops[] = {
        {"plain", nullptr, false},
        {"jwm", "jwm", false},
        {"openbox", "openbox", false},
        {"jwm_xcompmgr", "jwm", true},
        {"openbox_xcompmgr", "openbox", true},
    };

    // The checkpoints of a run, in the order the script reaches them.
    enum class Stage
    {
        Wizard,
        ToastAndCounter,
        MaximisedCounter,
        MaximisedQuestion,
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

    // A window as the script logged it.
    struct Shown
    {
        QString own;
        QString screen;
        QRect area;
        qreal opacity = 1.0;
        QRect no;
        QRect yes;
    };

    static QRect rectOf(const QStringList &words, int from)
    {
        return QRect(words.value(from).toInt(), words.value(from + 1).toInt(), words.value(from + 2).toInt(),
                     words.value(from + 3).toInt());
    }

    // The k-th (from 1) "window CLASS X Y W H OPACITY saved" line of that class.
    static bool windowLine(const QStringList &lines, const QString &className, const QString &own, int k,
                           Shown *out)
    {
        for (const QString &line : lines) {
            const QStringList words = line.split(QLatin1Char(' '));
            if (words.size() < 8 || words.at(0) != QLatin1String("window") || words.at(1) != className
                || --k > 0)
                continue;
            out->own = own;
            out->screen = QString(own).replace(QStringLiteral(".png"), QStringLiteral("-screen.png"));
            out->area = rectOf(words, 2);
            out->opacity = words.at(6).toDouble();
            return words.at(7) == QLatin1String("saved");
        }
        return false;
    }

    // The k-th (from 1) question box once its pictures are saved, with its No and Yes.
    static bool boxLines(const QStringList &lines, int k, Shown *out)
    {
        Shown box;
        for (const QString &line : lines) {
            const QStringList words = line.split(QLatin1Char(' '));
            if (line.startsWith(QLatin1String("box button No at ")))
                box.no = rectOf(words, 4);
            else if (line.startsWith(QLatin1String("box button Yes at ")))
                box.yes = rectOf(words, 4);
            else if (line.startsWith(QLatin1String("box shot saved ")) && --k == 0) {
                box.screen = words.value(3);
                box.own = QString(box.screen).replace(QStringLiteral(".png"), QStringLiteral("-own.png"));
                box.area = rectOf(words, 5);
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
    // at on) does not show. A pixel counts as shown when it differs by no more than a blend at
    // the window's opacity can explain.
    static double unshown(const QImage &own, const QRect &onScreen, const QImage &screen, QPoint at,
                          qreal opacity)
    {
        const int slack = 8 + int((1.0 - opacity) * 255);
        int opaque = 0;
        int differ = 0;
        for (int y = 0; y < own.height(); ++y) {
            for (int x = 0; x < own.width(); ++x) {
                const QRgb o = own.pixel(x, y);
                if (qAlpha(o) < 255 || !onScreen.contains(x, y) || !screen.valid(at.x() + x, at.y() + y))
                    continue;
                ++opaque;
                const QRgb s = screen.pixel(at.x() + x, at.y() + y);
                const int d = std::max({std::abs(qRed(o) - qRed(s)), std::abs(qGreen(o) - qGreen(s)),
                                        std::abs(qBlue(o) - qBlue(s))});
                differ += d > slack ? 1 : 0;
            }
        }
        return opaque ? double(differ) / opaque : 1.0;
    }

    // The window against the screen's pixels under it, as the server gives them and as xwd
    // shows them; the xwd picture is kept next to the test program to be looked at.
    static void check(Session &s, const QString &name, const Shown &shown)
    {
        const QImage own = QImage(shown.own).convertToFormat(QImage::Format_ARGB32);
        if (own.isNull() || own.size() != shown.area.size()) {
            s.fail(QStringLiteral("%1: no picture of its own (%2)").arg(name, shown.own));
            return;
        }
        // A compositing manager blends a window at its opacity; without one, opacity is ignored.
        const qreal opacity = s.desktop->compositor ? shown.opacity : 1.0;
        // A window may reach beyond the screen's edge.
        const QRect onScreen =
            QRect(QPoint(0, 0), ScreenSize).translated(-shown.area.topLeft()).intersected(own.rect());
        auto compare = [&](const QImage &screen, QPoint at, const QString &where) {
            const double missing = unshown(own, onScreen, screen, at, opacity);
            if (missing > 0.005)
                s.fail(QStringLiteral("%1 at %2,%3: %4 % of it not %5")
                           .arg(name)
                           .arg(shown.area.x())
                           .arg(shown.area.y())
                           .arg(missing * 100, 0, 'f', 1)
                           .arg(where));
        };
        compare(QImage(shown.screen), QPoint(0, 0), QStringLiteral("on the screen"));
        const QString xwd = s.file(name + QStringLiteral(".xwd"));
        const QStringList arguments = {QStringLiteral("-root"), QStringLiteral("-silent"),
                                       QStringLiteral("-out"), xwd};
        // xwd gives up when a window goes while it reads the screen window by window.
        if (!s.x.run(QStringLiteral("xwd"), arguments) && !s.x.run(QStringLiteral("xwd"), arguments)) {
            s.fail(QStringLiteral("%1: xwd failed").arg(name));
            return;
        }
        const QImage screen = readXwd(xwd);
        (void)screen.save(
            QCoreApplication::applicationDirPath()
            + QStringLiteral("/zul_onscreen_%1_%2.png").arg(QLatin1String(s.desktop->name), name));
        compare(screen, shown.area.topLeft(), QStringLiteral("in xwd's picture"));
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

    static bool click(Session &s, const QRect &r)
    {
        const QPoint c = r.center();
        return !r.isEmpty()
               && s.x.run(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"), QString::number(c.x()), QString::number(c.y()),
                           QStringLiteral("click"), QStringLiteral("1")});
    }

    static bool go(Session &s, const QString &name)
    {
        QFile f(s.file(name + QStringLiteral(".go")));
        return f.open(QIODevice::WriteOnly);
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
        Shown other;
        switch (s.stage) {
        case Stage::Wizard:
            if (!windowLine(lines, QStringLiteral("CWizardDlg"), s.file(QStringLiteral("wizard.png")), 1,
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
            const bool toast = !maximised || !s.desktop->compositor;
            if ((toast
                 && !windowLine(lines, QStringLiteral("FancyMessageBox"),
                                s.file(QStringLiteral("toast%1.png").arg(file)), k, &other))
                || !windowLine(lines, QStringLiteral("CDesktopInfoTipWidget"),
                               s.file(QStringLiteral("counter%1.png").arg(file)), k, &shown))
                return false;
            if (toast) {
                check(s, QStringLiteral("toast") + name, other);
                checkOpaque(s, QStringLiteral("toast") + name, other);
            }
            check(s, QStringLiteral("counter") + name, shown);
            go(s, QStringLiteral("counter") + file);
            break;
        }
        case Stage::MaximisedQuestion:
        case Stage::SmallWindowQuestion: {
            const bool maximised = s.stage == Stage::MaximisedQuestion;
            if (!boxLines(lines, maximised ? 1 : 2, &shown))
                return false;
            check(s, maximised ? QStringLiteral("question_maximised") : QStringLiteral("question"), shown);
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
        // jwm's own style fades inactive windows under a compositing manager; the windows
        // are to be seen as drawn.
        if (wm == QLatin1String("jwm")
            && !s.x.startWindowManager(s.program.dir.path(),
                                       QStringLiteral("<WindowStyle><Opacity>1.0</Opacity></WindowStyle>\n")))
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

    void startZul(Session &s)
    {
        QVERIFY(s.program.prepare());
        s.pictures = s.program.folder(QStringLiteral("pictures"));
        QVERIFY(QDir().mkpath(s.pictures));
        {
            // The wizard shows at the start; the window's saved size is smaller than the screen.
            QSettings ini(s.program.folder(QStringLiteral("config.ini")), QSettings::IniFormat);
            ini.setValue(QStringLiteral("GUI/showwizard"), true);
            ini.setValue(QStringLiteral("GUI/windowstatus"), 0);
            ini.setValue(QStringLiteral("GUI/width"), 1080);
            ini.setValue(QStringLiteral("GUI/height"), 695);
        }
        QVERIFY2(startDesktop(s), s.desktop->name);
        const QStringList script = {
            QStringLiteral("window CWizardDlg ") + s.file(QStringLiteral("wizard.png")),
            QStringLiteral("waitfile ") + s.file(QStringLiteral("wizard.go")),
            QStringLiteral("click Cancel"),
            QStringLiteral("say Saved"),
            QStringLiteral("window FancyMessageBox ") + s.file(QStringLiteral("toast.png")),
            QStringLiteral("window CDesktopInfoTipWidget ") + s.file(QStringLiteral("counter.png")),
            QStringLiteral("waitfile ") + s.file(QStringLiteral("counter.go")),
            QStringLiteral("hush"),
            QStringLiteral("click SysMax"),
            // The toast again, over the window that now fills the screen (xcompmgr does not
            // paint a window shown again at another place: see below).
            s.desktop->compositor ? QString() : QStringLiteral("say Saved"),
            s.desktop->compositor
                ? QString()
                : QStringLiteral("window FancyMessageBox ") + s.file(QStringLiteral("toastmax.png")),
            QStringLiteral("window CDesktopInfoTipWidget ") + s.file(QStringLiteral("countermax.png")),
            QStringLiteral("waitfile ") + s.file(QStringLiteral("countermax.go")),
            QStringLiteral("hush"),
            QStringLiteral("close"),
            // Back to the smaller size. The counter, shown again after the question, is not
            // looked at again: xcompmgr leaves a window that is shown again and moved at its
            // old place, or leaves it out.
            QStringLiteral("click SysMax"),
            QStringLiteral("close"),
        };
        QProcessEnvironment env =
            s.program.environment(QStringLiteral("admin:prog-pw"), script.join(QLatin1Char(';')));
        // The questions stay until the test clicks them.
        env.remove(QStringLiteral("ZUL_TEST_ANSWER_BOXES"));
        env.insert(QStringLiteral("ZUL_TEST_SHOW_BOXES"), s.pictures);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), s.x.display());
        s.zul.setProcessEnvironment(env);
        s.zul.setProcessChannelMode(QProcess::ForwardedChannels);
        s.zul.start(s.program.path(), {});
        QVERIFY(s.zul.waitForStarted());
    }

private slots:
    void initTestCase()
    {
        if (!XvfbServer::installed())
            QSKIP("Xvfb is not installed");
        for (const char *tool : {"xwd", "xdotool", "jwm", "openbox", "xcompmgr"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
        }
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
};

QTEST_GUILESS_MAIN(TestZulOnScreen)
#include "tst_zulonscreen.moc"
