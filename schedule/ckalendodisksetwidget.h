#ifndef CKALENDODISKSETWIDGET_H
#define CKALENDODISKSETWIDGET_H

#include <QList>
#include <QWidget>

#include <memory>

class QStandardItemModel;

namespace Ui {
class CKalendoDiskSetWidget;
}

// One drive the schedule may record to, sizes in whole GB.
struct KalendoDiskInfo
{
    bool systemDrive = false;
    QString rootPath;
    int total = 0;
    int used = 0;
    int free = 0;
};

// Disk Set tab of the schedule console: the drives Kalendo records to and its packet time,
// reserve space, alarm-record delay and overwrite flag, kept in the user's Kalendo keys.
class CKalendoDiskSetWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CKalendoDiskSetWidget(QWidget *parent = nullptr);
    ~CKalendoDiskSetWidget() override;

    static bool getDiskSpace(int *total, int *used, int *free, const QString &rootPath);
    const QList<KalendoDiskInfo> &disks() const { return m_disks; }
    QStandardItemModel *model() const { return m_model; }

public slots:
    void onBtnSave();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void probeDisks();
    void loadSettings();

    std::unique_ptr<Ui::CKalendoDiskSetWidget> ui;
    QStandardItemModel *m_model;
    QList<KalendoDiskInfo> m_disks;
};

#endif // CKALENDODISKSETWIDGET_H
