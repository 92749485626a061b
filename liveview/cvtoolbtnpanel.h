#ifndef CVTOOLBTNPANEL_H
#define CVTOOLBTNPANEL_H

#include <QWidget>

class QToolButton;

// The strip of small buttons under a pane grid: one split button per offered
// pane count and, with flag 0, the functions "Maximize Window", "Save View"
// and "Tour". The owner reacts to its signals.
class CVToolBtnPanel : public QWidget
{
    Q_OBJECT

public:
    // Function buttons of triggerFunction.
    enum Function : int
    {
        MaximizeFunction = 0,
        SaveViewFunction = 1,
        TourFunction = 2
    };

    CVToolBtnPanel(const int *paneCounts, int count, QWidget *parent, int flag);

signals:
    void changeWindowMode(int paneCount);
    void triggerFunction(int function);
    void updateTourStatus(bool touring);
    void updateRecordStatus(bool recording);

public slots:
    void onUpdateTourStatus(bool touring);
    void onUpdateRecordStatus(bool recording);

private:
    QToolButton *m_tourButton = nullptr;
    QToolButton *m_recordAllButton = nullptr; // never built
};

#endif // CVTOOLBTNPANEL_H
