#ifndef CDOWNLOADBYTIMEDIALOG_H
#define CDOWNLOADBYTIMEDIALOG_H

#include "bridge/pyxmetatypes.h"
#include "widgets/cboxdialog.h"

#include <QDateTime>

class QDateTimeEdit;

// Chooses the stretch of one record file to download, within the record's begin and
// end. Accepted only with a begin earlier than the end.
class CDownloadByTimeDialog : public CBoxDialog
{
    Q_OBJECT

public:
    explicit CDownloadByTimeDialog(PYX_RecordInfo *record, QWidget *parent = nullptr);

    QDateTime beginDateTime() const;
    QDateTime endDateTime() const;

public slots:
    void onOK();
    void onCancel();

private:
    QDateTimeEdit *m_beginEdit = nullptr;
    QDateTimeEdit *m_endEdit = nullptr;
    PYX_RecordInfo *m_record;
};

#endif // CDOWNLOADBYTIMEDIALOG_H
