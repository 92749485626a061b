/*
 * Shared mode-and-schedule logic for pages whose record stores a mode integer and a week schedule
 * at offsets the subclass gives. Clicking a mode button writes its id into the record and enables
 * the grid. afterFill reads the mode back and restores the buttons and grid. beforeSave hands the
 * grid's sections back to the record.
 */
#include "devconfig/media/cschedulepagebase.h"

#include "devconfig/media/pageform.h"
#include "devconfig/media/cweeksectiongrid.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QRadioButton>
#include <QToolButton>

CSchedulePageBase::CSchedulePageBase(QWidget *parent, int modeOffset, int scheduleOffset)
    : CConfigPageBase(parent)
    , m_modeOffset(modeOffset)
    , m_scheduleOffset(scheduleOffset)
{
}

void CSchedulePageBase::initSchedule()
{
    m_modes = new QButtonGroup(this);
    const char *const names[] = {"radioButtonClosed", "radioButtonManual", "radioButtonAuto"};
    for (int mode : {ModeAuto, ModeManual, ModeClose})
        m_modes->addButton(formChild<QRadioButton>(this, QLatin1String(names[mode])), mode);
    connect(m_modes, &QButtonGroup::buttonClicked, this, &CSchedulePageBase::onModeChanged);

    m_grid = new CWeekSectionGrid(this, m_scheduleOffset);

    adoptCommandButtons(this, formChild<QToolButton>(this, QStringLiteral("toolButtonApply")),
                        formChild<QToolButton>(this, QStringLiteral("toolButtonOK")),
                        formChild<QToolButton>(this, QStringLiteral("toolButtonCancel")));
}

void CSchedulePageBase::applyMode(int mode, bool all)
{
    // Only Auto enables the schedule; a value outside 0..2 changes nothing.
    if (mode < ModeClose || mode > ModeAuto)
        return;
    if (all)
        m_grid->setModeEnabled(mode == ModeAuto);
    else
        m_grid->setSectionsEnabled(mode == ModeAuto);
}

void CSchedulePageBase::onModeChanged()
{
    const int mode = m_modes->checkedId();
    if (mode < 0)
        return;
    applyMode(mode, true);
    writeInt(m_modeOffset, mode);
}

void CSchedulePageBase::afterFill(bool)
{
    m_grid->fill();
    const int mode = readInt(m_modeOffset);
    if (QAbstractButton *button = m_modes->button(mode)) {
        button->setChecked(true);
    } else {
        // An exclusive group refuses to uncheck its last checked button, so exclusivity is dropped
        // while all are cleared for an unknown mode.
        m_modes->setExclusive(false);
        for (QAbstractButton *b : m_modes->buttons())
            b->setChecked(false);
        m_modes->setExclusive(true);
    }
    applyMode(mode, false);
}

void CSchedulePageBase::beforeSave()
{
    m_grid->storeForSave();
}

QString CSchedulePageBase::validate()
{
    if (m_modes->checkedId() == ModeAuto && !m_grid->sectionTimesValid())
        return QCoreApplication::translate(metaObject()->className(),
                                           "begin time bigger than or equal to the end time");
    return QString();
}
