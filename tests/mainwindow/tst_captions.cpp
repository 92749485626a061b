#include "mainwindowfixture.h"

#include "mainwindow/chomewidget.h"
#include "mainwindow/cmaintab.h"
#include "mainwindow/cmaintabbar.h"
#include "mainwindow/czulmainwidget.h"
#include "tests/formcheck.h"
#include "widgets/captionfit.h"
#include "widgets/cbuttonpanel.h"
#include "widgets/cfuntoolbutton.h"

#include <QButtonGroup>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QTranslator>

// Home tiles and tabs in English, German and Chinese: every caption whole, inside its box,
// broken only at a blank or after its own hyphen.
class TestCaptions : public QObject
{
    Q_OBJECT

    MainWindowFixture f;

    // Each line of text fits width at font, without elision, and the lines fit height.
    static QString overflow(const QString &text, const QFont &font, int width, int height)
    {
        const QFontMetrics metrics(font);
        const QStringList lines = text.split(QLatin1Char('\n'));
        if (lines.size() * metrics.lineSpacing() > height)
            return QStringLiteral("%1 lines in %2 px").arg(lines.size()).arg(height);
        for (const QString &line : lines) {
            if (metrics.elidedText(line, Qt::ElideMiddle, width) != line)
                return QStringLiteral("\"%1\" is %2 px wide in %3")
                    .arg(line)
                    .arg(metrics.horizontalAdvance(line))
                    .arg(width);
        }
        return QString();
    }

    // The letters of a caption, whatever its breaks and hyphens (soft ones included).
    static QString letters(QString text)
    {
        static const QRegularExpression breaks(QStringLiteral("[\\s\\x{00AD}-]"));
        return text.remove(breaks);
    }

    // Whether shown breaks name inside a word: a line may end only where name has a blank,
    // after a hyphen of name's own or between the parts of a compound as German parts it
    // (FormCheck::germanBreak(), not the soft hyphens name carries).
    static bool brokenInsideWord(const QString &shown, const QString &name)
    {
        QString joined = shown;
        static const QRegularExpression hyphenated(QStringLiteral("(\\w+)-\\n(\\w+)"));
        for (const QRegularExpressionMatch &m : hyphenated.globalMatch(shown)) {
            if (FormCheck::germanBreak(m.captured(1), m.captured(2)))
                joined.replace(m.captured(0), m.captured(1) + m.captured(2));
        }
        joined.replace(QStringLiteral("-\n"), QStringLiteral("-"));
        return oneLineCaption(joined).simplified()
               != oneLineCaption(QString(name).remove(QChar::SoftHyphen)).simplified();
    }

private slots:
    void initTestCase()
    {
        f.initLibrary();
        applySkinStyle(qApp);
    }
    void init() { f.resetState(); }
    void cleanupTestCase() { f.cleanupLibrary(); }

    void fitTheirBoxes_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        for (const QSize size : {QSize(1366, 768), QSize(1280, 720)}) {
            const QString at = QStringLiteral(" %1x%2").arg(size.width()).arg(size.height());
            QTest::newRow(qPrintable(QStringLiteral("English") + at)) << QString() << size;
            QTest::newRow(qPrintable(QStringLiteral("German") + at)) << QStringLiteral("German") << size;
            QTest::newRow(qPrintable(QStringLiteral("SimpChinese") + at))
                << QStringLiteral("SimpChinese") << size;
        }
    }

    void fitTheirBoxes()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(qEnvironmentVariable("ZUL_PROGRAM_DIR") + QStringLiteral("/translations/")
                                    + language + QStringLiteral(".qm")));
            QCoreApplication::installTranslator(&translator);
        }
        CZULMainWidget window(nullptr, Qt::FramelessWindowHint, false);
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, ZUL_TRY_TIMEOUT));

        QStringList faults;
        QList<int> functions;
        for (int group = 0; group < CHomeWidget::GroupCount; ++group) {
            for (QAbstractButton *b : window.homeWidget()->panel(group)->buttonGroup()->buttons()) {
                auto *tile = qobject_cast<CFunToolButton *>(b);
                QVERIFY(tile);
                functions << tile->id();
                const QLabel *caption = tile->captionLabel();
                // The whole name, and inside the tile's lower edge.
                if (letters(caption->text()) != letters(tile->whatsThis())
                    || brokenInsideWord(caption->text(), tile->whatsThis()))
                    faults
                        << QStringLiteral("tile \"%1\" shows \"%2\"").arg(tile->whatsThis(), caption->text());
                // The label is centred on the tile; its text keeps 6 px from the tile's edges.
                if (tile->isVisible() && caption->geometry().center().x() != tile->geometry().center().x())
                    faults << QStringLiteral("tile %1: caption off centre").arg(tile->whatsThis());
                const QString fault =
                    overflow(caption->text(), caption->font(), tile->width() - 12, caption->height());
                if (!fault.isEmpty())
                    faults << QStringLiteral("tile %1: %2").arg(tile->whatsThis(), fault);
                const int textBottom = caption->geometry().center().y()
                                       + caption->text().count(QLatin1Char('\n'))
                                             * QFontMetrics(caption->font()).lineSpacing() / 2
                                       + QFontMetrics(caption->font()).height() / 2;
                if (tile->isVisible() && textBottom > tile->geometry().bottom())
                    faults << QStringLiteral("tile %1 hangs below by %2 px")
                                  .arg(tile->whatsThis())
                                  .arg(textBottom - tile->geometry().bottom());
            }
        }

        // Every page opened as a tab; some go to the hidden-tabs menu.
        for (int number : std::as_const(functions))
            window.onSelectedFuction(number);
        const QList<CMainTab *> tabs = window.tabBar()->findChildren<CMainTab *>();
        QVERIFY(tabs.size() > 10);
        for (const CMainTab *tab : tabs) {
            const QToolButton *button = tab->button();
            const int textHeight = button->height() - button->iconSize().height() - 8;
            // Hidden tabs were never laid out: the tab's fixed width is the button's.
            const QString fault = overflow(button->text(), button->font(), tab->width() - 6, textHeight);
            if (!fault.isEmpty())
                faults << QStringLiteral("tab %1: %2").arg(oneLineCaption(button->text()), fault);
            if (brokenInsideWord(button->text(), tab->tabInfo().name))
                faults << QStringLiteral("tab \"%1\" shows \"%2\"").arg(tab->tabInfo().name, button->text());
        }
        std::unique_ptr<QMenu> hidden(window.tabBar()->buildHiddenTabsMenu());
        QVERIFY(!hidden->actions().isEmpty());
        for (const QAction *action : hidden->actions()) {
            if (action->text().contains(QLatin1Char('\n')) || action->text().contains(QLatin1String("  ")))
                faults << QStringLiteral("menu entry \"%1\"").arg(action->text());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));

        if (!language.isEmpty() && size == QSize(1366, 768)) {
            window.onSelectedFuction(0);
            const QString shot =
                QCoreApplication::applicationDirPath() + QStringLiteral("/zul_home_%1.png").arg(language);
            QVERIFY(window.grab().save(shot));
            qInfo("screenshot: %s", qPrintable(shot));
        }
        QCoreApplication::removeTranslator(&translator);
    }
};

QTEST_MAIN(TestCaptions)
#include "tst_captions.moc"
