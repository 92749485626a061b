#include "tests/xvfbserver.h"
#include "zulprogram.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>

// The three questions an operator meets first (the wizard's "add automatically", the skin
// change, closing the main window) on a real X server, with and without a window manager:
// each box is on the screen above its dimming layer and its "Yes" takes a real click.
class TestZulQuestions : public QObject
{
    Q_OBJECT

    struct Shown
    {
        QString text;
        QRect panel;
        QRect yes;
        QRect area;
        QString shot;
    };

    // The last box the program reported, once its picture is saved.
    static bool lastShown(const QStringList &lines, int count, Shown *out)
    {
        int seen = 0;
        Shown box;
        static const QRegularExpression rect(QStringLiteral("(-?\\d+) (-?\\d+) (\\d+) (\\d+)$"));
        auto rectOf = [](const QString &line) {
            const QRegularExpressionMatch m = rect.match(line);
            return QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                         m.captured(4).toInt());
        };
        for (const QString &line : lines) {
            if (line.startsWith(QLatin1String("box panel ")))
                box.panel = rectOf(line);
            else if (line.startsWith(QLatin1String("box button Yes at ")))
                box.yes = rectOf(line);
            else if (line.startsWith(QLatin1String("box shot saved "))) {
                box.area = rectOf(line);
                box.shot = line.section(QLatin1Char(' '), 3, 3);
                if (++seen == count) {
                    *out = box;
                    return true;
                }
            } else if (line.startsWith(QLatin1String("box ")) && !line.startsWith(QLatin1String("box button"))
                       && !line.startsWith(QLatin1String("box shot")))
                box.text = line.mid(4);
        }
        return false;
    }

    // The box as the screen shows it: its panel with readable text, and around it the
    // covered window dimmed, not a flat rectangle.
    static void checkPixels(const Shown &box)
    {
        const QImage image(box.shot);
        QVERIFY2(!image.isNull(), qPrintable(box.shot));
        const QColor dim(0x1c, 0x24, 0x30);
        const QRect panel = box.panel.translated(-box.area.topLeft()).intersected(image.rect());
        QVERIFY(!panel.isEmpty());
        int light = 0;
        int total = 0;
        for (int y = panel.top(); y <= panel.bottom(); y += 2) {
            for (int x = panel.left(); x <= panel.right(); x += 2, ++total)
                light += QColor(image.pixel(x, y)).lightnessF() > 0.6 ? 1 : 0;
        }
        // Text and buttons are light on the dark panel: some, but not all of it.
        QVERIFY2(light > 40 && light < total / 2,
                 qPrintable(QStringLiteral("%1 of %2").arg(light).arg(total)));

        if (box.area.width() < box.panel.width() + 100)
            return; // a box centred on its own, with no layer around it
        QSet<QRgb> outside;
        int undimmed = 0;
        for (int y = 0; y < image.height(); y += 5) {
            for (int x = 0; x < image.width(); x += 5) {
                if (panel.adjusted(-4, -4, 4, 4).contains(x, y))
                    continue;
                const QColor c(image.pixel(x, y));
                outside.insert(c.rgb());
                // A half-dimmed window is never brighter than half white over the dim colour.
                undimmed += c.red() > (255 + dim.red()) / 2 + 8 ? 1 : 0;
            }
        }
        QVERIFY2(outside.size() > 3, qPrintable(QString::number(outside.size())));
        QCOMPARE(undimmed, 0);
    }

    void click(const XvfbServer &x, const QRect &r)
    {
        QVERIFY(!r.isEmpty());
        const QPoint c = r.center();
        QVERIFY(x.run(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(c.x()), QString::number(c.y()),
                       QStringLiteral("click"), QStringLiteral("1")}));
    }

