#include "ctesthooks.h"

#include "mainwindow/clogindlg.h"
#include "mainwindow/cmaintabbar.h"
#include "mainwindow/cwizarddlg.h"
#include "mainwindow/czulmainwidget.h"
#include "widgets/cmessagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <memory>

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

void CTestHooks::showBoxes() const
{
    const QString folder = qEnvironmentVariable("ZUL_TEST_SHOW_BOXES");
    if (folder.isEmpty())
        return;
    auto shown = std::make_shared<int>(0);
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [this, folder, shown] {
        // A box counts as on the screen once it has been exposed for a few ticks.
        constexpr int ExposedTicks = 3;
        static const char *const Ticks = "zulTestExposedTicks";
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<CMessageBox *>(w);
            if (!box || !box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed())
                continue;
            const int ticks = box->property(Ticks).toInt();
            if (ticks < 0)
                continue;
            if (ticks < ExposedTicks) {
                box->setProperty(Ticks, ticks + 1);
                continue;
            }
            box->setProperty(Ticks, -1);
            const QRect area(box->mapToGlobal(QPoint(0, 0)), box->size());
            const QString file = QDir(folder).filePath(
                QStringLiteral("box%1-%2.png").arg(QCoreApplication::applicationPid()).arg(++*shown));
            // The screen's own pixels: what an operator sees there, whatever is on top.
            QPixmap picture;
            if (QScreen *screen = box->screen())
                picture = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
            auto rectText = [](const QRect &r) {
                return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
            };
            if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
                log(QStringLiteral("box ") + label->text());
            if (QWidget *panel = box->findChild<QFrame *>(QStringLiteral("CMessageBox")))
                log(QStringLiteral("box panel ")
                    + rectText(QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size())));
            for (QAbstractButton *button : box->findChildren<QAbstractButton *>())
                log(QStringLiteral("box button %1 at %2")
                        .arg(button->text(),
                             rectText(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()))));
            log(QStringLiteral("box shot %1 %2 at %3")
                    .arg(picture.save(file, "PNG") ? QStringLiteral("saved") : QStringLiteral("failed"), file,
                         rectText(area)));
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
        if (!target->windowHandle() || !target->windowHandle()->isExposed())
            return;
        // A question or a waiting dialog that a step opened is answered first.
        if (QApplication::activeModalWidget())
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
    } else if (verb == QLatin1String("wizard")) {
        // The first-start wizard: add automatically, do not show it again, Ok.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *wizard = qobject_cast<CWizardDlg *>(w);
            if (!wizard || !wizard->isVisible())
                continue;
            wizard->radioButtonAutoAdd->setChecked(true);
            wizard->checkBoxDontShow->setChecked(true);
            QMetaObject::invokeMethod(wizard->toolButtonNext, &QAbstractButton::click, Qt::QueuedConnection);
        }
    } else if (verb == QLatin1String("close")) {
        window->close();
    }
}
