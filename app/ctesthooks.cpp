#include "ctesthooks.h"

#include "bridge/csqllogmanager.h"
#include "bridge/recordhelpers.h"
#include "mainwindow/clogindlg.h"
#include "mainwindow/cmaintabbar.h"
#include "mainwindow/czulmainwidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <pyxclient/PYXSim.h>

#include <memory>
#include <random>

CTestHooks::CTestHooks()
    : m_runLog(qEnvironmentVariable("ZUL_TEST_RUN_LOG"))
{
}

void CTestHooks::log(const QString &line) const
{
    if (m_runLog.isEmpty())
        return;
    QFile f(m_runLog);
    if (f.open(QIODevice::Append | QIODevice::Text))
        f.write((line + QLatin1Char('\n')).toUtf8());
}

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

int CTestHooks::scriptedExitCode() const
{
    const QStringList codes =
        qEnvironmentVariable("ZUL_TEST_EXIT_CODES").split(QLatin1Char(','), Qt::SkipEmptyParts);
    const int run = startsSoFar() - 1;
    if (run < 0 || run >= codes.size())
        return -1;
    bool ok = false;
    const int code = codes.at(run).trimmed().toInt(&ok);
    return ok ? code : -1;
}

void CTestHooks::answerBoxesWithFirstButton() const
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

void CTestHooks::answerLogin(CLoginDlg *dialog) const
{
    if (!qEnvironmentVariableIsSet("ZUL_TEST_LOGIN"))
        return;
    const QStringList parts = qEnvironmentVariable("ZUL_TEST_LOGIN").split(QLatin1Char(':'));
    auto *timer = new QTimer(dialog);
    QObject::connect(timer, &QTimer::timeout, dialog, [dialog, parts, timer] {
        if (!dialog->isVisible())
            return;
        timer->stop();
        if (parts.value(0) == QLatin1String("-")) {
            dialog->CancelBtn->click();
            return;
        }
        dialog->UserName->setText(parts.value(0));
        dialog->Password->setText(parts.value(1));
        if (parts.size() > 2)
            dialog->isSaveBtn->setChecked(parts.at(2) == QLatin1String("1"));
        dialog->AcceptBtn->click();
    });
    timer->start(20);
}

void CTestHooks::runScript(CZULMainWidget *window) const
{
    const QStringList commands =
        qEnvironmentVariable("ZUL_TEST_SCRIPT").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (commands.isEmpty())
        return;
    auto pending = std::make_shared<QStringList>(commands);
    QPointer<CZULMainWidget> target(window);
    auto *timer = new QTimer(qApp);
    // A short pause between steps lets each page paint before the next step.
    timer->setInterval(150);
    QObject::connect(timer, &QTimer::timeout, [this, pending, target, timer] {
        if (!target || pending->isEmpty()) {
            timer->stop();
            return;
        }
        if (!target->windowHandle() || !target->windowHandle()->isExposed() || m_busy->load())
            return;
        const QString command = pending->takeFirst().trimmed();
        log(QStringLiteral("script ") + command);
        runCommand(target, command);
    });
    timer->start();
}

void CTestHooks::runCommand(CZULMainWidget *window, const QString &command) const
{
    const QString verb = command.section(QLatin1Char(' '), 0, 0);
    const QString argument = command.section(QLatin1Char(' '), 1).trimmed();
    if (verb == QLatin1String("open")) {
        window->onSelectedFuction(argument.toInt());
    } else if (verb == QLatin1String("skin")) {
        window->tabBar()->onSelectSkin(argument);
    } else if (verb == QLatin1String("shot")) {
        QPixmap picture;
        if (QGuiApplication::platformName() == QLatin1String("xcb") && window->screen())
            picture = window->screen()->grabWindow(window->winId());
        if (picture.isNull())
            picture = window->grab();
        log(QStringLiteral("shot %1").arg(picture.save(argument, "PNG") ? QStringLiteral("saved")
                                                                        : QStringLiteral("failed")));
    } else if (verb == QLatin1String("close")) {
        window->close();
    } else if (verb == QLatin1String("storm")) {
        runStorm(argument.section(QLatin1Char(' '), 0, 0).toInt(),
                 argument.section(QLatin1Char(' '), 1, 1).toULongLong());
    } else if (verb == QLatin1String("logburst")) {
        runLogBurst();
    }
}

void CTestHooks::runStorm(int count, quint64 seed) const
{
    m_busy->store(true);
    // The heartbeat: a timer of the GUI thread whose longest gap is the storm's verdict.
    auto *heartbeat = new QTimer(qApp);
    auto beat = std::make_shared<QElapsedTimer>();
    auto late = std::make_shared<qint64>(0);
    beat->start();
    heartbeat->setInterval(20);
    QObject::connect(heartbeat, &QTimer::timeout,
                     [beat, late] { *late = qMax(*late, beat->restart() - 20); });
    heartbeat->start();
    auto refused = std::make_shared<std::atomic<int>>(0);
    QThread *worker = QThread::create([count, seed, refused] {
        std::mt19937_64 rng(seed);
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
            const long n1 = pick(4) == 0 ? long(rng()) : pick(12) - 1;
            const int n2 = pick(4) == 0 ? int(rng()) : pick(70) - 1;
            const int n3 = pick(4) == 0 ? int(rng()) : pick(500) - 100;
            const intptr_t n4 = pick(2) == 0 ? 0 : intptr_t(pick(1000));
            const intptr_t n5 = pick(2) == 0 ? 0 : intptr_t(int(rng()));
            if (PYXSim_InjectEvent(type, sub, n1, n2, n3, nullData ? nullptr : data.constData(),
                                   nullData ? 0 : length, n4, n5)
                != 1)
                ++*refused;
        }
        PYXSim_Flush(600000);
    });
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
