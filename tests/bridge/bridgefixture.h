// Shared set-up of the bridge tests: a private program and library data folder,
// the bridge over the simulated library, and a recorder of every bridge signal
// as it reaches the GUI thread.
#ifndef BRIDGEFIXTURE_H
#define BRIDGEFIXTURE_H

#include "tests/testtimeouts.h"

#include "bridge/cgloballogic.h"
#include "core/capppaths.h"
#include "core/cmainini.h"

#include <pyxclient/PYXSim.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QMetaMethod>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

// Records every signal of a source object, with its arguments, when the signal
// is delivered in the recorder's thread (queued when emitted elsewhere).
class SignalRecorder : public QObject
{
public:
    // Only signals declared by the source's most derived class are wired, from methodOffset on, so
    // inherited signals, QObject's destroyed among them, are left out. Each one goes to a receiver
    // index equal to QObject's method count plus the signal's own index, so that qt_metacall can
    // shift it back and look the signal up.
    explicit SignalRecorder(QObject *source)
        : m_source(source)
    {
        const QMetaObject *mo = source->metaObject();
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            // Default arguments make clones of a signal that fire with it: record the full one.
            const QMetaMethod m = mo->method(i);
            if (m.methodType() == QMetaMethod::Signal && !(m.attributes() & QMetaMethod::Cloned))
                QMetaObject::connect(source, i, this, QObject::staticMetaObject.methodCount() + i,
                                     Qt::AutoConnection);
        }
    }

    // Every recorded signal arrives here as InvokeMetaMethod with the index chosen in the
    // constructor. QObject's handler takes off its own method count, so id becomes the signal's
    // index in the source's meta-object again.
    int qt_metacall(QMetaObject::Call call, int id, void **args) override
    {
        id = QObject::qt_metacall(call, id, args);
        // A negative id means QObject's part used up the call. Other call kinds are passed on
        // untouched.
        if (id < 0 || call != QMetaObject::InvokeMetaMethod)
            return id;
        const QMetaMethod signal = m_source->metaObject()->method(id);
        QStringList parts;
        for (int i = 0; i < signal.parameterCount(); ++i)
            parts << describe(QVariant(signal.parameterMetaType(i), args[i + 1]));
        // A hit reads like deviceConfigSaved(5,-1,20,1), the shape the tests compare whole or by
        // prefix.
        m_hits << QString::fromLatin1(signal.name()) + QLatin1Char('(') + parts.join(QLatin1Char(','))
                      + QLatin1Char(')');
        // Counts deliveries that ran outside the recorder's thread. clear() leaves this count as
        // it is.
        m_offThread += QThread::currentThread() != thread() ? 1 : 0;
        // -1 tells the meta-call machinery that the call was handled.
        return -1;
    }

    // One argument as text: records by their key fields, pointers as "ptr" or "null".
    static QString describe(const QVariant &v)
    {
        const QMetaType t = v.metaType();
        if (t == QMetaType::fromType<PYX_LogInfo>()) {
            const auto &e = *static_cast<const PYX_LogInfo *>(v.constData());
            // Log kind 1 is written as an alarm with its state and timestamp, and any other kind
            // as a log line with its info text.
            if (e.logKind == 1)
                return QStringLiteral("alarm(%1,%2,%3,%4,%5,%6-%7-%8 %9:%10:%11)")
                    .arg(e.subType)
                    .arg(e.deviceId)
                    .arg(e.channel)
                    .arg(e.reserved112)
                    .arg(e.state)
                    .arg(e.year)
                    .arg(e.month)
                    .arg(e.day)
                    .arg(e.hour)
                    .arg(e.minute)
                    .arg(e.second);
            return QStringLiteral("log(%1,%2,%3,%4,'%5')")
                .arg(e.subType)
                .arg(e.deviceId)
                .arg(e.channel)
                .arg(e.reserved112)
                .arg(QString::fromLocal8Bit(e.info));
        }
        if (t == QMetaType::fromType<PYX_RecordInfo>()) {
            const auto &r = *static_cast<const PYX_RecordInfo *>(v.constData());
            return QStringLiteral("rec(%1,%2,'%3',%4)")
                .arg(r.deviceId)
                .arg(r.channel)
                .arg(QString::fromLocal8Bit(r.fileName))
                .arg(r.begin);
        }
        if (t == QMetaType::fromType<PYX_DeviceInfo>()) {
            const auto &d = *static_cast<const PYX_DeviceInfo *>(v.constData());
            return QStringLiteral("dev(%1,'%2')").arg(d.deviceId).arg(QString::fromLocal8Bit(d.name));
        }
        // A pointer type prints only whether it is set, so expected texts do not depend on buffer
        // addresses.
        if (t.flags() & QMetaType::IsPointer)
            return *static_cast<void *const *>(v.constData()) ? QStringLiteral("ptr")
                                                              : QStringLiteral("null");
        if (t == QMetaType::fromType<QString>())
            return QLatin1Char('\'') + v.toString() + QLatin1Char('\'');
        if (t == QMetaType::fromType<QByteArray>())
            return QLatin1Char('\'') + QString::fromLocal8Bit(v.toByteArray()) + QLatin1Char('\'');
        if (t == QMetaType::fromType<bool>())
            return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        // Other types go through QVariant::toString, so a long id prints as plain digits.
        return v.toString();
    }

    QStringList hits() const { return m_hits; }
    int offThread() const { return m_offThread; }
    void clear() { m_hits.clear(); }

    // Waits until a hit starts with prefix; true when it came.
    bool waitFor(const QString &prefix, int timeoutMs = 60000)
    {
        // Polls the hit list and lets queued signals in through processEvents for up to 20 ms a
        // round. A hit that is already there returns true at once. The timeout is checked only
        // between rounds, so the wait can run past it by one round.
        QElapsedTimer timer;
        timer.start();
        while (!contains(prefix)) {
            if (timer.elapsed() > timeoutMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::yieldCurrentThread();
        }
        return true;
    }

    bool contains(const QString &prefix) const
    {
        // Prefix match, so "deviceConfigUpdated(" matches every emission of that signal whatever
        // its arguments.
        return std::any_of(m_hits.begin(), m_hits.end(),
                           [&](const QString &h) { return h.startsWith(prefix); });
    }

    QStringList matching(const QString &prefix) const
    {
        // Matching hits in arrival order, so last() is the newest.
        QStringList out;
        for (const QString &h : m_hits)
            if (h.startsWith(prefix))
                out << h;
        return out;
    }

private:
    QObject *m_source;
    QStringList m_hits;
    int m_offThread = 0;
};

