// The message box on screens 1280 and 1080 pixels wide: its text breaks between words
// only (beside the characters of a text written without spaces), so a folder's path
// stays whole on one line; a path wider than the screen breaks where it must and the box
// still lies within the screen, every line within the label.
#include "core/skin.h"
#include "tests/skinfiles.h"
#include "tests/widgets/offscreenscreens.h"
#include "widgets/cmessagebox.h"
#include "widgets/cwrappedlabel.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest>

namespace {

constexpr char kBoxScreens[] = R"({"screens":[
    {"name":"wide","x":0,"y":0,"width":1280,"height":720,"logicalDpi":96},
    {"name":"narrow","x":1280,"y":0,"width":1080,"height":720,"logicalDpi":96}]})";

QScreen *boxScreenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

QRect boxGlobalRect(const QWidget *widget)
{
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

// The runs of pixel rows of the label's picture that hold text: its lines as drawn.
int boxDrawnLines(const QImage &image)
{
    int runs = 0;
    bool inRun = false;
    const QRgb back = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = image.pixel(x, y) != back;
        runs += ink && !inRun ? 1 : 0;
        inRun = ink;
    }
    return runs;
}

} // namespace

class TestBoxScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QVERIFY(copySkinFiles());
        loadSkin();
        applyProgramFont();
        applySkinStyle(qApp);
    }

    void pathsStayWhole_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("path");
        const QString path = QStringLiteral("/tmp/tst_restoreoutcomexvfb-RnuMCD/logs.db");
        const QString german = QStringLiteral("Die Sicherung ist beschädigt und wurde abgelehnt; die alten "
                                              "Daten bleiben: %1: file is not a database")
                                   .arg(path);
        const QString chinese = QStringLiteral("备份已损坏，已被拒绝；旧数据保留：%1：文件不是数据库，"
                                               "请检查备份文件后重试。")
                                    .arg(path);
        const QString folder = QStringLiteral("/media/operator/Sicherung-2026-12-15/ZUL-Daten");
        const QString wider = (folder + QStringLiteral("/Kanal-%1")).repeated(14).arg(7);
        const QString tooWide = QStringLiteral("Der Ordner %1 kann nicht gelesen werden.").arg(wider);
        for (const char *screen : {"wide", "narrow"}) {
            QTest::addRow("%s, German", screen) << screen << german << path;
            QTest::addRow("%s, Chinese", screen) << screen << chinese << path;
            QTest::addRow("%s, path wider than the screen", screen) << screen << tooWide << wider;
        }
    }

    void pathsStayWhole()
    {
        QFETCH(QString, screen);
        QFETCH(QString, text);
        QFETCH(QString, path);
        QScreen *own = boxScreenNamed(screen);
        QVERIFY(own);

        QWidget window;
        window.setScreen(own);
        window.setGeometry(own->availableGeometry());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        CMessageBox box(QMessageBox::Warning, QStringLiteral("Prompt"), text, QDialogButtonBox::NoButton,
                        &window);
        box.addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
        auto *label = box.findChild<CWrappedLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        label->setWordWrap(true);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QWidget *panel = box.findChild<QFrame *>(QStringLiteral("CMessageBox"));
        QVERIFY(panel);
        QTRY_VERIFY(panel->isVisible());

        const QRect area = own->availableGeometry();
        QVERIFY2(area.contains(boxGlobalRect(panel)), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                     .arg(boxGlobalRect(panel).x())
                                                                     .arg(boxGlobalRect(panel).y())
                                                                     .arg(panel->width())
                                                                     .arg(panel->height())));
        // The box holds its whole panel (a window clips its children).
        QVERIFY(box.rect().contains(panel->geometry()));
        QVERIFY(panel->rect().contains(label->geometry()));
        QVERIFY(label->height() >= label->heightForWidth(label->width()));

        const QStringList lines = label->shownLines();
        const QFontMetricsF metrics(label->font());
        for (const QString &line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= label->contentsRect().width(), qPrintable(line));
        // Nothing lost: the lines hold the text, broken at its spaces or inside the path.
        QCOMPARE(lines.join(QString()).remove(QLatin1Char(' ')), QString(text).remove(QLatin1Char(' ')));
        const bool fits = metrics.horizontalAdvance(path) < area.width() / 2;
        if (fits) {
            QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                                 [&path](const QString &line) { return line.contains(path); }),
                     qPrintable(lines.join(QLatin1Char('|'))));
        } else {
            // Broken inside the path only where a line is full.
            QVERIFY(lines.size() > 2);
        }
        // The label is as tall as the lines drawn; what it draws is those lines.
        const QRect drawn =
            QFontMetrics(label->font()).boundingRect(QRect(), Qt::AlignLeft, lines.join(QLatin1Char('\n')));
        QVERIFY2(
            drawn.height() <= label->contentsRect().height(),
            qPrintable(QStringLiteral("%1 > %2").arg(drawn.height()).arg(label->contentsRect().height())));
        const QImage picture = label->grab().toImage();
        QCOMPARE(boxDrawnLines(picture), int(lines.size()));
        const QString shot = QDir::current().filePath(
            QStringLiteral("box_%1.png")
                .arg(QString::fromLatin1(QTest::currentDataTag()))
                .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.]+")), QStringLiteral("_")));
        QVERIFY(box.grab().toImage().save(shot));
        box.done(0);
    }
};

int main(int argc, char *argv[])
{
    return OffscreenScreens::run<TestBoxScreens>(kBoxScreens, argc, argv);
}

#include "tst_boxscreens.moc"
