#include "ctesthooks.h"

#include "mainwindow/clogindlg.h"
#include "mainwindow/cmaintabbar.h"
#include "mainwindow/czulmainwidget.h"
#include "widgets/fancymessagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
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

void CTestHooks::answerLogin(CLoginDlg *dialog) const
{
    if (!qEnvironmentVariableIsSet("ZUL_TEST_LOGIN"))
        return;
    // One login a run; the last one serves every later run.
    const QStringList runs = qEnvironmentVariable("ZUL_TEST_LOGIN").split(QLatin1Char(','));
    const QStringList parts =
        runs.value(qBound(0, startsSoFar() - 1, int(runs.size()) - 1)).split(QLatin1Char(':'));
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
    // One script a run, "|"-separated; the last one serves every later run.
    const QStringList runs = qEnvironmentVariable("ZUL_TEST_SCRIPT").split(QLatin1Char('|'));
    const QStringList commands = runs.value(qBound(0, startsSoFar() - 1, int(runs.size()) - 1))
                                     .split(QLatin1Char(';'), Qt::SkipEmptyParts);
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
        if (!target->windowHandle() || !target->windowHandle()->isExposed() || !ready(pending->first()))
            return;
        const QString command = pending->takeFirst().trimmed();
        log(QStringLiteral("script ") + command);
        runCommand(target, command);
    });
    timer->start();
}

bool CTestHooks::ready(const QString &command)
{
    const QString verb = command.trimmed().section(QLatin1Char(' '), 0, 0);
    const QString argument = command.trimmed().section(QLatin1Char(' '), 1).trimmed();
    if (verb == QLatin1String("waitfile"))
        return QFile::exists(argument);
    if (verb == QLatin1String("waittoast"))
        return FancyMessageBox::Instance()->text() == argument;
    return true;
}

void CTestHooks::runCommand(CZULMainWidget *window, const QString &command) const
{
    const QString verb = command.section(QLatin1Char(' '), 0, 0);
    const QString argument = command.section(QLatin1Char(' '), 1).trimmed();
    if (verb == QLatin1String("field")) {
        const QString name = argument.section(QLatin1Char(' '), 0, 0);
        for (QWidget *top : QApplication::topLevelWidgets())
            for (QLineEdit *edit : top->findChildren<QLineEdit *>(name))
                edit->setText(argument.section(QLatin1Char(' '), 1));
    } else if (verb == QLatin1String("press")) {
        // The last visible button of that text (a page's, not the tab band's of the same
        // name); clicked from the event loop, since it may open a modal box.
        QAbstractButton *found = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            for (QAbstractButton *button : top->findChildren<QAbstractButton *>())
                if (button->isVisible() && button->text() == argument)
                    found = button;
        if (found)
            QMetaObject::invokeMethod(found, &QAbstractButton::click, Qt::QueuedConnection);
        else
            log(QStringLiteral("no button ") + argument);
    } else if (verb == QLatin1String("choose") || verb == QLatin1String("check")) {
        const QString name = argument.section(QLatin1Char(' '), 0, 0);
        const QString value = argument.section(QLatin1Char(' '), 1);
        for (QWidget *top : QApplication::topLevelWidgets()) {
            for (QComboBox *combo : top->findChildren<QComboBox *>(name)) {
                const int data = combo->findData(value);
                combo->setCurrentIndex(data >= 0 ? data : combo->findText(value));
            }
            for (QCheckBox *box : top->findChildren<QCheckBox *>(name))
                box->setChecked(value == QLatin1String("1"));
        }
    } else if (verb == QLatin1String("toast")) {
        log(QStringLiteral("toast ") + FancyMessageBox::Instance()->text());
    } else if (verb == QLatin1String("open")) {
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
    }
}
