#include "devconfig/media/cschedulepagebase.h"

#include "devconfig/media/commandrow.h"
#include "devconfig/media/cweeksectiongrid.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

CSchedulePageBase::CSchedulePageBase(QWidget *parent, int modeOffset, int scheduleOffset)
    : CConfigPageBase(parent)
    , m_layout(new QGridLayout(this))
    , m_modeOffset(modeOffset)
    , m_scheduleOffset(scheduleOffset)
{
    m_layout->setContentsMargins(20, 20, 20, 20);
    m_layout->setSpacing(15);
}

void CSchedulePageBase::buildSchedule(int row, const char *context)
{
    auto text = [context](const char *source) { return QCoreApplication::translate(context, source); };
    auto *modeRow = new QHBoxLayout;
    auto *label = new QLabel(text("Mode"), this);
    label->setObjectName(QStringLiteral("labelMode"));
    modeRow->addWidget(label);
    m_modes = new QButtonGroup(this);
    const char *const names[] = {"radioButtonClosed", "radioButtonManual", "radioButtonAuto"};
    const char *const texts[] = {QT_TRANSLATE_NOOP("CRecordConfig", "Close"),
                                 QT_TRANSLATE_NOOP("CRecordConfig", "Manual"),
                                 QT_TRANSLATE_NOOP("CRecordConfig", "Auto")};
    for (int mode : {ModeAuto, ModeManual, ModeClose}) {
        auto *button = new QRadioButton(text(texts[mode]), this);
        button->setObjectName(QLatin1String(names[mode]));
        m_modes->addButton(button, mode);
        modeRow->addWidget(button);
    }
    modeRow->addStretch();
    m_layout->addLayout(modeRow, row, 0, 1, 6);
    connect(m_modes, &QButtonGroup::buttonClicked, this, &CSchedulePageBase::onModeChanged);

    m_grid = new CWeekSectionGrid(this, m_scheduleOffset, m_layout, row + 1, context);

    m_layout->addLayout(commandRow(this, QSize(80, 35)), row + 1 + CWeekSectionGrid::Sections + 1, 0, 1, 6);
    m_layout->setRowStretch(row + 1 + CWeekSectionGrid::Sections, 1);
}

void CSchedulePageBase::applyMode(int mode, bool all)
{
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
