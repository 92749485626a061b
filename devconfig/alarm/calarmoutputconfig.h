#ifndef CALARMOUTPUTCONFIG_H
#define CALARMOUTPUTCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include "bridge/pyxalarmrecords.h"

#include <QList>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QRadioButton;

namespace Ui {
class CAlarmOutputConfig;
}

// The mode of each alarm output ("Auto", "Manual", "Closed"), outputs 1 to 8, with the
// status the device reports and "All" buttons that set every shown output.
class CAlarmOutputConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    static constexpr int MaxOutputs = 8;

    explicit CAlarmOutputConfig(QWidget *parent = nullptr);
    ~CAlarmOutputConfig() override;

public slots:
    void onAutoAllToggled(bool checked);
    void onManualAllToggled(bool checked);
    void onCloseAllToggled(bool checked);
    void onAutoBtnToggled(bool);
    void onManualBtnToggled(bool);
    void onCloseBtnToggled(bool);

protected:
    void afterFill(bool ok) override;
    void beforeSave() override;
    QString validate() override;

private:
    int shownOutputs() const;
    void allToggled(int mode, bool checked);
    void buttonToggled(int mode);

    std::unique_ptr<Ui::CAlarmOutputConfig> ui;
    PYX_AlarmOutInfo *m_record = nullptr;
    // By mode (0 auto, 1 manual, 2 closed): the outputs' buttons and the "All" button.
    QList<QRadioButton *> m_modes[3];
    QRadioButton *m_all[3] = {};
    QList<QCheckBox *> m_status;
    QList<QLabel *> m_labels;
    QList<QButtonGroup *> m_groups;
};

#endif // CALARMOUTPUTCONFIG_H
