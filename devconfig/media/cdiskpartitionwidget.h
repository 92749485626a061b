#ifndef CDISKPARTITIONWIDGET_H
#define CDISKPARTITIONWIDGET_H

#include "widgets/cboxdialog.h"

class QLineEdit;
class QShowEvent;

// Divides a disk between a record partition and a picture partition: the two sizes (MB)
// always add up to the disk size, and OK wants 1 GB or more for each.
class CDiskPartitionWidget : public CBoxDialog
{
    Q_OBJECT
public:
    explicit CDiskPartitionWidget(QWidget *parent = nullptr);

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

    bool m_recordReacts = true;
    bool m_pictureReacts = true;
    QLineEdit *m_record = nullptr;
    QLineEdit *m_picture = nullptr;
};

#endif // CDISKPARTITIONWIDGET_H
