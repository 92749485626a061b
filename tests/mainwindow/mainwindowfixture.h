// Shared set-up of the main-window tests: a private program folder with the built skin
// and version.txt, the simulated client library behind the bridge and the models, a
// logged-in user, and helpers that answer modal boxes.
#ifndef MAINWINDOWFIXTURE_H
#define MAINWINDOWFIXTURE_H

#include "tests/testtimeouts.h"

#include "bridge/cgloballogic.h"
#include "bridge/cmodelmanager.h"
#include "core/capppaths.h"
#include "core/cappversioninfo.h"
#include "core/cmainini.h"
#include "core/skin.h"
#include "mainwindow/cfuncwidgetmanager.h"
#include "mainwindow/csearchdevicethread.h"
#include "widgets/fancymessagebox.h"

#include <pyxclient/PYXSim.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

inline constexpr char kAdminPassword[] = "admin-pw";

// Copies a folder tree; false on the first failure.
inline bool copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    for (const QFileInfo &fi : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + fi.fileName();
        if (fi.isDir() ? !copyTree(fi.filePath(), target) : !QFile::copy(fi.filePath(), target))
            return false;
    }
    return true;
}

// Answers the next modal CMessageBox with the button at index, from inside its own
// event loop; records the box's text.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(int buttonIndex)
        : m_index(buttonIndex)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start(10);
    }

    QStringList texts;
    int answered = 0;

private:
    void poll()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() != QLatin1String("CMessageBox") || !w->isVisible())
                continue;
            QList<QAbstractButton *> buttons;
            for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
                if (b->isVisible())
                    buttons << b;
            if (m_index >= buttons.size())
                continue;
            if (auto *label = w->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
                texts << label->text();
            ++answered;
            buttons.at(m_index)->click();
        }
    }

    int m_index;
    QTimer m_timer;
};

class MainWindowFixture
{
public:
    // Once per test program: folders and the library.
    void initLibrary()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        const QString built = qEnvironmentVariable("ZUL_PROGRAM_DIR");
        QVERIFY2(copyTree(built + QStringLiteral("/skin"), m_dir->filePath(QStringLiteral("skin"))),
                 "the program folder's skin is not built");
        QVERIFY(QFile::copy(built + QStringLiteral("/version.txt"),
                            m_dir->filePath(QStringLiteral("version.txt"))));
        CAppPaths::setProgramFolder(m_dir->path());
        CMainIni::reset();
        loadSkin();
        QDir(m_dir->path()).mkpath(QStringLiteral("pyxsim"));
        qputenv("PYXSIM_DATA_DIR", m_dir->filePath(QStringLiteral("pyxsim")).toLocal8Bit());
        qputenv("PYXSIM_ADMIN_PASSWORD", kAdminPassword);
        qunsetenv("PYXSIM_FLEET");
        FancyMessageBox::Instance();
        CModelManager::Instance();
        PYXSim_SetManualClock(1);
    }

    // Before each test: a clean store, a fresh page factory, the administrator logged in.
    void resetState()
    {
        CFuncWidgetManager::UnInstance();
        PYXSim_ClearScripts();
        PYXSim_LoadFleet("");
        PYXSim_ResetStore();
        PYXSim_Flush(ZUL_FLUSH_TIMEOUT);
        PYXSim_JournalClear();
        QCOMPARE(login(QStringLiteral("admin"), QString::fromLatin1(kAdminPassword)), 1);
        toast()->clear();
    }

    void cleanupLibrary()
    {
        CFuncWidgetManager::UnInstance();
        CModelManager::UnInstance();
        CAppVersionInfo::stopChecks();
        CGlobalLogic::UnInstance();
        CAppVersionInfo::UnInstance();
        CAppPaths::setProgramFolder(QString());
        m_dir.reset();
    }

    static int login(const QString &user, const QString &password, int type = 0, const char *server = "")
    {
        return CGlobalLogic::Instance()->userLogin(user, password, type, server);
    }

    // Adds a client operator with the given rights and logs in as that operator.
    static void loginAsOperator(int rights)
    {
        QVERIFY(CGlobalLogic::Instance()->addUser(QStringLiteral("op"), QStringLiteral("op-pw"), rights) > 0);
        QCOMPARE(login(QStringLiteral("op"), QStringLiteral("op-pw")), 1);
    }

    static FancyMessageBox *toast() { return FancyMessageBox::Instance(); }

    // Starts a LAN search and returns once all of it has reached the lists (false when it
    // did not end within a minute). The search thread's signals reach the models queued:
    // an earlier search's rows still on their way would be cleared by this one's start,
    // so both are delivered before the caller looks at the rows.
    static bool runSearch(const std::function<void()> &start)
    {
        CSearchDeviceThread *thread = CFuncWidgetManager::Instance()->searchDeviceThread();
        // A search still running would swallow the start.
        if (!QTest::qWaitFor([thread] { return !thread->isRunning(); }, 60000))
            return false;
        QCoreApplication::sendPostedEvents();
        QSignalSpy done(thread, &QThread::finished);
        start();
        // A short search may end before a wait would start; wait() only counts later ones.
        const bool ended = QTest::qWaitFor([&done] { return !done.isEmpty(); }, 60000);
        QCoreApplication::sendPostedEvents();
        return ended;
    }

    // Lines of the library's journal with calls of one entry point.
    static QStringList calls(const QString &function)
    {
        QStringList out;
        char buffer[1024];
        for (int i = 0; i < PYXSim_JournalCount(); ++i) {
            const int n = PYXSim_JournalGet(i, buffer, sizeof buffer);
            const QString line = QString::fromUtf8(buffer, qBound(0, n, int(sizeof buffer) - 1));
            if (line.contains(QLatin1Char(' ') + function + QLatin1Char('('))
                && !line.contains(QLatin1String(" event ")))
                out << line;
        }
        return out;
    }

    QString programFolder() const { return m_dir->path(); }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

#endif // MAINWINDOWFIXTURE_H
