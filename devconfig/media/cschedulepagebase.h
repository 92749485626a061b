#ifndef CSCHEDULEPAGEBASE_H
#define CSCHEDULEPAGEBASE_H

#include "devconfig/framework/cconfigpagebase.h"

class CWeekSectionGrid;
class QButtonGroup;
class QGridLayout;
class QRadioButton;
class QToolButton;

// A page whose record holds a mode ("Auto", "Manual", "Close") and a week schedule:
// the mode row, the week-section grid and the Apply, OK and Cancel row below the
// page's own rows.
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
    // The page's own rows go into layout() from row 0; then buildSchedule adds the rest.
    QGridLayout *layout() const { return m_layout; }
    void buildSchedule(int firstRow, const char *context);

    void afterFill(bool ok) override;
    void beforeSave() override;
    QString validate() override;

private:
    void applyMode(int mode, bool all);

    QGridLayout *m_layout;
    int m_modeOffset;
    int m_scheduleOffset;
    CWeekSectionGrid *m_grid = nullptr;
    QButtonGroup *m_modes = nullptr;
};

#endif // CSCHEDULEPAGEBASE_H
