#include "cstartupframe.h"

#include "core/capppaths.h"
#include "core/ccrashreport.h"
#include "core/cmainini.h"
#include "core/csingleinstanceguard.h"
#include "core/skin.h"
#include "widgets/cmessagebox.h"
#include "widgets/fancymessagebox.h"
#include "platform/ccrashhandler.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QProcess>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

#include <memory>

namespace {

// Test hooks, read from the environment; none of them is set in normal use.
//  ZUL_TEST_RUN_LOG: file to which each run appends "start", "refused" and "exit <code>".
//  ZUL_TEST_EXIT_CODES: comma-separated loop results for successive runs (counted by the
//      "start" lines of the run log); the loop ends with that code as soon as it runs.
//  ZUL_TEST_ANSWER_BOXES: message boxes are answered with their first button; each
//      box's text goes to the run log as "box <text>".
class CTestHooks
{
public:
    CTestHooks()
        : m_runLog(qEnvironmentVariable("ZUL_TEST_RUN_LOG"))
    {
    }

    void log(const QString &line) const
    {
        if (m_runLog.isEmpty())
            return;
        QFile f(m_runLog);
        if (f.open(QIODevice::Append | QIODevice::Text))
            f.write((line + QLatin1Char('\n')).toUtf8());
    }

    int startsSoFar() const
    {
        QFile f(m_runLog);
        if (m_runLog.isEmpty() || !f.open(QIODevice::ReadOnly | QIODevice::Text))
            return 0;
        int n = 0;
        while (!f.atEnd())
            n += f.readLine().startsWith("start") ? 1 : 0;
        return n;
    }

    // Loop result this run is to end with, or -1.
    int scriptedExitCode() const
    {
        const QStringList codes = qEnvironmentVariable("ZUL_TEST_EXIT_CODES").split(QLatin1Char(','), Qt::SkipEmptyParts);
        const int run = startsSoFar() - 1;
        if (run < 0 || run >= codes.size())
            return -1;
        bool ok = false;
        const int code = codes.at(run).trimmed().toInt(&ok);
        return ok ? code : -1;
    }

    void answerBoxesWithFirstButton() const
    {
        if (!qEnvironmentVariableIsSet("ZUL_TEST_ANSWER_BOXES"))
            return;
        auto *timer = new QTimer(qApp);
        QObject::connect(timer, &QTimer::timeout, [this] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (w->objectName() != QLatin1String("CMessageBox") || !w->isVisible())
                    continue;
                const QList<QAbstractButton *> buttons = w->findChildren<QAbstractButton *>();
                if (buttons.isEmpty())
                    continue;
                if (auto *label = w->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
                    log(QStringLiteral("box ") + label->text());
                log(QStringLiteral("buttons %1").arg(buttons.size()));
                buttons.first()->click();
            }
        });
        timer->start(20);
    }

private:
    QString m_runLog;
};

QString readStyleSheet()
{
    QFile file(CAppPaths::resolve(skinPath(), QStringLiteral("style.ss")));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLocal8Bit(file.readAll());
}

// Until the login and the main window are built, the frame shows the program's window.
std::unique_ptr<QWidget> buildMainWindow(const QString &applicationName)
{
    auto window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("MainWidget_Frame"));
    window->setWindowTitle(applicationName);
    auto *layout = new QVBoxLayout(window.get());
    auto *label = new QLabel(applicationName, window.get());
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    window->resize(CMainIni::getGuiWindowSize());
    return window;
}

} // namespace

QString CStartupFrame::applicationNameFromPath(const QString &programFile)
{
    const int slash = programFile.lastIndexOf(QLatin1Char('/'));
    const int exe = programFile.lastIndexOf(QLatin1String(".exe"), -1, Qt::CaseSensitive);
    const int begin = slash + 1;
    if (exe < begin)
        return programFile.mid(begin);
    return programFile.mid(begin, exe - begin);
}

QString CStartupFrame::runningNoticeText(const QString &applicationName)
{
    return QStringLiteral("%1 %2").arg(applicationName, QObject::tr("is running"));
}

