/*
 * Top-level schedule console: a status row with a run label and a run toggle button above four
 * tabs. A poll thread reads the run state from the main ini file each period and emits signals
 * that Qt queues to the GUI thread, where they update the labels and the button. Pressing the
 * button flips the state: turning on starts Kalendo with the logged-in user's name and password,
 * turning off writes a stop request to the same ini key. While Kalendo is shown as running, the
 * settings tabs are disabled.
 */
#include "ckalendowidget.h"

#include "ckalendodevicesetwidget.h"
#include "ckalendodisksetwidget.h"
#include "ckalendotimesetwidget.h"
#include "ckalendoversionwidget.h"

#include "bridge/cgloballogic.h"
#include "core/cinifile.h"
#include "core/cmainini.h"
#include "core/csavecheck.h"
#include "core/siblingprogram.h"
#include "core/skin.h"
#include "platform/cprocesslist.h"

#include <QFileInfo>
#include <cstring>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kRunStatusKey = QStringLiteral("Kalendo/RunStatus");

// Run-state texts, whole; a state past the end shows the record text.
const char *const kRunTexts[] = {
    QT_TRANSLATE_NOOP("CKalendoWidget", "Run status is not started"),
    QT_TRANSLATE_NOOP("CKalendoWidget", "Run status start"),
    QT_TRANSLATE_NOOP("CKalendoWidget", "Run status logging in"),
    QT_TRANSLATE_NOOP("CKalendoWidget", "Run status login failed"),
    QT_TRANSLATE_NOOP("CKalendoWidget", "Run status is running(no power)"),
    QT_TRANSLATE_NOOP("CKalendoWidget", "Run status is running"),
    QT_TRANSLATE_NOOP("CKalendoWidget", "Run status is stopping"),
    QT_TRANSLATE_NOOP("CKalendoWidget", "Run status has stopped"),
};

// Record-state texts, whole.
const char *const kRecordTexts[] = {
    QT_TRANSLATE_NOOP("CKalendoWidget", "Record function is not started"),
    QT_TRANSLATE_NOOP("CKalendoWidget", "Record function is not started"),
    QT_TRANSLATE_NOOP("CKalendoWidget", "Record function is starting"),
    QT_TRANSLATE_NOOP("CKalendoWidget", "Record function is recording"),
    QT_TRANSLATE_NOOP("CKalendoWidget", "Record function is stopping"),
    QT_TRANSLATE_NOOP("CKalendoWidget", "Record function has stopped"),
};

// The style swaps the two icons: the "on" look shows Status_On at rest and Status_Off on hover,
// and the "off" look the reverse.
QString buttonStyle(bool on)
{
    const QString shown = on ? QStringLiteral("Status_On") : QStringLiteral("Status_Off");
    const QString other = on ? QStringLiteral("Status_Off") : QStringLiteral("Status_On");
    return QStringLiteral(
               "QToolButton{border:0px;border-image:url(%1/icons/%2.png)}"
               "QToolButton:hover{border:0px;border-image:url(%1/icons/%3.png)}"
               "QToolButton:unchecked{border:0px;border-image:url(%1/icons/%2.png)}"
               "QToolButton:checked{border:0px;border-image:url(%1/icons/%3.png);color:rgb(250,250,250)}")
        .arg(skinPath(), shown, other);
}

// Fixed-height expanding spacers placed on both sides of the status group share the row's width
// with it.
QWidget *strip(QWidget *parent)
{
    auto *w = new QWidget(parent);
    w->setFixedHeight(20);
    w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return w;
}

} // namespace

// A record state outside the table gives an empty text, which blanks the record label.
QString CKalendoWidget::recordText(int record)
{
    if (record < 0 || record >= int(std::size(kRecordTexts)))
        return QString();
    return tr(kRecordTexts[record]);
}

// A run state past the table falls back to the record text; the poll always passes record 0, so
// such a state shows "Record function is not started".
QString CKalendoWidget::runText(int run, int record)
{
    if (run < 0 || run >= int(std::size(kRunTexts)))
        return recordText(record);
    return tr(kRunTexts[run]);
}

