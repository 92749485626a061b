/*
 * Declares the maintenance tab widget. Its update signals carry the hub's replies in to the pages,
 * startUpgrade and returnToMainPanel carry the pages' requests out, and its slots back the frame's
 * three buttons.
 */
#ifndef CTOOLMANAGERCONFIG_H
#define CTOOLMANAGERCONFIG_H

#include <QWidget>

class QTabWidget;

// The maintenance pages (restore defaults, device users, other functions) as tabs under
// one set of Apply, OK and Cancel buttons.
class CToolManagerConfig : public QWidget
{
    Q_OBJECT
public:
    explicit CToolManagerConfig(QWidget *parent = nullptr);
    QTabWidget *tabs() const { return m_tabs; }

signals:
    void returnToMainPanel();
    void getConfig(int configId, char *record, int size);
    void saveConfig(int configId, char *record, int size);
    void getCurrentDeviceID(long &loginId);
    // The constructor relays this signal and the three below it to the user or other-function
    // page, and only when that page has the interface.
    void updateUserManagerResult(long loginId, int channel, int configId, int result);
    void updateUserManagerInfo(long loginId, int channel, int configId, char *data, int result);
    void updateDeviceExportConfig(long loginId, int channel, int configId, char *data, int result);
    void updateDeviceImportConfigResult(long loginId, int channel, int configId, int result);
    void startUpgrade(char *file, int length, int type);

public slots:
    void onOk();
    void onApply();
    void onCancel();
    void onTabChanged(int index);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QTabWidget *m_tabs = nullptr;
};

#endif // CTOOLMANAGERCONFIG_H