bool CStartupFrame::restartProgram(const QString &programFile)
{
    // The new instance outlives this one, so it must not write into our standard
    // streams: a pipe whose reader has gone would kill it on its first message.
    QProcess process;
    process.setProgram(programFile);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
}

int CStartupFrame::run(int argc, char *argv[])
{
    const CTestHooks hooks;
    int loopResult = 0;
    std::unique_ptr<CSingleInstanceGuard> guard;
    QString programFile;
    {
        // 1. Application object.
        QApplication app(argc, argv);
        // 2. Crash handler: a crash writes a dump and starts the error reporter.
        CCrashReport::install();

        // 3., 4. Program folder, program file and application name.
        programFile = QCoreApplication::applicationFilePath();
        const QString programFolder = CAppPaths::programFolder();
        const QString applicationName = applicationNameFromPath(programFile);
        QCoreApplication::setApplicationName(applicationName);

        // 5. Translators, installed whether or not their files loaded.
        const QString language = CMainIni::getLocalLanguage();
        QTranslator translator;
        QTranslator qtTranslator;
        (void)translator.load(CAppPaths::resolve(programFolder, QStringLiteral("translations/") + language + QStringLiteral(".qm")));
        (void)qtTranslator.load(CAppPaths::resolve(programFolder, QStringLiteral("translations/") + language + QStringLiteral("_Qt.qm")));
        QCoreApplication::installTranslator(&translator);
        QCoreApplication::installTranslator(&qtTranslator);

        // 6. (sound folder)

        // 7. Plug-in folder.
        QCoreApplication::addLibraryPath(programFolder + QStringLiteral("/plugins"));

        // 8. to 11. Skin, icon, style sheet and font.
        loadSkin();
        QApplication::setWindowIcon(QIcon(CAppPaths::resolve(skinPath(), QStringLiteral("icons/zul.png"))));
        QString styleSheet = readStyleSheet();
        replaceSkinValues(styleSheet);
        app.setStyleSheet(styleSheet);
        QFont font = QApplication::font();
        font.setPointSize(CMainIni::getGuiFontSize());
        font.setFamily(CMainIni::getGuiFont());
        QApplication::setFont(font);

        // The toast belongs to the GUI thread; later requests may come from any thread.
        FancyMessageBox::Instance();

        // 12. Single-instance guard.
        hooks.log(QStringLiteral("start"));
        hooks.answerBoxesWithFirstButton();
        guard = std::make_unique<CSingleInstanceGuard>(applicationName);
        if (!guard->acquire()) {
            CMessageBox::information(nullptr, QString(), runningNoticeText(applicationName),
                                     QObject::tr("OK"), QLatin1String(""), QString(), -1, 1, false);
            guard->release();
            hooks.log(QStringLiteral("refused"));
            guard.reset();
            return 0;
        }
        guard->release();
        hooks.log(QStringLiteral("running"));

        // 13. to 32. (client library, login, main window, restore, automatic capture)
        QApplication::setQuitOnLastWindowClosed(true);
        std::unique_ptr<QWidget> mainWindow = buildMainWindow(applicationName);
        mainWindow->show();

        // Third-party start-up may have replaced the crash handlers; put them back.
        CCrashHandler::lockExceptionFilter();

        // 33. Event loop.
        const int scripted = hooks.scriptedExitCode();
        if (scripted >= 0)
            QTimer::singleShot(0, &app, [scripted] { QCoreApplication::exit(scripted); });
        loopResult = QApplication::exec();

        // 34. Windows built after the login.
        mainWindow.reset();

        // End 1. to 9. (shut-down of the singletons)
        CMainIni::saveData();
        hooks.log(QStringLiteral("exit %1").arg(loopResult));

        // End 10., 11. The segment goes before the restart: a new instance started while
        // this one still holds it would refuse itself as a second instance.
        guard.reset();
        if (loopResult == RestartCode)
            restartProgram(programFile);

        // End 11. Translators and application object go.
        QCoreApplication::removeTranslator(&qtTranslator);
        QCoreApplication::removeTranslator(&translator);
    }
    return 0;
}