CKalendoWidget::CKalendoWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MainWidget_CKalendoWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    auto *group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("KalendoWidgetGroup"));
    group->setFixedHeight(30);
    group->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(group);
    row->setContentsMargins(20, 0, 20, 0);
    row->setSpacing(10);
    auto *title = new QLabel(tr("Record Plan"), group);
    title->setFixedSize(120, 20);
    // The record label stays hidden, though the poll still sets its text.
    m_recordLabel = new QLabel(tr("Recording"), group);
    m_recordLabel->setObjectName(QStringLiteral("KalendoRecordLabel"));
    m_recordLabel->setFixedSize(240, 20);
    m_recordLabel->hide();
    m_runLabel = new QLabel(tr("Running"), group);
    m_runLabel->setObjectName(QStringLiteral("KalendoRunLabel"));
    m_runLabel->setFixedSize(480, 20);
    m_runButton = new QToolButton(group);
    m_runButton->setObjectName(QStringLiteral("KalendoRunButton"));
    m_runButton->setFixedSize(20, 20);
    // As the button is not checkable, its :checked rules never apply; the on/off look comes only
    // from the style chosen by buttonStyle.
    m_runButton->setCheckable(false);
    row->addWidget(title);
    row->addWidget(m_recordLabel);
    row->addWidget(m_runLabel);
    row->addWidget(m_runButton);
    top->addWidget(strip(this));
    top->addWidget(group);
    top->addWidget(strip(this));
    layout->addLayout(top);
    // Initial "off" look until the first poll sets the real state.
    m_runButton->setStyleSheet(
        QStringLiteral("QToolButton{border:0px;border-image:url(%1/icons/Status_Off.png)}"
                       "QToolButton:hover{border:0px;border-image:url(%1/icons/Status_On.png)}"
                       "QToolButton:checked{border:0px;border-image:url(%1/icons/Status_On.png);"
                       "color:rgb(250,250,250)}")
            .arg(skinPath()));

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("KalendoTabs"));
    m_tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_deviceSet = new CKalendoDeviceSetWidget(this);
    m_diskSet = new CKalendoDiskSetWidget(this);
    m_timeSet = new CKalendoTimeSetWidget(this);
    m_version = new CKalendoVersionWidget(this);
    m_tabs->addTab(m_deviceSet, tr("Device Set"));
    m_tabs->addTab(m_diskSet, tr("Disk Set"));
    m_tabs->addTab(m_timeSet, tr("Time Set"));
    m_tabs->addTab(m_version, tr("Version"));
    layout->addWidget(m_tabs);

    // These signals are emitted from the poll thread; Qt queues them to the GUI thread, where the
    // labels and the button are changed.
    connect(this, &CKalendoWidget::setRecordText, m_recordLabel, &QLabel::setText);
    connect(this, &CKalendoWidget::setRunText, m_runLabel, &QLabel::setText);
    connect(m_runButton, &QToolButton::clicked, this, &CKalendoWidget::onSetRunStatus);
    connect(this, &CKalendoWidget::setRunStatusStyle, this, &CKalendoWidget::onSetRunStatusStyle);
    connect(this, &CKalendoWidget::setRecordStatus, this, &CKalendoWidget::onSetRecordStatus);

    // m_stop must be false before start, since the loop tests it before its first read.
    m_poll.setThreadFunc(&CKalendoWidget::pollRunStatus, this);
    m_stop = false;
    m_poll.start();
}

CKalendoWidget::~CKalendoWidget()
{
    // The poll ends within one period; no thread object goes while it runs.
    m_stop = true;
    m_poll.wait();
}

bool CKalendoWidget::startKalendo()
{
    const QString program = siblingProgramPath(QStringLiteral("Kalendo"));
    // No second Kalendo of this user.
    if (!CProcessList::findByExecutableName(QFileInfo(program).fileName()).isEmpty())
        return false;
    // The record is zeroed first so that an unfilled field gives an empty name or password rather
    // than stray bytes.
    PYX_UserInfo user;
    std::memset(&user, 0, sizeof(user));
    CGlobalLogic::Instance()->getLoginedUser(&user);
    const QString name = QString::fromLocal8Bit(user.name, qstrnlen(user.name, sizeof(user.name)));
    const QString password =
        QString::fromLocal8Bit(user.password, qstrnlen(user.password, sizeof(user.password)));
    // The name and password are passed as Kalendo's two arguments; false is returned when the
    // process could not be started.
    return QProcess::startDetached(program, {name, password});
}

void CKalendoWidget::onSetRunStatus()
{
    // Flips m_running first, so the test below sees the new state: true means the user asked to
    // start.
    onSetRunStatusStyle(!m_running);
    if (m_running) {
        startKalendo();
    } else {
        // Kalendo stops when it reads the request: one that was not written is said.
        CSaveCheck saves;
        CIniFile ini(CMainIni::configFilePath());
        ini.setValue(kRunStatusKey, kStopRequest);
        ini.sync();
        if (!saves.ok())
            FancyMessageBox::showMessage(saves.message());
    }
}

// Tabs are enabled or disabled only when the state really changes, not on every poll.
void CKalendoWidget::onSetRunStatusStyle(bool on)
{
    if (on != m_running)
        onSetWidgetEnableAndVisible(on);
    m_running = on;
    const QString style = buttonStyle(on);
    // The poll repeats the state every period; an unchanged look is not set again.
    if (m_runButton->styleSheet() != style)
        m_runButton->setStyleSheet(style);
}

// While Kalendo runs, the tab widget and the device, disk and time tabs cannot be edited.
void CKalendoWidget::onSetWidgetEnableAndVisible(bool running)
{
    m_tabs->setEnabled(!running);
    m_deviceSet->setEnabled(!running);
    m_diskSet->setEnabled(!running);
    m_timeSet->setEnabled(!running);
}

void CKalendoWidget::onSetRecordStatus(int record, int run)
{
    emit setRecordText(recordText(record));
    emit setRunText(runText(run, record));
}

// Runs on the poll thread until m_stop is set, sleeping one period between reads.
int CKalendoWidget::pollRunStatus(void *argument)
{
    auto *self = static_cast<CKalendoWidget *>(argument);
    const QString path = CMainIni::configFilePath();
    while (!self->m_stop) {
        // The file is opened afresh each period so that writes by Kalendo are seen; a missing key
        // reads as 0.
        const int value = CIniFile(path).intValue(kRunStatusKey, 0);
        emit self->setRecordStatus(0, value);
        emit self->setRunStatusStyle(isRunningState(value));
        CMyThread::sleep(kPollMs);
    }
    return 0;
}
