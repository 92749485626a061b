#ifndef CPOINTTOURDIALOG_H
#define CPOINTTOURDIALOG_H

#include "widgets/cboxdialog.h"

#include <memory>

namespace Ui {
class CPointTourDialog;
}

// Edits one cruise of the PTZ camera in the active pane: adds a preset with its stay
// time, removes a preset, or clears the cruise. It only emits the command.
class CPointTourDialog : public CBoxDialog
{
    Q_OBJECT

public:
    enum Command
    {
        CmdAddPreset = 19,
        CmdRemovePreset = 20,
        CmdClearCruise = 21
    };
    static constexpr int kMinStayTime = 5;

    explicit CPointTourDialog(QWidget *parent);
    ~CPointTourDialog() override;

    void setCruiseNo(int cruise);

signals:
    void cruiseControl(int command, int cruise, int preset, int stayTime);

public slots:
    void onAddPreset();
    void onRemovePreset();
    void onClearPreset();
    void onBtnClose();

protected:
    void onClose() override;

private:
    int cruise() const;
    int preset() const;
    int stayTime() const;

    std::unique_ptr<Ui::CPointTourDialog> m_ui;
};

#endif // CPOINTTOURDIALOG_H
