#ifndef CDIGITALCHANNELCONFIG_H
#define CDIGITALCHANNELCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include "bridge/pyxmetatypes.h"

#include <QModelIndex>

#include <memory>
#include "devconfig/framework/iremotechannelpage.h"

class CRemoteChannelDlg;
class QStandardItemModel;

namespace Ui {
class CDigitalChannelConfig;
}

// A recorder's digital channels: per channel whether it is on, time sync, decode
// priority, single or multi-link mode with its tour time, and up to 32 remote
// configurations edited in the remote channel dialog. "All" edits channel 0 and saves
// it to every channel.
class CDigitalChannelConfig : public CConfigPageBase, public IRemoteChannelPage
{
    Q_OBJECT
public:
    static constexpr int kMaxConfigs = 32;

    explicit CDigitalChannelConfig(QWidget *parent = nullptr);
    ~CDigitalChannelConfig() override;

    CRemoteChannelDlg *remoteChannelDialog() const { return m_dialog; }
    // The channel whose controls are shown: -1 none, the channel count while "All" is shown.
    int shownChannel() const { return m_shownChannel; }

signals:
    void updateDigRemoteChannelConfig(long loginId, int channel, int configId, char *data, int result);
    void updateDigRemoteChannelSearchDevice(long loginId, int channel, int configId, char *data, int result,
                                            int length);
    void updateDigitalChannelModifyDeviceIP(long loginId, int channel, int configId, int result);

public slots:
    void onUpdateDigRemoteChannelConfig(long loginId, int channel, int configId, char *data,
                                        int result) override
    {
        emit updateDigRemoteChannelConfig(loginId, channel, configId, data, result);
    }
    void onUpdateDigRemoteChannelSearchDevice(long loginId, int channel, int configId, char *data, int result,
                                              int length) override
    {
        emit updateDigRemoteChannelSearchDevice(loginId, channel, configId, data, result, length);
    }
    void onUpdateDigitalChannelModifyDeviceIP(long loginId, int channel, int configId, int result) override
    {
        emit updateDigitalChannelModifyDeviceIP(loginId, channel, configId, result);
    }
    void setLoaded(bool loaded);
    void onChangedChannel(int index);
    void onChangedMode(int index);
    void onBtnAdd();
    void onBtnDelete();
    void onSetBtnEnable(int state);
    void onDoubleClickedRow(const QModelIndex &index);
    void onClickedRow(const QModelIndex &index);
    void onTourTimeChanged(const QString &text);
    void onTourTimeEditingFinished();

protected:
    void afterFill(bool ok) override;
    void beforeSave() override;

private:
    int channelCount() const;
    int channelValue() const;  // of the current channel item; -1 without one
    int editedChannel() const; // the channel value, "All" giving 0
    void showChannel(int ch);
    void storeChannel(int ch);
    void storeNetConfigList(int mode);
    void rebuildCache(int ch);
    void setRow(int row, const PYX_DigitalNetConfig &config, bool anyType);
    void lockTime(bool lock);
    bool rowChecked(int row) const;
    void setRowChecked(int row, bool checked);
    void renumberRows();

    std::unique_ptr<Ui::CDigitalChannelConfig> ui;
    PYX_DigitalChannelConfig *m_record = nullptr;
    CRemoteChannelDlg *m_dialog = nullptr;
    QStandardItemModel *m_model = nullptr;
    bool m_loaded = false;
    int m_shownChannel = -1;
    int m_shownMode = -1;
    int m_selectedRow = -1;
    long m_deviceId = 0;
    bool m_syncLocked = false; // header byte 0
    bool m_timeModes = false;  // header byte 1
    bool m_timeLock = false;
    bool m_cache[64][64] = {};
};

#endif // CDIGITALCHANNELCONFIG_H
