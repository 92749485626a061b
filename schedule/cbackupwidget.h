#ifndef CBACKUPWIDGET_H
#define CBACKUPWIDGET_H

#include "widgets/cdropwidget.h"

#include <QStringList>

class QLineEdit;

// Function page "Backup": copies the logged-in user's data files to a folder, hands a
// backup folder to the restore program Quillon (ZUL then ends and Quillon restarts it),
// and has the client library convert a recorded H.264 file to AVI.
class CBackupWidget : public CDropWidget
{
    Q_OBJECT

public:
    explicit CBackupWidget(QWidget *parent = nullptr);

    // Copies the backed-up set of userFolder into target: each file complete or not at
    // all, logs.db through SQLite's online backup. Returns the names (maps/ for
    // pictures) whose copy failed.
    static QStringList backupUserData(const QString &userFolder, const QString &target);

    // Quillon's command line for a restore of source into userFolder.
    static QStringList quillonArguments(const QString &source, const QString &userFolder);

public slots:
    void onDevicesExportPathBtnClicked();
    void onDevicesExportClicked();
    void onDevicesImportPathBtnClicked();
    void onDevicesImportClicked();
    void onbtnH264BackClicked();
    void onbtnAviBrowseClicked();
    void onbtnConvertClicked();
    void onShowConverFinish();

private:
    void chooseFolder(QLineEdit *field);
    QString userFolder() const;

    QLineEdit *m_backupPath = nullptr;
    QLineEdit *m_recoveryPath = nullptr;
    QLineEdit *m_h264File = nullptr;
    QLineEdit *m_aviPath = nullptr;
};

#endif // CBACKUPWIDGET_H
