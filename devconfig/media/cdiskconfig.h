#ifndef CDISKCONFIG_H
#define CDISKCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include "bridge/pyxmediarecords.h"

#include <QModelIndex>

#include <memory>
#include "devconfig/framework/istorageresultpage.h"

class QResizeEvent;
class QStandardItemModel;
class QTableView;
class QToolButton;
namespace Ui {
class CDiskConfig;
}

// The bound device's disks and partitions, and the operations on one of them: set its
// use, format, recover, partition. Every operation is a save of the whole record with
// its operation block filled in, after a question.
class CDiskConfig : public CConfigPageBase, public IStorageResultPage
{
    Q_OBJECT
public:
    explicit CDiskConfig(QWidget *parent = nullptr);
    ~CDiskConfig() override;

    QStandardItemModel *diskModel() const { return m_model; }
    static QString sizeText(int megabytes);
    static QString timeText(const PYX_StorageTime &t);

signals:
    void getConfigByRefush(int configId, char *record, int size);

public slots:
    void onUpdateConfig(int configId, long loginId, int channel, char *data, int ok) override;
    void onClickedTableViewDisk(const QModelIndex &index);
    void onClickedBtnReadWriteDisk();
    void onClickedBtnSnapshotDisk();
    void onClickedBtnReadOnlyDisk();
    void onClickedBtnRedundantDisk();
    void onClickedBtnFormatDisk();
    void onClickedBtnRecoverDisk();
    void onClickedBtnPartitionDisk();
    void onUpdateSaveOpertionStorageInfoResult(long loginId, int channel, int configId, int result) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool selected() const;
    void fitColumns();
    void operate(int operation, int newType, const QString &question);
    void send();
    int diskCount() const;
    int partitionCount(int disk) const;

    std::unique_ptr<Ui::CDiskConfig> ui;
    PYX_StorageInfo *m_record = nullptr;
    QTableView *m_table = nullptr;
    QStandardItemModel *m_model = nullptr;
    QList<QToolButton *> m_operations;
    QToolButton *m_snapshot = nullptr;
    int m_operationsSent = 0; // results answer only operations of this page
    int m_diskNumber = -1;
    int m_partition = -1;
    int m_disk = -1;
};

#endif // CDISKCONFIG_H
