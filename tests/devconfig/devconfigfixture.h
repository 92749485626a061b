// Shared set-up of the device configuration tests: the device-management fixture (program
// folder, simulated library, logged-in administrator), the configuration screen built by
// the page factory, and a recorder of the screen's signals.
#ifndef DEVCONFIGFIXTURE_H
#define DEVCONFIGFIXTURE_H

#include "tests/mainwindow/devicesfixture.h"

#include "app/pageregistry.h"
#include "devconfig/framework/cbounddevice.h"
#include "devconfig/framework/cconfigpagebase.h"
#include "devconfig/framework/cdeviceconfigpanel.h"
#include "devconfig/framework/cdeviceconfigwidget.h"
#include "mainwindow/functionid.h"
#include "widgets/cbuttonpanel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QMetaMethod>
#include <QStackedLayout>

// Records the names of the signals an object emits, in order, with the first integer
// arguments (configuration id and result where the signal has them).
class SignalNames : public QObject
{
public:
    explicit SignalNames(QObject *source)
        : m_source(source)
    {
        const QMetaObject *mo = source->metaObject();
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            if (mo->method(i).methodType() == QMetaMethod::Signal)
                QMetaObject::connect(source, i, this, QObject::staticMetaObject.methodCount() + i,
                                     Qt::DirectConnection);
        }
    }

    int qt_metacall(QMetaObject::Call call, int id, void **args) override
    {
        id = QObject::qt_metacall(call, id, args);
        if (id < 0 || call != QMetaObject::InvokeMetaMethod)
            return id;
        const QMetaMethod signal = m_source->metaObject()->method(id);
        hits << QString::fromLatin1(signal.name());
        if (signal.name() == "updateConfig")
            okFlags << *static_cast<int *>(args[5]);
        return -1;
    }

    void clear()
    {
        hits.clear();
        okFlags.clear();
    }

    QStringList hits;
    QList<int> okFlags;

private:
    QObject *m_source;
};

class DevConfigFixture : public DevicesFixture
{
public:
    void initConfigScreen()
    {
        initLibrary();
        registerFunctionPages();
    }

    // A fresh screen over a clean store; the devices named are added and online.
    CDeviceConfigWidget *freshScreen(const QStringList &devices = {})
    {
        {
            // A save of the previous test may still bring its restart question.
            BoxAnswerer no(1);
            settle(1000);
        }
        resetState();
        for (const QString &name : devices) {
            const QString address = fleetAddress(name);
            const long id = addByAddress(
                address, name, name == QLatin1String("Yard NVR") ? QStringLiteral("sim1234") : QString());
            if (id <= 0)
                qWarning("could not add %s", qPrintable(name));
        }
        auto *screen = qobject_cast<CDeviceConfigWidget *>(
            CFuncWidgetManager::Instance()->getFunctionWidget(FunctionDeviceConfig));
        screen->resize(1200, 800);
        screen->show();
        settle();
        return screen;
    }

    static QString fleetAddress(const QString &name)
    {
        static const QHash<QString, QString> addresses = {
            {QStringLiteral("Lobby DVR"), QStringLiteral("192.0.2.10")},
            {QStringLiteral("Yard NVR"), QStringLiteral("192.0.2.20")},
            {QStringLiteral("Gate IPC"), QStringLiteral("192.0.2.31")},
            {QStringLiteral("Hall Fisheye"), QStringLiteral("192.0.2.32")},
            {QStringLiteral("Plate Cam"), QStringLiteral("192.0.2.40")},
            {QStringLiteral("Light Controller"), QStringLiteral("192.0.2.60")}};
        return addresses.value(name);
    }

    static long deviceId(const char *fleetName) { return PYXSim_FleetDeviceId(fleetName); }

    // Binds the screen as a click in the tree does, and lets the ability reply come.
    static void bind(CDeviceConfigWidget *screen, long device, int channel)
    {
        screen->onBindDeviceChannel(device, channel);
        screen->panel()->onBindDeviceChannel(device, channel);
        settle(200);
    }

    // Opens a function's page and lets its read reply come.
    static QWidget *open(CDeviceConfigWidget *screen, int function)
    {
        screen->onFunctionSelected(function);
        settle(200);
        return screen->stack()->currentWidget();
    }

    // The functions the panel shows, in button order.
    static QList<int> shownFunctions(CDeviceConfigPanel *panel)
    {
        QList<int> shown;
        for (int group = 3; group <= 6; ++group) {
            for (QAbstractButton *b : panel->group(group)->buttonGroup()->buttons()) {
                if (!b->isHidden())
                    shown << panel->group(group)->buttonGroup()->id(b);
            }
        }
        return shown;
    }
};

#endif // DEVCONFIGFIXTURE_H
