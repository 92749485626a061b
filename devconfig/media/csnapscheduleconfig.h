/*
 * Declares the timed-snapshot page. It reads and writes one channel entry of a
 * PYX_SnapScheduleConfig record, and its time list lives in a QStandardItemModel.
 */
#ifndef CSNAPSCHEDULECONFIG_H
#define CSNAPSCHEDULECONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include "bridge/pyxmediarecords.h"

#include <array>
#include <memory>

class QButtonGroup;
class QResizeEvent;
class QCheckBox;
class QSpinBox;
class QStandardItemModel;
namespace Ui {
class CSnapScheduleConfig;
}

// Timed snapshots of the bound channel: by interval per target, at listed times of day,
// or none; and the device's "Breviary" switch.
class CSnapScheduleConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    // Upper bound of the three interval spin boxes, and the ceiling for their minimum.
    static constexpr int MaxInterval = 86400;
    // Smallest gap, in seconds, that Add allows between a new time point and any listed one.
    static constexpr int MinSpacingSeconds = 5;

    explicit CSnapScheduleConfig(QWidget *parent = nullptr);
    ~CSnapScheduleConfig() override;

    // Exposes the time-point table, whose rows are kept sorted by time.
    QStandardItemModel *timeModel() const { return m_model; }

public slots:
    void onUpdateConfig(int configId, long loginId, int channel, char *data, int ok) override;
    void onModeClicked(int id);
    void on_btnAdd_clicked();
    void on_btnDelete_clicked();

protected:
    QString validate() override;
    void beforeSave() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    PYX_SnapScheduleChannel *channelRecord() const;
    void appendRow(int hour, int minute, int second, bool email, bool ftp, bool storage);
    void sortAndRenumber();

    std::unique_ptr<Ui::CSnapScheduleConfig> ui;
    PYX_SnapScheduleConfig *m_record = nullptr;
    // The radio id last clicked or received. It starts at 2, the close mode, and is stored into
    // the record's mode on save.
    int m_mode = 2;
    QButtonGroup *m_modes = nullptr;
    std::array<QCheckBox *, 3> m_intervalChecks = {}; // e-mail, FTP, storage
    std::array<QSpinBox *, 3> m_intervals = {};
    // Targets given to time points added with Add.
    std::array<QCheckBox *, 3> m_upChecks = {};
    QStandardItemModel *m_model = nullptr;
};

#endif // CSNAPSCHEDULECONFIG_H
