#ifndef CTCPSOCKET_H
#define CTCPSOCKET_H

#include <QAbstractSocket>
#include <QObject>
#include <QString>

class QTcpSocket;

// Sends one text message to a server over TCP and waits for its one-line answer. The
// upload succeeded when the answer holds "1" after its first character; otherwise the
// message is sent again, at most 3 times per connection. A failed connection is tried
// again at most 3 times per object. What was sent and received is appended to
// <program folder>/UploadLog/Log.txt.
//
// Failures are announced through showMessage with a translated text ("Send failed !",
// "Upload failed", "Connect failed", "Can not creat log.txt!"); whoever creates the
// object connects it to the toast (FancyMessageBox::showMessage). GUI thread only.
class CTcpSocket : public QObject
{
    Q_OBJECT

public:
    CTcpSocket(const QString &host, const QString &port, const QString &message, QObject *parent = nullptr);
    ~CTcpSocket() override;

    void connectToServer();
    void disconnectFromServer();
    void sendMessage(const QString &text);

    // <program folder>/UploadLog/Log.txt.
    static QString logFilePath();

signals:
    // Declared for receivers; not emitted.
    void reciveMsg(const QString &message);
    void connectSucess();
    // A failure text for the toast.
    void showMessage(const QString &text);

public slots:
    void connectedSlot();
    void disconnectedSlot();
    void dataReceived();
    void displayError(QAbstractSocket::SocketError error);

private:
    // Opens the log for appending; announces a failure and returns false.
    bool appendToLog(const QByteArray &record);

    QTcpSocket *m_socket;
    QString m_host;
    QString m_port;
    QString m_message;
    int m_connectRetries = 0;
    int m_uploadRetries = 0;
};

#endif // CTCPSOCKET_H
