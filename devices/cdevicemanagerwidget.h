#ifndef CDEVICEMANAGERWIDGET_H
#define CDEVICEMANAGERWIDGET_H

#include "widgets/cdropwidget.h"

#include <QAbstractItemDelegate>
#include <QModelIndex>

#include <memory>

namespace Ui {
class DeviceManagerWidget;
}

class CChoiceGroupdlg;
class CDeviceEditDlg;
class CModifyDeviceIP;
class CShowDimenCode;
class CItemCBGroupDelegate;
class CItemDeviceNameDelegate;
class CItemModifyIPDelegate;
class QButtonGroup;
class QCheckBox;
class QStandardItemModel;
class QToolButton;

// The "Device Manage" page (function page 6). The upper half runs LAN searches and adds
// found devices into a chosen group; the lower half shows the added devices with their
// row buttons and status (edit, QR code, address change, status refresh, rename in
// place). Both halves are views of the model manager's shared models.
class CDeviceManagerWidget : public CDropWidget
{
    Q_OBJECT

public:
    explicit CDeviceManagerWidget(QWidget *parent = nullptr);
    ~CDeviceManagerWidget() override;

public slots:
    void onSearchDevice();
    void onIPV6Search();
    void onAddSearchedDevice();
    void onAddManual();
    void onAddGroup();
    void onRemoveDevice();
    void onUpdataGroupInfo(long groupId);
    void onSelectAllSearchDevices(int state);
    void onSelectAllExistDevices(int state);
    void onClickedsearchedDevicesTable(const QModelIndex &index);
    void onClickedExistingDevicesTable(const QModelIndex &index);
    void onIPSaved(int row, const QString &ip, int port, const QString &mask, const QString &gateway);
    void onEnableAutoModDeviceIP(int state);
    void onEnableSearchShowAddedDevices(int state);
    void onSearchDeviceEnded();
    void onUpdateAllDevicesNum();

    // Rows of the added-device table.
    void onDeviceRowAdded(const QModelIndex &parent, int first, int last);
    void onDeviceInfo(int deviceId);
    void onModifyIP(int deviceId);
    void onShowDimenCode(int deviceId);
    void onRefreshDeviceStatusInfo(int deviceId);
    void onRemoveDeviceGroupBtn(long deviceId);
    void onUpdateOemDeviceStatusInfo(long deviceId);
    void onCloseEditDeviceName(QWidget *editor, QAbstractItemDelegate::EndEditHint hint);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitAddedColumns();
    void setUpSearchTable();
    void setUpAddedTable();
    QCheckBox *addCornerBox(QWidget *table, const QMargins &margins, const QPoint &at);
    int searchColumnCount() const;
    bool hasVendorColumn() const { return m_vendorColumn; }

    // Row widgets (rows present at construction are laid out in the older, fixed grid).
    void addRowWidgets(int row, bool atConstruction);
    QToolButton *rowButton(const char *objectName, const char *icon, const QString &toolTip, int size);
    void focusStep(int deviceId);
    void restoreDeviceName(long deviceId, const QString &name);
    static QStandardItemModel *searchModel();
    static QStandardItemModel *addedModel();
    static int searchSeconds();

    std::unique_ptr<Ui::DeviceManagerWidget> m_ui;
    QButtonGroup *m_editGroup = nullptr;
    QButtonGroup *m_modifyIPGroup = nullptr;
    QButtonGroup *m_dimenCodeGroup = nullptr;
    QButtonGroup *m_refreshGroup = nullptr;
    QButtonGroup *m_diskGroup = nullptr;
    QButtonGroup *m_recordGroup = nullptr;
    CDeviceEditDlg *m_editDlg = nullptr;
    CModifyDeviceIP *m_modifyIPDlg = nullptr;
    CShowDimenCode *m_dimenCodeDlg = nullptr;
    CChoiceGroupdlg *m_choiceGroupDlg = nullptr;
    long m_groupId = 0;
    QCheckBox *m_selectAllSearched = nullptr;
    QCheckBox *m_selectAllAdded = nullptr;
    CItemCBGroupDelegate *m_groupDelegate = nullptr;
    CItemModifyIPDelegate *m_modifyIPDelegate = nullptr;
    CItemDeviceNameDelegate *m_nameDelegate = nullptr;
    bool m_vendorColumn = false;
    // The operator asked for a search: its end says when it found nothing new.
    bool m_searchAsked = false;
    int m_accountType = 0;
};

#endif // CDEVICEMANAGERWIDGET_H