// Private folders, the bridge and the library in a known state.
class BridgeFixture
{
public:
    void setUp()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        CAppPaths::setProgramFolder(m_dir->path());
        CMainIni::reset();
        QDir(m_dir->path()).mkpath(QStringLiteral("pyxsim"));
        // The simulated library's data folder, admin password and fleet setting are set through
        // the environment before the bridge instance is requested. PYXSIM_FLEET is removed so that
        // a value from the outer environment does not carry into the test.
        qputenv("PYXSIM_DATA_DIR", m_dir->filePath(QStringLiteral("pyxsim")).toLocal8Bit());
        qputenv("PYXSIM_ADMIN_PASSWORD", "admin-pw");
        qunsetenv("PYXSIM_FLEET");
        bridge = CGlobalLogic::Instance();
        // QVERIFY returns from setUp on failure, so a failed set-up skips the remaining steps and
        // the test reports it.
        QVERIFY(bridge);
        // The clock is switched to manual before the reset, and simulated time is then moved by
        // advance().
        PYXSim_SetManualClock(1);
        resetLibrary();
    }

    void tearDown()
    {
        // The bridge instance is released before the program folder is cleared and the temporary
        // folder deleted, the reverse of set-up.
        CGlobalLogic::UnInstance();
        bridge = nullptr;
        CAppPaths::setProgramFolder(QString());
        m_dir.reset();
    }

    static void resetLibrary()
    {
        // Clears scripts and stored data and waits for pending library work. The journal is
        // cleared last so that the reset's own entries are not seen by the next test.
        PYXSim_ClearScripts();
        PYXSim_ResetStore();
        PYXSim_Flush(ZUL_FLUSH_TIMEOUT);
        PYXSim_JournalClear();
    }

    // Lets simulated time pass and the resulting events reach the bridge.
    static void advance(int ms)
    {
        PYXSim_AdvanceClock(ms);
        PYXSim_Flush(ZUL_FLUSH_TIMEOUT);
    }

    static QStringList journal(int from = 0)
    {
        // Journal lines from index from onward. A returned length is clamped to 0..1023, so a
        // negative count gives an empty line and a longer text is cut to the buffer.
        QStringList lines;
        char buffer[1024];
        const int count = PYXSim_JournalCount();
        for (int i = from; i < count; ++i) {
            const int n = PYXSim_JournalGet(i, buffer, sizeof(buffer));
            lines << QString::fromUtf8(buffer, qBound(0, n, static_cast<int>(sizeof(buffer)) - 1));
        }
        return lines;
    }

    // Calls of one entry point in the journal (events excluded).
    static QStringList calls(const QString &function)
    {
        // The space before the name keeps names that merely end in it from matching, and the
        // parenthesis keeps calls("SetDeviceConfig") from matching SetDeviceConfigByFunction(
        // lines.
        QStringList out;
        for (const QString &line : journal())
            if (line.contains(QLatin1Char(' ') + function + QLatin1Char('('))
                && !line.contains(QLatin1String(" event ")))
                out << line;
        return out;
    }

    CGlobalLogic *bridge = nullptr;

private:
    // Owns the temporary folder. Resetting it in tearDown deletes the folder with everything in
    // it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

#endif // BRIDGEFIXTURE_H
