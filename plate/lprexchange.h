#ifndef LPREXCHANGE_H
#define LPREXCHANGE_H

#include <QCoreApplication>
#include <QString>
#include <QTimer>

class QLabel;

// The device channel a plate page is bound to, and its by-function requests. Replies
// count for the page only when they name its own device and channel.
class LprExchange
{
public:
    void setDeviceChannel(long deviceId, int channel)
    {
        m_deviceId = deviceId;
        m_channel = channel;
    }
    long deviceId() const { return m_deviceId; }
    int channel() const { return m_channel; }
    bool matches(long deviceId, int channel) const { return deviceId == m_deviceId && channel == m_channel; }

    // A plain read or write of a function into or from the page's record; the
    // library's immediate result.
    int read(int function, void *record) const;
    int write(int function, void *record) const;

    // The success or failure toast of a reply.
    static void toast(int result, const QString &success, const QString &failed);
    // The LED show's data labels for a show type: 0 free parking, 1 amount; any other
    // value leaves them.
    static void showDataLabels(int showType, QLabel *data, QLabel *unit);

private:
    long m_deviceId = 0;
    int m_channel = 0;
};

// A record the library fills after a read: it may still write it after the page has
// gone, so the memory is released a minute after the page, when the reply has long come,
// or when the application ends.
template <typename T>
class LprRecord
{
public:
    LprRecord()
        : m_record(new T{})
    {
    }
    ~LprRecord()
    {
        T *record = m_record;
        QObject *app = QCoreApplication::instance();
        if (!app)
            return;
        // Released by the timer, or with the application when it ends first.
        auto *keeper = new QObject(app);
        QObject::connect(keeper, &QObject::destroyed, [record] { delete record; });
        QTimer::singleShot(60000, keeper, [keeper] { delete keeper; });
    }
    LprRecord(const LprRecord &) = delete;
    LprRecord &operator=(const LprRecord &) = delete;

    T *get() const { return m_record; }
    T *operator->() const { return m_record; }
    T &operator*() const { return *m_record; }

private:
    T *m_record;
};

#endif // LPREXCHANGE_H
