#ifndef CSNAPSHOTLINKPAGE_H
#define CSNAPSHOTLINKPAGE_H

#include "devconfig/framework/calarmlinkpage.h"

#include <QString>
#include "devconfig/framework/icapturepicturepage.h"

class QDialog;

// A linkage page with a dialog that opens over a fresh snapshot of the bound channel: its
// button asks for the picture, and only the answer to that request, reaching the page
// while it shows and the dialog is closed, opens the dialog.
class CSnapshotLinkPage : public CAlarmLinkPage, public ICapturePicturePage
{
    Q_OBJECT
public:
    using CAlarmLinkPage::CAlarmLinkPage;

signals:
    void catchPicture();

public slots:
    void onBtnLprInfoSetting();
    void onUpdateCapturePic(const QString &path) override;

protected:
    virtual QDialog *snapshotDialog() const = 0;
    // Hands the dialog the record's block and the picture, and runs it.
    virtual void openOver(const QString &path) = 0;

private:
    bool m_snapshotPending = false;
};

#endif // CSNAPSHOTLINKPAGE_H
