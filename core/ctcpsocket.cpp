/*
 * Connects to a host, sends a stored message once connected, and appends each sent message and
 * each server answer to a log file. Socket signals drive the flow: connected sends, readyRead logs
 * the answer and then disconnects, resends or gives up, and errorOccurred queues a reconnect.
 * Failures reach the user only as showMessage texts.
 */
#include "ctcpsocket.h"

#include "capppaths.h"
#include "csavecheck.h"
#include "platform/cregularfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTcpSocket>

namespace {

// Limits both resends and reconnects: with the first send, a message goes out at most 4 times per
// connection.
constexpr int MaxRetries = 3;

#ifdef Q_OS_WIN
constexpr char LineEnd[] = "\r\n";
#else
constexpr char LineEnd[] = "\n";
#endif

} // namespace

CTcpSocket::CTcpSocket(const QString &host, const QString &port, const QString &message, QObject *parent)
    : QObject(parent)
    , m_socket(new QTcpSocket(this))
    , m_host(host)
    , m_port(port)
    , m_message(message)
{
    connect(m_socket, &QTcpSocket::connected, this, &CTcpSocket::connectedSlot);
    connect(m_socket, &QTcpSocket::disconnected, this, &CTcpSocket::disconnectedSlot);
    connect(m_socket, &QTcpSocket::readyRead, this, &CTcpSocket::dataReceived);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &CTcpSocket::displayError);
}

CTcpSocket::~CTcpSocket() = default;

QString CTcpSocket::logFilePath()
{
    return CAppPaths::resolve(CAppPaths::programFolder(), QStringLiteral("UploadLog/Log.txt"));
}

void CTcpSocket::connectToServer()
{
    // Each connection starts with a fresh resend count; the connect count lasts for the whole
    // object.
    m_uploadRetries = 0;
    m_socket->abort();
    // A port text that does not parse becomes 0.
    m_socket->connectToHost(m_host, m_port.toUShort(), QIODevice::ReadWrite);
}

void CTcpSocket::disconnectFromServer()
{
    m_socket->close();
}

void CTcpSocket::sendMessage(const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    // A short write announces a failure, and nothing is logged.
    if (m_socket->write(bytes) < bytes.size()) {
        emit showMessage(tr("Send failed !"));
        return;
    }
    const QString folder = CAppPaths::resolve(CAppPaths::programFolder(), QStringLiteral("UploadLog"));
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
    // Two lines: the local time followed by ':', then "Msg:" and the text.
    const QByteArray record =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toLocal8Bit() + ':'
        + LineEnd + "Msg:" + text.toLocal8Bit() + LineEnd;
    appendToLog(record);
}

void CTcpSocket::connectedSlot()
{
    sendMessage(m_message);
}

void CTcpSocket::disconnectedSlot() {}

void CTcpSocket::dataReceived()
{
    QByteArray answer;
    // Only the last line read is kept, so when several lines are buffered the answer is the final
    // one.
    while (m_socket->bytesAvailable() > 0)
        answer = m_socket->readLine();

    // The answer is logged before any resend, so each record follows its message.
    QByteArray record = "Result:" + answer;
    if (!record.endsWith('\n'))
        record += LineEnd;
    appendToLog(record);

    // The search starts at position 1: "01" succeeds, while "1" alone or "00" does not.
    if (answer.indexOf('1', 1) > 0) {
        m_uploadRetries = 0;
        disconnectFromServer();
    } else if (m_uploadRetries < MaxRetries) {
        sendMessage(m_message);
        ++m_uploadRetries;
    } else {
        disconnectFromServer();
        emit showMessage(tr("Upload failed"));
    }
}

void CTcpSocket::displayError(QAbstractSocket::SocketError error)
{
    Q_UNUSED(error);
    // After three reconnects, each later error only shows the message.
    if (m_connectRetries < MaxRetries) {
        ++m_connectRetries;
        // Reconnect once the socket has finished reporting this error.
        QMetaObject::invokeMethod(this, &CTcpSocket::connectToServer, Qt::QueuedConnection);
    } else {
        emit showMessage(tr("Connect failed"));
    }
}

bool CTcpSocket::appendToLog(const QByteArray &record)
{
    // A pipe or device in the log's place is refused, never waited on; so is a link: the
    // log is the program's own.
    QFile file;
    // The log is opened for each record and closed when file goes out of scope.
    if (CRegularFile::openAppend(file, logFilePath(), CRegularFile::Links::Refuse)
        != CRegularFile::Result::Ok) {
        emit showMessage(tr("Can not creat log.txt!"));
        return false;
    }
    // Buffered: a full disk shows at flush().
    if (file.write(record) != record.size() || !file.flush())
        return CSaveCheck::fail(file.fileName(), file.errorString());
    return true;
}
