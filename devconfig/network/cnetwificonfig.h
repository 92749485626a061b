#ifndef CNETWIFICONFIG_H
#define CNETWIFICONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include <QModelIndex>

#include <memory>
#include "devconfig/framework/iwifisearchpage.h"

struct PYX_NetWifiAPList;
struct PYX_NetWifiInfo;
class QStandardItemModel;

namespace Ui {
class CNetWifiConfig;
}

// The device's wireless client settings (id 21), with a scan for access points whose
// list (id 22) fills a table; a clicked access point is written by the next save.
class CNetWifiConfig : public CConfigPageBase, public IWifiSearchPage
{
    Q_OBJECT
public:
    explicit CNetWifiConfig(QWidget *parent = nullptr);
    ~CNetWifiConfig() override;

signals:
    void emitSearchWifiDevices(char *buffer);

public slots:
    void onstateChangedWifi(int state);
    void onstateChangedDHCP(int state);
    void onIndexChangedKeyType(int index);
    void onbtnSearch();
    void ongetSeviceWifiDevices(char *data) override;
    void onClickedRow(const QModelIndex &index);

protected:
    void afterFill(bool ok) override;
    void beforeSave() override;
    QString validate() override;

private:
    void showKeyType(bool wep, int index);
    // The network the record names: its name, encryption and key type.
    void showRecordNetwork();

    std::unique_ptr<Ui::CNetWifiConfig> ui;
    PYX_NetWifiInfo *m_record = nullptr;
    std::unique_ptr<PYX_NetWifiAPList> m_searchBuffer;
    QStandardItemModel *m_apModel = nullptr;
    int m_selectedAp = -1;
    int m_keyTypeIndex = 1;
};

#endif // CNETWIFICONFIG_H
