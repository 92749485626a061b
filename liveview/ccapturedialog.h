#ifndef CCAPTUREDIALOG_H
#define CCAPTUREDIALOG_H

#include "widgets/cboxdialog.h"

#include <QImage>
#include <QString>

namespace Ui {
class CCaptureDialog;
}

// Shows a snapshot the library has just taken, with device, channel, time,
// format and size; "Save" keeps it (accepted), "Cancel" discards it (rejected).
// One dialog serves every snapshot.
class CCaptureDialog : public CBoxDialog
{
    Q_OBJECT

public:
    explicit CCaptureDialog(QWidget *parent = nullptr);
    ~CCaptureDialog() override;

    // 0 when the picture was loaded and the dialog filled, -1 when the file did not load.
    Q_INVOKABLE int setCaptureInfo(long deviceId, int channel, int reason, const QString &picturePath);

public slots:
    void onSavePicure();
    void onBrowseSavePath();
    void onCancel();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Ui::CCaptureDialog *m_ui;
    QString m_picturePath;
    bool m_loaded = false;
    QImage m_picture;
};

#endif // CCAPTUREDIALOG_H
