// Shared set-up of the plate and lighting tests: the main-window fixture with the
// fleet's Plate Cam and Light Controller added, and helpers that let the library
// answer and the GUI thread take the answers in.
#ifndef PLATEFIXTURE_H
#define PLATEFIXTURE_H

#include "tests/testtimeouts.h"

#include "tests/contrastcheck.h"
#include "tests/formcheck.h"
#include "tests/mainwindow/mainwindowfixture.h"

#include <QDialog>
#include <QSignalSpy>

#include <cstring>
#include <functional>

// Runs act on the next visible dialog of that object name from inside its event loop,
// then closes the dialog unless act did.
inline void onDialog(const QString &name, std::function<void(QDialog *)> act)
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, name, act] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QDialog *>(w);
            if (!dialog || dialog->objectName() != name || !dialog->isVisible())
                continue;
            timer->stop();
            timer->deleteLater();
            act(dialog);
            if (dialog->isVisible())
                dialog->reject();
            return;
        }
    });
    timer->start(10);
}

// A child by its object name, or by the form name that widgets renamed for the style
// sheet keep in their "formName" property.
template <typename T>
T *formChild(QWidget *parent, const char *name)
{
    for (T *w : parent->findChildren<T *>())
        if (w->property("formName").toString() == QLatin1String(name)
            || w->objectName() == QLatin1String(name))
            return w;
    return nullptr;
}

// The rows of a screen check in English, German and Chinese: column "language" (as
// tests/scopedlanguage.h takes it).
inline void languageRows()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"English", "German", "SimpChinese"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The window's texts that do not stand against their background or are not whole, each
// printed; its picture is saved next to the test program as name.
inline QStringList screenFaults(QWidget *window, const QString &name)
{
    const QStringList faults = ContrastCheck::shoot(window, name) + FormCheck::check(window, name);
    for (const QString &fault : faults)
        qWarning("%s", qPrintable(fault));
    return faults;
}

class PlateFixture : public MainWindowFixture
{
public:
    static long addFleetDevice(const QString &address, const QString &name)
    {
        const long id = CGlobalLogic::Instance()->addDevice(
            0, 0, address, 34567, QString(), QStringLiteral("admin"), QString(), name, 0, 0, 0, 0);
        deliver();
        return id;
    }
    static long addPlateCam()
    {
        return addFleetDevice(QStringLiteral("192.0.2.40"), QStringLiteral("Plate Cam"));
    }
    static long addLightController()
    {
        return addFleetDevice(QStringLiteral("192.0.2.60"), QStringLiteral("Light Controller"));
    }

    // The library answers what is due; the queued signals then run.
    static void deliver(int milliseconds = 500)
    {
        PYXSim_AdvanceClock(milliseconds);
        PYXSim_Flush(ZUL_FLUSH_TIMEOUT);
        QCoreApplication::processEvents();
    }

    // Delivers until spy has count signals; false on time-out.
    static bool deliverUntil(QSignalSpy &spy, int count = 1)
    {
        for (int i = 0; i < 50 && spy.count() < count; ++i) {
            deliver(200);
            if (spy.count() < count)
                spy.wait(20);
        }
        // The receivers in the GUI thread get their queued copies now.
        QCoreApplication::processEvents();
        return spy.count() >= count;
    }

    static QString toastText() { return toast()->text(); }

    // A plate function's record as the library holds it now.
    static QByteArray readBack(long device, int channel, int function, int size)
    {
        QByteArray buffer(size, '\0');
        QSignalSpy spy(CGlobalLogic::Instance(), replySignal(function));
        CGlobalLogic::Instance()->getDeviceConfigByFunction(device, channel, function, buffer.data(), 0, 0,
                                                            nullptr);
        if (!deliverUntil(spy))
            return QByteArray();
        return buffer;
    }

    // Stores a record as if it had been written by a page.
    static bool store(long device, int channel, int function, QByteArray record)
    {
        QSignalSpy spy(CGlobalLogic::Instance(), writeSignal(function));
        CGlobalLogic::Instance()->setDeviceConfigByFunction(device, channel, function, record.data(), 0, 0,
                                                            nullptr);
        return deliverUntil(spy) && spy.at(0).at(3).toInt() > 0;
    }

    using Reply = void (CGlobalLogic::*)(long, int, int, int);
    static Reply replySignal(int function)
    {
        switch (function) {
        case 0: return &CGlobalLogic::updateGetDeviceConfigByFunction_LPRLightControl;
        case 3: return &CGlobalLogic::updateGetDeviceConfigByFunction_LPRLedSetConfig;
        case 4: return &CGlobalLogic::updateGetDeviceConfigByFunction_LPRRecognizeMode;
        case 5: return &CGlobalLogic::updateGetDeviceConfigByFunction_LPRBlackWhiteListMode;
        case 6: return &CGlobalLogic::updateGetDeviceConfigByFunction_LPRAutoControlGateConfig;
        case 7: return &CGlobalLogic::updateGetDeviceConfigByFunction_LPRBlackWhiteImportExportConfig;
        case 8: return &CGlobalLogic::updateGetDeviceConfigByFunction_LPRLedShowConfig;
        case 10: return &CGlobalLogic::updateGetDeviceConfigByFunction_LPREntryExitSetConfig;
        default: return &CGlobalLogic::updateGetDeviceConfigByFunction_LPRAreaSetConfig;
        }
    }
    static Reply writeSignal(int function)
    {
        switch (function) {
        case 0: return &CGlobalLogic::updateSetDeviceConfigByFunction_LPRLightControl;
        case 3: return &CGlobalLogic::updateSetDeviceConfigByFunction_LPRLedSetConfig;
        case 4: return &CGlobalLogic::updateSetDeviceConfigByFunction_LPRRecognizeMode;
        case 5: return &CGlobalLogic::updateSetDeviceConfigByFunction_LPRBlackWhiteListMode;
        case 6: return &CGlobalLogic::updateSetDeviceConfigByFunction_LPRAutoControlGateConfig;
        case 8: return &CGlobalLogic::updateSetDeviceConfigByFunction_LPRLedShowConfig;
        case 10: return &CGlobalLogic::updateSetDeviceConfigByFunction_LPREntryExitSetConfig;
        case 11: return &CGlobalLogic::updateSetDeviceConfigByFunction_LPROpenGateConfig;
        default: return &CGlobalLogic::updateSetDeviceConfigByFunction_LPRAreaSetConfig;
        }
    }

    template <typename T>
    static QByteArray bytes(const T &record)
    {
        return QByteArray(reinterpret_cast<const char *>(&record), int(sizeof record));
    }
};

#endif // PLATEFIXTURE_H
