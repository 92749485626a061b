#ifndef COTHERTOOLFUNCTIONCONFIG_H
#define COTHERTOOLFUNCTIONCONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>
#include "devconfig/framework/iconfigtransferpage.h"

namespace Ui {
class COtherToolFunctionConfig;
}
class QDateTime;

// Maintenance of the bound device: firmware upgrade from a file or to the online
// version, automatic reboot, deletion and upgrade, and the device's whole configuration
// exported to a file and imported from one.
class COtherToolFunctionConfig : public CConfigPageBase, public IConfigTransferPage
{
    Q_OBJECT
public:
    explicit COtherToolFunctionConfig(QWidget *parent = nullptr);
    ~COtherToolFunctionConfig() override;

    // The longest firmware path, in bytes of its local 8-bit form.
    static constexpr int MaxUpgradePath = 256;

    // The file name of an export: "Cfg_" + the device's name made safe + "_" + the time
    // stamp + "_.cfg"; a name that is taken gets a number.
    static QString exportFileName(const QString &folder, const QByteArray &deviceName, const QDateTime &when);

signals:
    void startUpgrade(char *file, int length, int type);

public slots:
    void onAutoRebootDayChanged(int index);
    void onAutoDeleteChanged(int index);
    void onDaysAgoChanged(const QString &text);
    void onBtnImportConfig();
    void onBtnExportConfig();
    void onUpdateExportDeviceConfig(long loginId, int channel, int configId, char *data, int result) override;
    void onUpdateDeviceImportConfigResult(long loginId, int channel, int configId, int result) override;
    void onBtnLocalUpgradeBrowse();
    void onBtnLocalUpgradeUpgrade();
    void onBtnOnlineUpgradeUpgrade();

protected:
    void afterFill(bool ok) override;
    void beforeSave() override;

private:
    void showOnlineRow();
    bool writeConfigFile(const QString &path, const char *data, int length);

    std::unique_ptr<Ui::COtherToolFunctionConfig> ui;
    char *m_record = nullptr;
    std::vector<char> m_onlineUpgradeInfo;
    std::vector<char> m_configFileBuffer;
    QString m_exportDir;
    // The last configuration file imported; the import chooser opens at its folder.
    QString m_importFile;
    // The device and channel of the export and the import waiting for their answers.
    long m_exportLoginId = 0;
    int m_exportChannel = 0;
    bool m_exportPending = false;
    long m_importLoginId = 0;
    int m_importChannel = 0;
    bool m_importPending = false;
};

#endif // COTHERTOOLFUNCTIONCONFIG_H
