/*
 * Tests CTcpSocket, which sends one message to a TCP server, reads its one-line answer, sends
 * again after a failed answer or connection, and writes each exchange to an upload log under the
 * program folder. A local CUploadServer cuts the incoming bytes into messages of a fixed length,
 * records each one and replies with a chosen answer, so each test decides success or failure
 * through that answer. init() points the program folder at a fresh temporary folder and cleanup()
 * clears it, so every test starts with no log. Failures show up through the showMessage signal,
 * which the tests watch with QSignalSpy while QTRY_COMPARE runs the event loop.
 */
#include "core/capppaths.h"
#include "core/ctcpsocket.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

namespace {

// Upload server on 127.0.0.1: counts the messages it receives (of a known length) and
// answers each with the same line.
class CUploadServer : public QObject
{
    Q_OBJECT

public:
    // messageLength must equal the byte size the client sends, since messages are recognised only
    // by counting bytes, not by any delimiter.
    CUploadServer(int messageLength, const QByteArray &answer)
        : m_messageLength(messageLength)
        , m_answer(answer)
    {
        connect(&m_server, &QTcpServer::newConnection, this, &CUploadServer::onNewConnection);
        // Listens on any free loopback port; port() reports it as text for the CTcpSocket
        // constructor.
        m_server.listen(QHostAddress::LocalHost);
    }

    QString port() const { return QString::number(m_server.serverPort()); }

    // Every whole message in the order it arrived, across all connections.
    QList<QByteArray> received;
    // Counts closed client connections; tests wait on it to know that the client has hung up.
    int disconnects = 0;

private:
    void onNewConnection()
    {
        // Drains every pending connection, since one newConnection signal can stand for several.
        while (QTcpSocket *peer = m_server.nextPendingConnection()) {
            // Owned jointly by the readyRead lambda, so bytes left over from one read join the
            // next; each peer gets its own buffer.
            auto buffer = std::make_shared<QByteArray>();
            connect(peer, &QTcpSocket::readyRead, this, [this, peer, buffer] {
                buffer->append(peer->readAll());
                // With a length of 5, a 13-byte read yields two messages and two answers, and the
                // last 3 bytes wait for more data.
                while (buffer->size() >= m_messageLength) {
                    received.append(buffer->left(m_messageLength));
                    buffer->remove(0, m_messageLength);
                    peer->write(m_answer);
                }
            });
            connect(peer, &QTcpSocket::disconnected, this, [this, peer] {
                ++disconnects;
                // deleteLater, because the socket is still emitting its own signal here.
                peer->deleteLater();
            });
        }
    }

    QTcpServer m_server;
    int m_messageLength;
    QByteArray m_answer;
};

// Reads the log as lines and drops the empty piece after the final newline; a missing log gives an
// empty list.
QList<QByteArray> logLines()
{
    QFile file(CTcpSocket::logFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class TestLogUploadSocket : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // The tests then expect the log under this folder, at the path CTcpSocket::logFilePath()
        // returns.
        CAppPaths::setProgramFolder(m_dir->path());
    }

    void cleanup()
    {
        CAppPaths::setProgramFolder(QString());
        m_dir.reset();
    }

    void successfulUpload_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("plain") << "log 42" << QByteArray("log 42") << QByteArray("OK 1\n");
        // A euro sign between a and b is expected to reach the server as one '?', so the wire
        // carries one byte per character: three bytes here.
        QTest::newRow("outside Latin-1") << QString::fromUtf8("a\xe2\x82\xac"
                                                              "b")
                                         << QByteArray("a?b") << QByteArray("01\n");
    }

