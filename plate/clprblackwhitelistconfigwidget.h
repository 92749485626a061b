#ifndef CLPRBLACKWHITELISTCONFIGWIDGET_H
#define CLPRBLACKWHITELISTCONFIGWIDGET_H

#include "plate/lprexchange.h"
#include "plate/lprrecords.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QRadioButton;

namespace Ui {
class CLprBlackWhiteListConfigWidget;
}

// The "Black and White List Mode" tab: each list's work mode and how plates are
// matched against its entries.
class CLprBlackWhiteListConfigWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CLprBlackWhiteListConfigWidget(QWidget *parent = nullptr);
    ~CLprBlackWhiteListConfigWidget() override;

    void setDeviceChannel(long deviceId, int channel) { m_bind.setDeviceChannel(deviceId, channel); }

private slots:
    void onBtnApply();
    void onRadioBtnWorkMode(int id);
    void onStateChangedPlainCharBlack(int state);
    void onStateChangedPlainCharWhite(int state);
    void onUpdateGetLPRBlackWhiteListMode(long deviceId, int channel, int function, int result);
    void onUpdateSetLPRBlackWhiteListMode(long deviceId, int channel, int function, int result);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // One list's controls, in the order of the click ids (black 0..9, white 10..19).
    struct ListControls
    {
        QRadioButton *work[3];   // indexed by work mode: close, offline, always
        QRadioButton *length[3]; // 1, 2, 3
        QCheckBox *match[4];     // exact, ignore Chinese, similar, plain
    };

    void fillConfigFromUi();
    void fillList(const ListControls &c, const LPRBlackWhiteListModeEntry &entry);
    void collectList(const ListControls &c, LPRBlackWhiteListModeEntry &entry);
    static void setLengthEnabled(const ListControls &c, bool on);

    Ui::CLprBlackWhiteListConfigWidget *ui;
    LprRecord<LPRBlackWhiteListMode> m_record;
    LprExchange m_bind;
    ListControls m_lists[2]; // 0 black, 1 white
};

#endif // CLPRBLACKWHITELISTCONFIGWIDGET_H
