#ifndef CNETWORKCONFIG_H
#define CNETWORKCONFIG_H

#include <QWidget>

class CConfigPageBase;
class QShowEvent;
class QTabWidget;
class QToolButton;

// The network function of the configuration screen: every network page the bound device
// offers as a tab, with Apply, OK and Cancel under them. Pages are made on the first show
// that needs them and kept; the tab row follows the ability record at each show.
class CNetworkConfig : public QWidget
{
    Q_OBJECT
public:
    explicit CNetworkConfig(QWidget *parent = nullptr);
    ~CNetworkConfig() override;

    QTabWidget *tabWidget() const { return m_tabs; }
    // The page of a tab row's class, or null while it was never made.
    CConfigPageBase *page(const char *className) const;

public slots:
    void onOk();
    void onApply();
    void onCancel();

signals:
    void returnToMainPanel();
    void emitSearchWifiDevices(char *buffer);
    void emitclearPhoneInfoNum(int configId, char *data, int size);
    void getSeviceWifiDevices(char *data);
    void updateNetPMSClearPhoneInfoNum(int result);
    void updateNetEmailTestResult(long loginId, int channel, int result);
    void updateDDNSStatus(long loginId, int channel, int configId, char *data, int result);

public:
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QList<int> shownRows() const;
    void rebuildTabs();

    QList<int> m_rows; // the rows of the tabs shown
    QTabWidget *m_tabs = nullptr;
    QList<CConfigPageBase *> m_pages; // one per tab row, null until made
};

#endif // CNETWORKCONFIG_H
