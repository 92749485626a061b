#ifndef CSCHEDULEPAGEBASE_H
#define CSCHEDULEPAGEBASE_H

#include "devconfig/framework/cconfigpagebase.h"

class CWeekSectionGrid;
class QButtonGroup;

// A page whose record holds a mode ("Auto", "Manual", "Close") and a week schedule:
// the mode row, the week-section grid and the Apply, OK and Cancel row of its form.
class CSchedulePageBase : public CConfigPageBase
{
    Q_OBJECT
public:
    enum Mode
    {
        ModeClose = 0,
        ModeManual = 1,
        ModeAuto = 2,
    };

    CWeekSectionGrid *grid() const { return m_grid; }

public slots:
    void onModeChanged();

protected:
    CSchedulePageBase(QWidget *parent, int modeOffset, int scheduleOffset);
    // After the page's form is set up: takes its mode buttons, week-section rows and
    // Apply, OK and Cancel by their names.
    void initSchedule();

    void afterFill(bool ok) override;
    void beforeSave() override;
    QString validate() override;

private:
    void applyMode(int mode, bool all);

    int m_modeOffset;
    int m_scheduleOffset;
    CWeekSectionGrid *m_grid = nullptr;
    QButtonGroup *m_modes = nullptr;
};

#endif // CSCHEDULEPAGEBASE_H
