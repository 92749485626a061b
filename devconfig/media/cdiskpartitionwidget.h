#ifndef CDISKPARTITIONWIDGET_H
#define CDISKPARTITIONWIDGET_H

#include "widgets/cboxdialog.h"

#include <memory>

class QLineEdit;
class QShowEvent;
namespace Ui {
class CDiskPartitionWidget;
}

// Divides a disk between a record partition and a picture partition: the two sizes (MB)
// always add up to the disk size, and OK wants 1 GB or more for each.
class CDiskPartitionWidget : public CBoxDialog
{
    Q_OBJECT
public:
    explicit CDiskPartitionWidget(QWidget *parent = nullptr);
    ~CDiskPartitionWidget() override;

    int recordSize = 0;
    int pictureSize = 0;
    int diskSize = 0;

public slots:
    void onRecPartitionChanged(const QString &text);
    void onPicPartitionChanged(const QString &text);
    void onBtnOK();
    void onBtnCancel();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void edited(QLineEdit *field, int *size, QLineEdit *other, int *otherSize, bool *reacts,
                bool *otherReacts, const QString &text);

    std::unique_ptr<Ui::CDiskPartitionWidget> ui;
    bool m_recordReacts = true;
    bool m_pictureReacts = true;
};

#endif // CDISKPARTITIONWIDGET_H
