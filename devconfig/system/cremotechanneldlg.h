#ifndef CREMOTECHANNELDLG_H
#define CREMOTECHANNELDLG_H

#include "widgets/cboxdialog.h"

#include "bridge/pyxmetatypes.h"

#include <QModelIndex>

#include <cstdint>
#include <map>
#include <memory>

class CRemoteNetSetDlg;
class QStandardItemModel;

namespace Ui {
class CRemoteChannelDlg;
}

// Edits one remote configuration of a recorder's digital channel: the device that feeds
// it, protocol, account, remote channel and stream. Searches the recorder's network for
// devices through the recorder and changes a found device's address (Net Set).
class CRemoteChannelDlg : public CBoxDialog
{
    Q_OBJECT
public:
    explicit CRemoteChannelDlg(QWidget *parent = nullptr, int unused = 0);
    ~CRemoteChannelDlg() override;

    // Prepares a run: the configuration to edit (null for a new one at position index),
    // the recorder and the digital channel; asks for the recorder's capabilities.
    void setNetConfig(const PYX_DigitalNetConfig *config, int index, int unused, long loginId, int channel);
    char *getNetConfig(char *out) const;

    const PYX_DigitalNetConfig &netConfig() const { return m_config; }
    CRemoteNetSetDlg *netSetDialog() const { return m_netSet; }

signals:
    void searchStateChanged(bool searching);

public slots:
    void onbtnOK();
    void onbtnCancel();
    void onbtnSearch();
    void onbtnSetNetConfig();
    void onProtocolChanged(int index);
    void onUpdateDeviceCofnig(long loginId, int channel, int configId, char *data, int result);
    void onUpdateDigRemoteChannelConfig(long loginId, int channel, int configId);
    void onClickedRow(const QModelIndex &index);
    void onUpdateSearchDevice(long loginId, int channel, int configId, char *data, int result, int length);
    void onUpdateModifyDeviceIP(long loginId, int channel, int configId, int result);

private:
    int protocolValue(int index) const;
    void selectProtocol(int value);
    void setSearchWidgetsVisible(bool visible);
    void appendRow(const QString &name, const QString &mac, const QString &address, int port);
    const PYX_DigRemoteDeviceNet *oldRecordAt(int row) const;
    bool countedEntryAt(int row, PYX_DigRemoteDeviceNet *out) const;
    void clearFound();

    std::unique_ptr<Ui::CRemoteChannelDlg> ui;
    QStandardItemModel *m_model = nullptr;
    CRemoteNetSetDlg *m_netSet = nullptr;

    long m_loginId = 0;
    int m_channel = 0;
    PYX_DigitalNetConfig m_config{};
    int m_newIndex = -1;
    PYX_DigRemoteChannelConfig m_remote{};
    bool m_counted = false;
    int m_selectedRow = -1;
    int m_previousRow = -1;
    PYX_DigModifyDeviceIP m_modify{};
    PYX_DigRemoteDeviceNet m_lastSent{};

    // The library writes a reply into the request's buffer after the call returned: the
    // buffers live as long as the dialog, and only one search is outstanding at a time.
    std::unique_ptr<PYX_DigRemoteChannelConfig> m_remoteRequest;
    std::unique_ptr<PYX_DigRemoteSearchList> m_searchRequest;
    std::unique_ptr<PYX_DigRemoteSearchListOld> m_oldRequest;
    bool m_searching = false;
    // The devices listed: the counted reply, or the older one by address key.
    std::unique_ptr<PYX_DigRemoteSearchList> m_found;
    std::map<int32_t, PYX_DigRemoteDeviceNet> m_oldMap;
};

#endif // CREMOTECHANNELDLG_H
