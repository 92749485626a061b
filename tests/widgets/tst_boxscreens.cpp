// The message box on screens 1280 and 1080 pixels wide: its text breaks between words
// only (beside the characters of a text written without spaces), so a folder's path
// stays whole on one line; a path wider than the screen breaks where it must and the box
// still lies within the screen, every line within the label. A text taller than the
// screen (a written outcome of 5 MB, a binary file of 8 KiB) on screens down to 800x600
// leaves the box within the screen, its OK button on it and clicked, the text scrolling
// from its first line to its last. A box over a small dialog in a corner of the screen
// lies on the screen.
#include "core/skin.h"
#include "tests/skinfiles.h"
#include "tests/hostiletexts.h"
#include "tests/widgets/offscreenscreens.h"
#include "widgets/cmessagebox.h"
#include "widgets/cwrappedlabel.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <memory>

namespace {

constexpr char kBoxScreens[] = R"({"screens":[
    {"name":"wide","x":0,"y":0,"width":1280,"height":720,"logicalDpi":96},
    {"name":"narrow","x":1280,"y":0,"width":1080,"height":720,"logicalDpi":96},
    {"name":"small","x":2360,"y":0,"width":800,"height":600,"logicalDpi":96}]})";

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

QString boxDescribed(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString withoutBlanks(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// A box of a text with an OK button over a window that fills a screen, its label wrapped
// as asked.
struct ShownBox
{
    QWidget window;
    std::unique_ptr<CMessageBox> box;
    QPushButton *ok = nullptr;
    CWrappedLabel *label = nullptr;
    QWidget *panel = nullptr;

    // False when it does not show.
    bool show(QScreen *screen, const QString &text, bool wrap)
    {
        window.setScreen(screen);
        window.setGeometry(screen->availableGeometry());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        box = std::make_unique<CMessageBox>(QMessageBox::Warning, QStringLiteral("Prompt"), text,
                                            QDialogButtonBox::NoButton, &window);
        ok = box->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
        label = box->findChild<CWrappedLabel *>(QStringLiteral("qt_msgbox_label"));
        panel = box->findChild<QFrame *>(QStringLiteral("CMessageBox"));
        if (!label || !panel)
            return false;
        label->setWordWrap(wrap);
        box->show();
        return QTest::qWaitForWindowExposed(box.get())
               && QTest::qWaitFor([this] { return panel->isVisible(); }, ZUL_TRY_TIMEOUT);
    }
};

// A picture of the box next to the test, named after the row.
bool saveBoxPicture(QWidget *box)
{
    const QString shot = QDir::current().filePath(
        QStringLiteral("box_%1.png")
            .arg(QString::fromLatin1(QTest::currentDataTag()))
            .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.]+")), QStringLiteral("_")));
    return box->grab().toImage().save(shot);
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
        QCOMPARE(QGuiApplication::screens().size(), 3);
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
        ShownBox shown;
        QVERIFY(shown.show(own, text, true));
        CMessageBox &box = *shown.box;
        CWrappedLabel *label = shown.label;
        QWidget *panel = shown.panel;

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
        QVERIFY(saveBoxPicture(&box));
        box.done(0);
    }

    // A small dialog in a corner of the screen: the box centred on it stays on the screen.
    void besideSmallParent_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("bottom");
        QTest::newRow("top left") << false << false;
        QTest::newRow("bottom right") << true << true;
    }

    void besideSmallParent()
    {
        QFETCH(bool, right);
        QFETCH(bool, bottom);
        QScreen *own = boxScreenNamed(QStringLiteral("small"));
        QVERIFY(own);
        const QRect area = own->availableGeometry();
        const QSize size(200, 100);
        QWidget dialog;
        dialog.setScreen(own);
        dialog.setGeometry(QRect(QPoint(right ? area.right() + 1 - size.width() : area.left(),
                                        bottom ? area.bottom() + 1 - size.height() : area.top()),
                                 size));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        CMessageBox box(
            QMessageBox::Question, QStringLiteral("Prompt"),
            QStringLiteral("Delete the recorder Lobby East and its 16 channels?\nIts records stay."),
            QDialogButtonBox::NoButton, &dialog);
        QPushButton *yes = box.addButton(QStringLiteral("Yes"), QDialogButtonBox::AcceptRole);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY2(area.contains(box.geometry()), qPrintable(boxDescribed(box.geometry())));
        QVERIFY(area.contains(boxGlobalRect(yes)));
        box.done(0);
    }

    void tallTextsFit_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wrap");
        const QString outcome = HostileTexts::bigOutcome();
        const QString binary = HostileTexts::binary();
        for (const char *screen : {"small", "narrow"}) {
            QTest::addRow("%s, 5 MB outcome", screen) << screen << outcome << true;
            QTest::addRow("%s, 5 MB outcome, unwrapped", screen) << screen << outcome << false;
            QTest::addRow("%s, 8 KiB binary", screen) << screen << binary << true;
        }
    }

    void tallTextsFit()
    {
        QFETCH(QString, screen);
        QFETCH(QString, text);
        QFETCH(bool, wrap);
        QScreen *own = boxScreenNamed(screen);
        QVERIFY(own);
        ShownBox shown;
        QVERIFY(shown.show(own, text, wrap));
        CMessageBox &box = *shown.box;
        CWrappedLabel *label = shown.label;
        QWidget *panel = shown.panel;
        QPushButton *ok = shown.ok;

        // The panel and its button on the screen, the button whole inside the panel.
        const QRect area = own->availableGeometry();
        QVERIFY2(
            area.contains(boxGlobalRect(panel)),
            qPrintable(boxDescribed(boxGlobalRect(panel)) + QStringLiteral(" on ") + boxDescribed(area)));
        QVERIFY(box.rect().contains(panel->geometry()));
        QVERIFY(ok->isVisible());
        QVERIFY2(boxGlobalRect(panel).contains(boxGlobalRect(ok)),
                 qPrintable(boxDescribed(boxGlobalRect(ok))));

        // The text from its first line, scrolling to its last; of a very long text its start.
        auto *scroll = box.findChild<QScrollArea *>();
        QVERIFY(scroll && scroll->isAncestorOf(label));
        QScrollBar *bar = scroll->verticalScrollBar();
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->maximum(), label->height() - scroll->viewport()->height());
        QVERIFY(label->width() <= scroll->viewport()->width());
        QCOMPARE(label->mapTo(scroll->viewport(), QPoint(0, 0)).y(), 0);
        const QStringList lines = label->shownLines();
        QVERIFY(lines.size() * label->fontMetrics().lineSpacing() <= label->height());
        QString whole = withoutBlanks(lines.join(QString()));
        if (text.size() > CMessageBox::MostShownCharacters) {
            QVERIFY(whole.endsWith(QChar(0x2026)));
            whole.chop(1);
        }
        QCOMPARE(whole, withoutBlanks(text.left(CMessageBox::MostShownCharacters)));
        bar->setValue(bar->maximum());
        QCOMPARE(label->mapTo(scroll->viewport(), QPoint(0, label->height())).y(),
                 scroll->viewport()->height());
        QVERIFY(saveBoxPicture(&box));

        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!box.isVisible());
        QCOMPARE(box.result(), 0);
    }
};

int main(int argc, char *argv[])
{
    return OffscreenScreens::run<TestBoxScreens>(kBoxScreens, argc, argv);
}

#include "tst_boxscreens.moc"
