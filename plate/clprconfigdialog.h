#ifndef CLPRCONFIGDIALOG_H
#define CLPRCONFIGDIALOG_H

#include "widgets/cboxdialog.h"

class CLPREntryExitSetWidget;
class CLPRLedShowConfigWidget;
class CLprBlackWhiteListConfigWidget;
class CLPRBlackWhiteListImportOrExportWidget;
class CLPRAutoConrolGateWidget;

namespace Ui {
class CLprConfigDialog;
}

// The modal "Plate Config" dialog with the plate camera's five setting tabs; the tabs
// exchange their functions with the camera themselves.
class CLprConfigDialog : public CBoxDialog
{
    Q_OBJECT

public:
    explicit CLprConfigDialog(QWidget *parent = nullptr);
    ~CLprConfigDialog() override;

    void setDeviceChannel(long deviceId, int channel);

private:
    Ui::CLprConfigDialog *ui;
    CLPREntryExitSetWidget *m_entryExit;
    CLPRLedShowConfigWidget *m_ledConfig;
    CLprBlackWhiteListConfigWidget *m_listMode;
    CLPRBlackWhiteListImportOrExportWidget *m_importExport;
    CLPRAutoConrolGateWidget *m_gate;
};

#endif // CLPRCONFIGDIALOG_H
