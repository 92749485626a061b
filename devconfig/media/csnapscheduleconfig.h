#ifndef CSNAPSCHEDULECONFIG_H
#define CSNAPSCHEDULECONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include "bridge/pyxmediarecords.h"

class QButtonGroup;
class QCheckBox;
class QFrame;
class QSpinBox;
class QStandardItemModel;
class QTableView;
class QTimeEdit;

// Timed snapshots of the bound channel: by interval per target, at listed times of day,
// or none; and the device's "Breviary" switch.
class CSnapScheduleConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    static constexpr int MaxInterval = 86400;
    static constexpr int MinSpacingSeconds = 5;

    explicit CSnapScheduleConfig(QWidget *parent = nullptr);

    QStandardItemModel *timeModel() const { return m_model; }

public slots:
    void onUpdateConfig(int configId, long loginId, int channel, char *data, int ok) override;
    void on_groupButton_clicked(int id);
    void on_btnAdd_clicked();
    void on_btnDelete_clicked();

protected:
    QString validate() override;
    void beforeSave() override;

private:
    PYX_SnapScheduleChannel *channelRecord() const;
    void appendRow(int hour, int minute, int second, bool email, bool ftp, bool storage);
    void sortAndRenumber();

    PYX_SnapScheduleConfig *m_record = nullptr;
    int m_mode = 2;
    QButtonGroup *m_modes = nullptr;
    QCheckBox *m_breviary = nullptr;
    QFrame *m_intervalFrame = nullptr;
    QFrame *m_uploadFrame = nullptr;
    QCheckBox *m_intervalChecks[3] = {}; // e-mail, FTP, storage
    QSpinBox *m_intervals[3] = {};
    QCheckBox *m_upChecks[3] = {};
    QTimeEdit *m_time = nullptr;
    QTableView *m_table = nullptr;
    QStandardItemModel *m_model = nullptr;
};

#endif // CSNAPSCHEDULECONFIG_H
