// Helpers of the media and storage page tests: opening a page on a scripted record and
// catching what a save sends.
#ifndef MEDIAFIXTURE_H
#define MEDIAFIXTURE_H

#include "tests/devconfig/devconfigfixture.h"

#include "bridge/pyxmediarecords.h"

#include <QRandomGenerator>

#include <functional>

class MediaFixture : public DevConfigFixture
{
public:
    // A record of noise: every byte a page does not own must come back as it was.
    template <typename Record>
    static std::unique_ptr<Record> noise(quint32 seed)
    {
        auto r = std::make_unique<Record>();
        QRandomGenerator random(seed);
        auto *bytes = reinterpret_cast<quint8 *>(r.get());
        for (size_t i = 0; i < sizeof(Record); ++i)
            bytes[i] = static_cast<quint8>(random.bounded(256));
        return r;
    }

    template <typename Record>
    static QByteArray bytes(const Record &r)
    {
        return QByteArray(reinterpret_cast<const char *>(&r), sizeof(r));
    }

    // Opens a function's page with the next read of its id answered by the bytes.
    static CConfigPageBase *openWith(CDeviceConfigWidget *screen, int function, int configId,
                                     const QByteArray &record)
    {
        PYXSim_ScriptReply("GetDeviceConfig", configId, 1, record.constData(), int(record.size()), 1);
        return qobject_cast<CConfigPageBase *>(open(screen, function));
    }

    // The records a page sends while `press` runs (nothing sent: an empty list).
    template <typename Page>
    static QList<QByteArray> sends(Page *page, const std::function<void()> &press)
    {
        QList<QByteArray> sent;
        auto catcher = QObject::connect(page, &Page::saveConfig, page, [&sent](int, char *record, int size) {
            sent << QByteArray(record, size);
        });
        press();
        QObject::disconnect(catcher);
        settle();
        return sent;
    }

    // The first byte where two records differ, or -1.
    static int firstDifference(const QByteArray &a, const QByteArray &b)
    {
        for (int i = 0; i < qMin(a.size(), b.size()); ++i) {
            if (a.at(i) != b.at(i))
                return i;
        }
        return a.size() == b.size() ? -1 : int(qMin(a.size(), b.size()));
    }

    template <typename W>
    static W *child(QWidget *page, const char *name)
    {
        W *w = page->findChild<W *>(QLatin1String(name));
        if (!w)
            qWarning("no %s", name);
        return w;
    }
};

#endif // MEDIAFIXTURE_H