    void successfulUpload()
    {
        QFETCH(QString, message);
        QFETCH(QByteArray, sent);
        QFETCH(QByteArray, answer);
        // The server's message length is the byte size of the expected wire form, so exactly one
        // message is recognised.
        CUploadServer server(sent.size(), answer);
        CTcpSocket socket(QStringLiteral("127.0.0.1"), server.port(), message);
        QSignalSpy toasts(&socket, &CTcpSocket::showMessage);
        socket.connectToServer();

        // The client hangs up after the answer.
        QTRY_COMPARE(server.disconnects, 1);
        QCOMPARE(server.received, QList<QByteArray>{sent});
        QVERIFY(toasts.isEmpty());

        const QList<QByteArray> lines = logLines();
        // Three records: a timestamp line ending in a colon, Msg: with the text, and Result: with
        // the answer minus its line end.
        QCOMPARE(lines.size(), 3);
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d:$"))
                    .match(QString::fromLatin1(lines.at(0)))
                    .hasMatch());
        // The log holds the message in the local 8-bit encoding, unlike the Latin-1 bytes on the
        // wire.
        QCOMPARE(QString::fromLocal8Bit(lines.at(1)), QStringLiteral("Msg:") + message);
        QCOMPARE(lines.at(2), "Result:" + answer.trimmed());
    }

    void failedAnswersAreResentThreeTimes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        // All three answers are treated as failures, while "OK 1\n" and "01\n" in successfulUpload
        // are accepted.
        QTest::newRow("1 as the first character") << QByteArray("1\n");
        QTest::newRow("no 1") << QByteArray("error 0\n");
        QTest::newRow("no line end") << QByteArray("fail");
    }

    void failedAnswersAreResentThreeTimes()
    {
        QFETCH(QByteArray, answer);
        CUploadServer server(5, answer);
        CTcpSocket socket(QStringLiteral("127.0.0.1"), server.port(), QStringLiteral("hello"));
        QSignalSpy toasts(&socket, &CTcpSocket::showMessage);
        socket.connectToServer();

        QTRY_COMPARE(toasts.count(), 1);
        QCOMPARE(toasts.at(0).at(0).toString(), QStringLiteral("Upload failed"));
        // The first send plus three resends make four messages before the single "Upload failed"
        // toast.
        QCOMPARE(server.received.size(), 4);
        QTRY_COMPARE(server.disconnects, 1);

        // Each answer is logged right after the message it answers.
        const QList<QByteArray> lines = logLines();
        QCOMPARE(lines.size(), 12);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(lines.at(3 * i + 1), QByteArray("Msg:hello"));
            QCOMPARE(lines.at(3 * i + 2), "Result:" + answer.trimmed());
        }
    }

    void refusedConnectionIsTriedThreeMoreTimes()
    {
        QString port;
        {
            // The server closes at the end of the block, leaving a known port where nothing
            // listens, so every connection attempt fails.
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            port = QString::number(closed.serverPort());
        }
        CTcpSocket socket(QStringLiteral("127.0.0.1"), port, QStringLiteral("hello"));
        // The inner QTcpSocket is found as a child so its errors can be counted: one first attempt
        // plus three more make four.
        auto *inner = socket.findChild<QTcpSocket *>();
        QVERIFY(inner);
        QSignalSpy errors(inner, &QTcpSocket::errorOccurred);
        QSignalSpy toasts(&socket, &CTcpSocket::showMessage);
        socket.connectToServer();

        QTRY_COMPARE(toasts.count(), 1);
        QCOMPARE(toasts.at(0).at(0).toString(), QStringLiteral("Connect failed"));
        QCOMPARE(errors.count(), 4);
        // No log is written when no connection was ever made.
        QVERIFY(!QFile::exists(CTcpSocket::logFilePath()));
    }

    void unwritableLogIsReported_data()
    {
        QTest::addColumn<QString>("refusedAs"); // the type the opener refuses; none: the opening fails
        QTest::newRow("a file in the folder's place") << QString();
        // Opened as it came, the pipe held the GUI thread until a reader came.
        QTest::newRow("a pipe in the log's place") << "a pipe";
        // The log is the program's own: never written through a link.
        QTest::newRow("a link in the log's place") << "a symbolic link";
        // Nor through a second name of a file outside, nor in the folder a link leads to.
        QTest::newRow("a hard link in the log's place") << "a hard link";
        // The UploadLog folder itself is a link to a folder next to it, named elsewhere.
        QTest::newRow("a link in the folder's place") << "its folder is a symbolic link";
    }

    void unwritableLogIsReported()
    {
        QFETCH(QString, refusedAs);
        const QString path = CTcpSocket::logFilePath();
        const QString target = m_dir->filePath(QStringLiteral("target"));
        // A plain file named UploadLog takes the place of the log's folder, so opening fails
        // outright and no warning about the file's type may appear.
        if (refusedAs.isEmpty()) {
            QFile blocker(m_dir->filePath(QStringLiteral("UploadLog")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            // The opening fails: nothing is refused for its type.
            QTest::failOnWarning(QRegularExpression(QStringLiteral("not a regular file")));
        } else {
            const bool linkedFolder = refusedAs == QLatin1String("its folder is a symbolic link");
            // UploadLog is either a symbolic link to a real folder or a real folder that holds the
            // special log file made below.
            if (linkedFolder) {
                QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("elsewhere")));
                QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("elsewhere")),
                                    m_dir->filePath(QStringLiteral("UploadLog"))));
            } else {
                QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("UploadLog")));
            }
            // The path in the file system's encoding, for the POSIX calls.
            const QByteArray name = QFile::encodeName(path);
            if (refusedAs == QLatin1String("a pipe")) {
                // A named pipe in the log's place; opening it unchecked could block until a reader
                // appears.
                QCOMPARE(::mkfifo(name.constData(), 0600), 0);
            } else if (!linkedFolder) {
                // A target with known content and mode 0644, so any write or permission change
                // made through a link can be detected afterwards.
                QFile t(target);
                QVERIFY(t.open(QIODevice::WriteOnly) && t.write("target") == 6);
                QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0644), 0);
                if (refusedAs == QLatin1String("a hard link"))
                    QCOMPARE(::link(QFile::encodeName(target).constData(), name.constData()), 0);
                else
                    QCOMPARE(::symlink(QFile::encodeName(target).constData(), name.constData()), 0);
            }
            // The message record and the answer record.
            for (int i = 0; i < 2; ++i)
                QTest::ignoreMessage(
                    QtWarningMsg,
                    qPrintable(
                        QStringLiteral("not a regular file, not written: %1 (%2)").arg(path, refusedAs)));
        }

        // The server accepts the message with an OK answer, so any toast can only come from the
        // log.
        CUploadServer server(5, "OK 1\n");
        CTcpSocket socket(QStringLiteral("127.0.0.1"), server.port(), QStringLiteral("hello"));
        QSignalSpy toasts(&socket, &CTcpSocket::showMessage);
        socket.connectToServer();

        QTRY_COMPARE(server.disconnects, 1);
        QCOMPARE(server.received.size(), 1);
        QCOMPARE(toasts.count(), 2); // the message record and the answer record
        for (const QList<QVariant> &toast : toasts)
            QCOMPARE(toast.at(0).toString(), QStringLiteral("Can not creat log.txt!"));
        // Holds for the symbolic link, hard link and linked folder rows; for the linked folder the
        // target file was never created, so only the folder is checked.
        if (refusedAs.contains(QLatin1String("link"))) {
            // Nothing written outside, nor made owner-only.
            QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("elsewhere/Log.txt"))));
            if (QFileInfo::exists(target)) {
                QFile t(target);
                QVERIFY(t.open(QIODevice::ReadOnly));
                // Unchanged content and mode 0644 show that nothing was written through the link
                // and its permissions were not narrowed.
                QCOMPARE(t.readAll(), QByteArray("target"));
                struct stat st
                {
                };
                QCOMPARE(::stat(QFile::encodeName(target).constData(), &st), 0);
                QCOMPARE(int(st.st_mode & 07777), 0644);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestLogUploadSocket)
#include "tst_loguploadsocket.moc"
