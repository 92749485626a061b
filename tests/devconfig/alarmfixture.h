// Helpers of the alarm page tests: noisy records, opening the alarm functions of the
// configuration screen with a scripted or a stored record, and the record a save sends.
#ifndef ALARMFIXTURE_H
#define ALARMFIXTURE_H

#include "tests/devconfig/devconfigfixture.h"
#include "devconfig/framework/devfunction.h"

#include "devconfig/alarm/cvideodetectconfig.h"
#include "devconfig/framework/deviceconfigid.h"

#include "bridge/pyxalarmrecords.h"

#include <QRandomGenerator>
#include <QTabWidget>

#include <functional>

class AlarmFixture : public DevConfigFixture
{
public:
    // Function buttons of the alarm pages.
    static constexpr int FunctionException = DevFn::Abnormality;
    static constexpr int FunctionVideoDetect = DevFn::VideoDetect;
    static constexpr int FunctionSmartAlert = DevFn::SmartAlert;
    static constexpr int FunctionAlarmInput = DevFn::AlarmInput;
    static constexpr int FunctionAlarmOutput = DevFn::AlarmOutput;

    // Binds and lets the ability reply of the new binding come (the default devices all
    // offer motion detection).
    static void bindReady(CDeviceConfigWidget *screen, long device, int channel)
    {
        // From no binding, so that the screen takes the device as a new one.
        screen->onBindDeviceChannel(0, 0);
        bind(screen, device, channel);
        for (int i = 0; i < 50 && !screen->boundDevice()->hasAbility(Ability::MotionDetect); ++i)
            settle(100);
        QVERIFY(screen->boundDevice()->hasAbility(Ability::MotionDetect));
    }

    template <typename Record>
    static Record noise(quint32 seed)
    {
        Record r;
        QRandomGenerator random(seed);
        auto *bytes = reinterpret_cast<quint8 *>(&r);
        for (size_t i = 0; i < sizeof(r); ++i)
            bytes[i] = static_cast<quint8>(random.bounded(256));
        return r;
    }

    template <typename Record>
    static QByteArray bytes(const Record &r)
    {
        return QByteArray(reinterpret_cast<const char *>(&r), sizeof(r));
    }

    // A linkage block of noise that a save accepts (delays in range), with channel 3 not
    // recording and the PTZ flag every save writes.
    static void usable(PYX_AlarmLinkInfo &link)
    {
        link.recordDelay = 30;
        link.alarmOutDelay = 60;
        link.interval = 5;
        link.recordChannels[2] = 0;
        link.ptzEnable = 1;
    }

    // Opens the video-detection function and the tab of a page, its next read answered
    // by the record when one is given.
    static CConfigPageBase *openDetect(CDeviceConfigWidget *screen, int tab, int configId,
                                       const QByteArray &record = QByteArray(),
                                       int function = FunctionVideoDetect)
    {
        if (!record.isEmpty())
            PYXSim_ScriptReply("GetDeviceConfig", configId, 1, record.constData(), int(record.size()), 1);
        auto *container = qobject_cast<CVideoDetectConfig *>(open(screen, function));
        if (!container)
            return nullptr;
        if (container->tabs()->currentIndex() != tab) {
            container->tabs()->setCurrentIndex(tab);
            settle(200);
        }
        return qobject_cast<CConfigPageBase *>(container->tabs()->currentWidget());
    }

    static CConfigPageBase *openPage(CDeviceConfigWidget *screen, int function, int configId,
                                     const QByteArray &record = QByteArray())
    {
        if (!record.isEmpty())
            PYXSim_ScriptReply("GetDeviceConfig", configId, 1, record.constData(), int(record.size()), 1);
        return qobject_cast<CConfigPageBase *>(open(screen, function));
    }

    // The record a page sends while press runs; empty when it sends none.
    static QByteArray saved(CConfigPageBase *page, const std::function<void()> &press)
    {
        QByteArray sent;
        auto c = QObject::connect(page, &CConfigPageBase::saveConfig, page,
                                  [&sent](int, char *record, int size) { sent = QByteArray(record, size); });
        press();
        QObject::disconnect(c);
        return sent;
    }

    // Offsets where two records differ.
    static QList<int> differences(const QByteArray &a, const QByteArray &b)
    {
        QList<int> at;
        for (int i = 0; i < std::min(a.size(), b.size()); ++i) {
            if (a.at(i) != b.at(i))
                at << i;
        }
        return at;
    }
};

#endif // ALARMFIXTURE_H
