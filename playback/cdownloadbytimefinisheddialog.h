#ifndef CDOWNLOADBYTIMEFINISHEDDIALOG_H
#define CDOWNLOADBYTIMEFINISHEDDIALOG_H

#include "widgets/cboxdialog.h"

// Offered when a stretch has been downloaded: show the file, download another stretch
// of the record, or nothing.
class CDownloadByTimeFinishedDialog : public CBoxDialog
{
    Q_OBJECT

public:
    enum Choice
    {
        NoChoice = 0,
        OpenFilePath = 1,
        ContinueDownload = 2,
        CancelChoice = 3
    };

    explicit CDownloadByTimeFinishedDialog(QWidget *parent = nullptr);

    int choice() const { return m_choice; }

public slots:
    void onOpenFileBtnClick();
    void onContinueDownloadBtnClick();
    void onCancel();

private:
    void choose(int choice);

    int m_choice = NoChoice;
};

#endif // CDOWNLOADBYTIMEFINISHEDDIALOG_H
