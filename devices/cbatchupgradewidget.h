#ifndef CBATCHUPGRADEWIDGET_H
#define CBATCHUPGRADEWIDGET_H

#include "widgets/cdropwidget.h"

#include <QList>

#include <memory>
#include <vector>

namespace Ui {
class CBatchUpgradeWidget;
}

// The "Batch Upgrade" page (function page 45): sends one firmware file to the checked
// devices of the shared upgrade list and writes each device's progress and result into
// its row as the library reports them.
class CBatchUpgradeWidget : public CDropWidget
{
    Q_OBJECT

public:
    // The most devices one batch takes.
    static constexpr int MaxDevices = 1024;
    // The longest file path accepted, in characters.
    static constexpr int MaxPathLength = 256;

    explicit CBatchUpgradeWidget(QWidget *parent = nullptr);
    ~CBatchUpgradeWidget() override;

    // The ids sent with the last start, in row order.
    const QList<int> &lastDeviceIds() const { return m_deviceIds; }

public slots:
    void onBtnUpgradeFileBroswe();
    void onBtnUpgrade();
    void onSelectAllChanged(int state);
    void onSelectAllIPCChanged(int state);
    void onSelectAllDVRChanged(int state);
    void onSelectAllNVRChanged(int state);
    void onUpdateDeviceBatchUpgradeProgress(long deviceId, long value, int kind, int percent, int state,
                                            int code);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Unchecks every select box but the one given (under the guard).
    void uncheckOthers(QObject *keep);

    std::unique_ptr<Ui::CBatchUpgradeWidget> m_ui;
    bool m_selectGuard = true;
    QList<int> m_deviceIds;
    std::vector<int> m_idBuffer;
};

#endif // CBATCHUPGRADEWIDGET_H