private slots:
    void initTestCase()
    {
        ZUL_REQUIRE_XVFB();
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
    }

    void questions_data()
    {
        QTest::addColumn<bool>("windowManager");
        QTest::newRow("with jwm") << true;
        QTest::newRow("no window manager") << false;
    }

    void questions()
    {
        QFETCH(bool, windowManager);
        if (windowManager && QStandardPaths::findExecutable(QStringLiteral("jwm")).isEmpty())
            QSKIP("jwm is not installed");
        ZulProgram p;
        QVERIFY(p.prepare());
        XvfbServer x;
        QVERIFY(x.start(QStringLiteral("1920x1080x24")));
        if (windowManager)
            QVERIFY(x.startWindowManager(p.dir.path()));
        {
            QSettings ini(p.folder(QStringLiteral("config.ini")), QSettings::IniFormat);
            ini.setValue(QStringLiteral("GUI/showwizard"), true);
            ini.setValue(QStringLiteral("GUI/wizardwaittime"), 1);
        }
        const QString boxes = p.folder(QStringLiteral("boxes"));
        QVERIFY(QDir().mkpath(boxes));

        // The skin named is missing: the restarted program falls back to the default one.
        QProcessEnvironment env =
            p.environment(QStringLiteral("admin:prog-pw"), QStringLiteral("wizard;skin night;close"));
        env.remove(QStringLiteral("ZUL_TEST_ANSWER_BOXES"));
        env.insert(QStringLiteral("ZUL_TEST_SHOW_BOXES"), boxes);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), x.display());
        QProcess zul;
        zul.setProcessEnvironment(env);
        zul.setProcessChannelMode(QProcess::ForwardedChannels);
        zul.start(p.path(), {});
        QVERIFY(zul.waitForStarted());

        const QString userConfig = p.folder(QStringLiteral("data/users/admin/config.ini"));
        struct Step
        {
            QString text;
            std::function<bool(const QStringList &)> tookEffect;
        };
        const Step steps[] = {
            {QStringLiteral("This operation may modify the device's IP address,whether to continue?"),
             [&](const QStringList &) {
                 return QSettings(userConfig, QSettings::IniFormat)
                     .value(QStringLiteral("System/automodifyip"))
                     .toBool();
             }},
            {QStringLiteral("Do you want to restart this application immediately?"),
             [](const QStringList &lines) { return lines.contains(QStringLiteral("exit 799")); }},
            {QStringLiteral("Do you want to close zul?"),
             [](const QStringList &lines) { return lines.contains(QStringLiteral("exit 0")); }},
        };
        int n = 0;
        for (const Step &step : steps) {
            ++n;
            Shown box;
            QVERIFY2(p.waitForLog([&](const QStringList &lines) { return lastShown(lines, n, &box); }),
                     qPrintable(p.logText()));
            QCOMPARE(box.text, step.text);
            // Kept next to the test program to be looked at.
            const QString kept = QCoreApplication::applicationDirPath()
                                 + QStringLiteral("/zul_question_%1_%2.png")
                                       .arg(windowManager ? QStringLiteral("jwm") : QStringLiteral("plain"))
                                       .arg(n);
            QFile::remove(kept);
            QVERIFY(QFile::copy(box.shot, kept));
            checkPixels(box);
            if (QTest::currentTestFailed())
                return;
            click(x, box.yes);
            QVERIFY2(p.waitForLog([&](const QStringList &lines) { return step.tookEffect(lines); }),
                     qPrintable(p.logText()));
        }
        // The first run ended with the restart; the restarted one runs detached.
        QVERIFY(ZulProgram::waitToEnd(zul));
        QCOMPARE(zul.exitCode(), 0);
        // The restarted program ends by itself after the close question.
        const QStringList lines = p.logLines();
        QCOMPARE(lines.count(QStringLiteral("start")), 2);
        QCOMPARE(lines.last(), QStringLiteral("exit 0"));
    }
};

QTEST_GUILESS_MAIN(TestZulQuestions)
#include "tst_zulquestions.moc"
