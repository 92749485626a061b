/*
 * Shows three live usage figures in a grid of caption and value labels, redrawn by a widget timer
 * every kRefreshMs. The constructor records a first tick and system-time baseline from the
 * CProcessUsage source. Each refresh() then turns counter differences since the previous refresh
 * into figures and keeps the new counters as the next baseline. A figure that cannot be read
 * leaves its label as it was, except memory, which is blanked.
 */
#include "liveview/csystemstate.h"

#include "core/cappversioninfo.h"
#include "core/clanguage.h"
#include "platform/cprocessusage.h"

#include <QGridLayout>
#include <QLabel>
#include <QTimerEvent>

namespace {

constexpr int kRefreshMs = 800;
// Shares at or above 90 percent and resident memory at or above 1024 MB are drawn in red.
constexpr int kHighShare = 90;
constexpr int64_t kHighMemoryMb = 1024;

void paint(QLabel *label, bool high)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, high ? QColor(255, 0, 0) : QColor(Qt::black));
    label->setPalette(palette);
}

QString applicationName()
{
    // Only the first record's name is used; the second record is read and dropped.
    AppVersionRecord own;
    AppVersionRecord kalendo;
    CAppVersionInfo::readVersionFile(CAppVersionInfo::versionFilePath(), &own, &kalendo);
    return own.appName;
}

} // namespace

CSystemState::CSystemState(QWidget *parent, CProcessUsage *usage)
    : QWidget(parent)
    , m_programCpu(new QLabel(this))
    , m_machineCpu(new QLabel(this))
    , m_memory(new QLabel(this))
    , m_usage(usage ? usage : new CProcessUsage)
{
    setFixedSize(210, 65);
    m_programCpu->setObjectName(QStringLiteral("ProgramCpuValue"));
    m_machineCpu->setObjectName(QStringLiteral("MachineCpuValue"));
    m_memory->setObjectName(QStringLiteral("MemoryValue"));
    auto *programCaption = new QLabel(applicationName() + QLatin1Char(' ') + tr("CPU State: "), this);
    auto *machineCaption = new QLabel(tr("ALL CPU State: "), this);
    auto *memoryCaption = new QLabel(tr("Memory State: "), this);

    QPalette palette;
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    for (QLabel *label :
         {m_programCpu, m_machineCpu, m_memory, programCaption, machineCaption, memoryCaption}) {
        label->setFixedHeight(18);
        label->setPalette(palette);
    }

    auto *grid = new QGridLayout(this);
    grid->setSpacing(0);
    grid->addWidget(programCaption, 0, 0);
    grid->addWidget(m_programCpu, 0, 1);
    grid->addWidget(machineCaption, 1, 0);
    grid->addWidget(m_machineCpu, 1, 1);
    grid->addWidget(memoryCaption, 2, 0);
    grid->addWidget(m_memory, 2, 1);

    // Baselines for the first refresh; the program's CPU time has none and starts from 0.
    m_lastTick = m_usage->monotonicMs();
    m_usage->systemTimes(&m_lastIdle, &m_lastTotal);
    m_timerId = startTimer(kRefreshMs);
}

CSystemState::~CSystemState() = default;

void CSystemState::timerEvent(QTimerEvent *event)
{
    // Other timers on this widget are ignored.
    if (event->timerId() == m_timerId)
        refresh();
}

void CSystemState::showShare(QLabel *label, int64_t share)
{
    paint(label, share >= kHighShare);
    // Three leading spaces and a percent sign, e.g. 42 shows as "   42%".
    label->setText(QStringLiteral("   %1%").arg(share));
}

void CSystemState::refresh()
{
    // The program's share of all processors since the last refresh.
    m_processors = m_usage->processorCount();
    const int64_t now = m_usage->monotonicMs();
    const int64_t elapsed = now - m_lastTick;
    m_lastTick = now;
    // -1 means unavailable, so the label keeps its previous text.
    int64_t programShare = -1;
    const int64_t programMs = m_usage->processCpuMs();
    if (programMs >= 0) {
        if (elapsed > 0)
            programShare = (programMs - m_lastProgramMs) * 100 / elapsed / qMax(1, m_processors);
        m_lastProgramMs = programMs;
    }
    // On the first refresh the delta spans the whole CPU time since start, so a result over 100 is
    // shown as 0.
    if (programShare > 100)
        programShare = 0;

    // The machine's share: everything but idle time.
    uint64_t idle = 0;
    uint64_t total = 0;
    int64_t machineShare = -1;
    if (m_usage->systemTimes(&idle, &total)) {
        // Unsigned differences are cast to signed, so a counter that went backwards gives a
        // negative delta.
        const auto dIdle = static_cast<int64_t>(idle - m_lastIdle);
        const auto dTotal = static_cast<int64_t>(total - m_lastTotal);
        if (dTotal != 0)
            machineShare = (dTotal - dIdle) * 100 / dTotal;
        m_lastIdle = idle;
        m_lastTotal = total;
    }

    const int64_t resident = m_usage->residentBytes();

    if (programShare >= 0)
        showShare(m_programCpu, programShare);
    if (machineShare >= 0 && machineShare <= 100)
        showShare(m_machineCpu, machineShare);
    if (resident < 0) {
        m_memory->setText(QString());
    } else {
        // Bytes shifted right by 20 give whole MiB, e.g. 1610612736 bytes is 1536 and shows red.
        const int64_t megabytes = resident >> 20;
        paint(m_memory, megabytes >= kHighMemoryMb);
        m_memory->setText(QStringLiteral("   ")
                          + CLanguage::dataSize(megabytes, CLanguage::DataUnit::Megabytes));
    }
}
