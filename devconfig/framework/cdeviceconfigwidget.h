#ifndef CDEVICECONFIGWIDGET_H
#define CDEVICECONFIGWIDGET_H

#include "widgets/cdropwidget.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <deque>
#include <map>
#include <memory>

class CBoundDevice;
class CDeviceConfigPanel;
class CDeviceTreePort;
class QStackedLayout;
class QToolButton;

// The device configuration screen: a device tree, and a stack of the function panel and
// the configuration pages. The only road of configuration records between the pages and
// the library: it adds the bound device and channel to every request, checks every
// reply against the id table and fans it out, and routes special results.
class CDeviceConfigWidget : public CDropWidget
{
    Q_OBJECT
public:
    explicit CDeviceConfigWidget(QWidget *parent = nullptr);
    ~CDeviceConfigWidget() override;

    Q_INVOKABLE void selectDevice(long deviceId);

    // The screen an object of it works in (the nearest ancestor), or null.
    static CDeviceConfigWidget *of(const QObject *object);
    // The device and channel the pages work for, handed to everything in the screen.
    CBoundDevice *boundDevice() const { return m_boundDevice; }
    // Requests a page answers itself (a test, an export, a search...), for the bound device
    // and channel; the replies come back through the screen's signals. The library's result
    // (<= 0: refused at once, no reply comes).
    int askDeviceConfig(int configId, void *buffer, int size, int extra = -1);
    int sendDeviceConfig(int configId, void *record, int size);
    // The same for the device and channel a page names: the one an earlier answer came
    // from, or another channel of the bound device.
    int askDeviceConfigOf(long loginId, int channel, int configId, void *buffer, int size, int extra = -1);
    int sendDeviceConfigTo(long loginId, int channel, int configId, void *record, int size);

    long boundLoginId() const { return m_boundLoginId; }
    int boundChannel() const { return m_boundChannel; }
    CDeviceConfigPanel *panel() const { return m_panel; }
    CDeviceTreePort *tree() const { return m_tree; }
    QStackedLayout *stack() const { return m_stack; }
    // Shown over every page: leaves it for the function panel.
    QToolButton *backButton() const { return m_back; }
    // The page of a class, or null.
    QWidget *page(const QString &className) const { return m_pages.value(className); }
    // The page a function number shows, or null.
    QWidget *pageOfFunction(int function) const;
    // Read requests waiting for their reply.
    int pendingReads() const { return static_cast<int>(m_pending.size()); }
    // The question after a save that takes effect once the device restarts.
    static QString restartQuestion();

public slots:
    void onFunctionSelected(int function);
    void onReturnMainPanel();
    void onGetDeviceConfig(int configId, char *record, int size);
    int onSaveDeviceConfig(int configId, char *record, int size);
    void onDeviceConfigUpdate(long loginId, int channel, int configId, const char *data, int length,
                              int result);
    void onDeviceConfigSaved(long loginId, int channel, int configId, int result);
    void onBindDeviceChannel(long deviceId, int channel);
    void onDeviceConfigGetEncodeBitRateValue(long loginId, int channel, int stream, char *values,
                                             int current);
    void onUpdateQualifiedRate(long loginId, int channel, int stream, char *rates);
    void onUpdateCurrentConfigPage();
    void ongetCodeStearmValue(char *record, int recordChannel, int stream, int *values);
    void ongetCodeStearmValueByFrameChanged(char *record, int recordChannel, char *previous, int stream,
                                            int *values);
    void onSearchWifiDevices(char *buffer);
    void onClearPboneInfoNum(int configId, char *data, int size);
    void onPtzControllOrder(int command, int value, int target, int speed, int snapshotKind);
    void onCatchRulePicture(int kind);
    void onCatchPicture();
    void onCapturePictureByDeviceConfig(long loginId, int channel, int wndNo, const QString &path);
    void onGetCurrentDeviceID(long &loginId);
    void onStartUpgrade(char *file, int length, int type);
    void onUpdateDeviceDisconnectStatus(long deviceId, int status);

signals:
    void updateConfig(int configId, long loginId, int channel, char *data, int ok);
    void updateEncodeBitRateValue(int stream, char *values, int current);
    void updateQualifiedRate(int stream, char *rates);
    void notifySaveConfigResult(int configId, int result);
    void notifyUpdateConfigResult(int configId, int result);
    void getSeviceWifiDevices(char *data);
    void updateCapturePic(const QString &path);
    void updateRuleCapturePic(const QString &path, int kind);
    void updateNetPMSClearPhoneInfoNum(int result);
    void updateUserManagerResult(long loginId, int channel, int configId, int result);
    void updateUserManagerInfo(long loginId, int channel, int configId, char *data, int result);
    void updateNetEmailTestResult(long loginId, int channel, int result);
    void deviceChanged(long loginId, int channel);
    void updateDigRemoteChannelConfig(long loginId, int channel, int configId, char *data, int result);
    void updateDigRemoteChannelSearchDevice(long loginId, int channel, int configId, char *data, int result,
                                            int length);
    void updateDigitalChannelModifyDeviceIP(long loginId, int channel, int configId, int result);
    void updateDeviceExportConfig(long loginId, int channel, int configId, char *data, int result);
    void updateDeviceImportConfigResult(long loginId, int channel, int configId, int result);
    void updateSaveOpertionStorageInfoResult(long loginId, int channel, int configId, int result);
    void bindDeviceChannel(long loginId, int channel);
    void updateDDNSStatus(long loginId, int channel, int configId, char *data, int result);

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct PendingRead
    {
        std::unique_ptr<char[]> buffer;
        char *record = nullptr;
        int size = 0;
    };

    void buildPages();
    void wirePages();
    // Links a page or tab: its requests to the hub, and the hub's signals its interfaces take.
    void linkPage(QWidget *page, void (*link)(QWidget *, CDeviceConfigWidget *));
    bool isPageVisible(const char *className) const;
    void askRestart(long loginId);
    void retire(std::unique_ptr<char[]> buffer);

    QStackedLayout *m_stack = nullptr;
    QToolButton *m_back = nullptr;
    CDeviceTreePort *m_tree = nullptr;
    CDeviceConfigPanel *m_panel = nullptr;
    CBoundDevice *m_boundDevice = nullptr;
    QMap<QString, QWidget *> m_pages;
    QHash<int, QWidget *> m_functionPages;
    long m_boundLoginId = 0;
    int m_boundChannel = 0;
    int m_rulePictureKind = 0;
    // Bit-rate and snapshot requests not answered yet, by device and channel: only their
    // answers reach the pages.
    struct Asked
    {
        long loginId;
        int channel;
    };
    QList<Asked> m_bitRateAsked;
    QList<Asked> m_captureAsked;
    static bool takeAsked(QList<Asked> &asked, long loginId, int channel);
    // The binding a disconnection undid, restored when the device connects again.
    long m_lostLoginId = 0;
    int m_lostChannel = 0;
    // Each read's own buffer, by its address, until its reply; and the latest requester
    // of each id, for replies that do not come back in a request's buffer.
    std::map<const char *, PendingRead> m_pending;
    QHash<int, QPair<char *, int>> m_lastRecord;
    std::deque<std::unique_ptr<char[]>> m_answered;
};

#endif // CDEVICECONFIGWIDGET_H
