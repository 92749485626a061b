#include "restore/quillon.h"

#include "core/capppaths.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

// Quillon's window in-process: a refusal is shown whole in it, however long the folder's
// path or the text.
class TestQuillonWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { CAppPaths::setProgramFolder(QString()); }

    void refusalIsShownWhole_data()
    {
        QTest::addColumn<QString>("source"); // below the program folder; holds no backup
        QTest::newRow("short path") << "b";
        QTest::newRow("long folder name") << QStringLiteral("backup-") + QString(40, QLatin1Char('x'));
        QTest::newRow("many folders")
            << QStringLiteral("a/b/c/d/e/f/g/h/i/j/k/l/m/n/o/p/q/r/s/t/u/v/w/x/y/z");
    }

    void refusalIsShownWhole()
    {
        QFETCH(QString, source);
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("data/users/admin"))));
        QVERIFY(QDir().mkpath(dir.filePath(source)));
        QFile version(dir.filePath(QStringLiteral("version.txt")));
        QVERIFY(version.open(QIODevice::WriteOnly));
        version.write("[info]\nappname=zulwindow\n");
        version.close();
        CAppPaths::setProgramFolder(dir.path());

        Quillon window;
        window.show();
        window.setArguments({dir.filePath(source), dir.filePath(QStringLiteral("data/users/admin")),
                             QStringLiteral("zulwindow")});
        window.startRestore();
        const auto *label = window.findChild<QLabel *>(QStringLiteral("label"));
        QVERIFY(label);
        QVERIFY2(label->text().endsWith(QStringLiteral(" holds no backup")), qPrintable(label->text()));
        QVERIFY(window.rect().contains(label->geometry()));
        QVERIFY(label->x() > 0 && label->y() > 0);
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
        const QFontMetrics metrics(label->font());
        for (const QString &word : label->text().split(QLatin1Char(' ')))
            QVERIFY2(metrics.horizontalAdvance(word) <= label->width(), qPrintable(word));
    }
};

QTEST_MAIN(TestQuillonWindow)
#include "tst_quillonwindow.moc"
