#ifndef CREGIONREQUESTS_H
#define CREGIONREQUESTS_H

#include <QHash>
#include <QObject>
#include <QPointer>

class CRealPlayWidget;

// The region requests of the live pages (configuration id 500): each request's
// buffer and the play window its channel opened in, kept until the reply for
// that buffer arrives, whether or not the page that asked still exists. The
// library always answers a request, so every buffer is freed at its reply.
class CRegionRequests : public QObject
{
    Q_OBJECT

public:
    static constexpr int RegionConfigId = 500;
    static constexpr int RegionRecordSize = 2788;

    static CRegionRequests *Instance();

    // A zeroed request buffer for the page and window, owned by the table.
    char *newRequest(CRealPlayWidget *page, int wndNo);
    // Forgets a request the library refused (no reply will come) and frees its buffer.
    void dropRequest(char *buffer);
    int pendingCount() const { return static_cast<int>(m_requests.size()); }

public slots:
    void onDeviceConfigUpdated(long deviceId, int channel, int configId, const char *record, int length,
                               int result);

private:
    explicit CRegionRequests(QObject *parent);

    struct Request
    {
        QPointer<CRealPlayWidget> page;
        int wndNo = 0;
    };
    QHash<const char *, Request> m_requests;
};

#endif // CREGIONREQUESTS_H
