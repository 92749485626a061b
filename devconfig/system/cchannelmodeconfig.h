#ifndef CCHANNELMODECONFIG_H
#define CCHANNELMODECONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include "bridge/pyxmetatypes.h"

#include <QModelIndex>
#include <QStringList>

#include <memory>

class QStandardItemModel;

namespace Ui {
class CChannelModeConfig;
}

// The recorder's channel mode: one row per mode the device offers, its channel counts by
// resolution, and a check mark on the mode to run (id 71).
class CChannelModeConfig : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CChannelModeConfig(QWidget *parent = nullptr);
    ~CChannelModeConfig() override;
    QStandardItemModel *model() const { return m_model; }

public slots:
    void onClickedDevicesTable(const QModelIndex &index);

protected:
    void afterFill(bool ok) override;
    void beforeSave() override;

private:
    void buildTable();
    void showPlayback(int mode);
    int modeCount() const;

    std::unique_ptr<Ui::CChannelModeConfig> ui;
    PYX_ChannelModeInfo *m_record = nullptr;
    QStandardItemModel *m_model = nullptr;
    QStringList m_titles;
};

#endif // CCHANNELMODECONFIG_H
