#ifndef CSEARCHDEVICETHREAD_H
#define CSEARCHDEVICETHREAD_H

#include <QThread>

// Runs one blocking LAN device search of the client library outside the GUI thread.
// The found devices reach the search-result model through the bridge's own signals;
// this thread only reports the start and the end of a search.
class CSearchDeviceThread : public QThread
{
    Q_OBJECT

public:
    explicit CSearchDeviceThread(QObject *parent = nullptr);
    ~CSearchDeviceThread() override;

    void setTimeout(int milliseconds) { m_timeout = milliseconds; }
    void setIpv6(int ipv6) { m_ipv6 = ipv6; }
    void setShowAdded(bool showAdded) { m_showAdded = showAdded; }
    int timeout() const { return m_timeout; }
    int ipv6() const { return m_ipv6; }
    bool showAdded() const { return m_showAdded; }

signals:
    void searchStateChanged(bool searching);
    void searchStarted();
    void searchEnded();

protected:
    void run() override;

private:
    int m_ipv6 = 0;
    int m_timeout = 5000;
    bool m_showAdded = false;
};

#endif // CSEARCHDEVICETHREAD_H
