// Shared set-up of the network page tests: a recorder of the configuration calls the
// library saw, records served to a page, and the network container of the screen.
#ifndef NETPAGESFIXTURE_H
#define NETPAGESFIXTURE_H

#include "tests/devconfig/devconfigfixture.h"

#include "devconfig/network/cnetworkconfig.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTabWidget>

#include <cstring>

class NetPagesFixture : public DevConfigFixture
{
public:
    static constexpr int NetworkFunction = 17;

    // A fresh screen; the screens of earlier tests (their page factory is gone, they are
    // not) go too, so that a save result reaches one screen only.
    CDeviceConfigWidget *freshNetScreen(const QStringList &devices = {})
    {
        CDeviceConfigWidget *screen = freshScreen(devices);
        for (QWidget *w : QApplication::allWidgets()) {
            auto *old = qobject_cast<CDeviceConfigWidget *>(w);
            if (old && old != screen && !old->parentWidget())
                old->deleteLater();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return screen;
    }

    // The container shown for a bound device, with its TCP/IP read answered.
    CNetworkConfig *openNetwork(CDeviceConfigWidget *screen)
    {
        auto *net = qobject_cast<CNetworkConfig *>(open(screen, NetworkFunction));
        settle(200);
        return net;
    }

    static QStringList tabTitles(CNetworkConfig *net)
    {
        QStringList titles;
        for (int i = 0; i < net->tabs()->count(); ++i)
            titles << net->tabs()->tabText(i);
        return titles;
    }

    // Makes a tab current and lets its read reply come.
    static CConfigPageBase *showTab(CNetworkConfig *net, const QString &title)
    {
        for (int i = 0; i < net->tabs()->count(); ++i) {
            if (net->tabs()->tabText(i) == title) {
                net->tabs()->setCurrentIndex(i);
                settle(200);
                return qobject_cast<CConfigPageBase *>(net->tabs()->widget(i));
            }
        }
        return nullptr;
    }

    // The journal lines of one entry point since the last clear.
    static QStringList journalCalls(const char *function)
    {
        QStringList lines;
        char line[1024];
        for (int i = PYXSim_JournalFind(function, 0); i >= 0; i = PYXSim_JournalFind(function, i + 1)) {
            PYXSim_JournalGet(i, line, sizeof(line));
            // Events name no entry point; a call line has the name followed by "(".
            if (QByteArray(line).contains(QByteArray(function) + '('))
                lines << QString::fromLatin1(line);
        }
        return lines;
    }

    // The record a page hands to the hub with its save, or empty when it sends nothing.
    static QByteArray saved(CConfigPageBase *page, const std::function<void()> &press)
    {
        QByteArray sent;
        auto c = QObject::connect(page, &CConfigPageBase::saveConfig, page,
                                  [&sent](int, char *record, int size) { sent = QByteArray(record, size); });
        press();
        QObject::disconnect(c);
        return sent;
    }

    // Noise in every byte, so any byte a page should not touch shows when it changes.
    static QByteArray noise(int size, quint32 seed)
    {
        QByteArray r(size, '\0');
        QRandomGenerator random(seed);
        for (int i = 0; i < size; ++i)
            r[i] = static_cast<char>(random.bounded(256));
        return r;
    }

    static void putInt(QByteArray &r, int offset, qint32 value) { std::memcpy(r.data() + offset, &value, 4); }
    static void putText(QByteArray &r, int offset, int width, const QByteArray &text)
    {
        std::memset(r.data() + offset, 0, static_cast<size_t>(width));
        std::memcpy(r.data() + offset, text.constData(),
                    static_cast<size_t>(qMin<qsizetype>(text.size(), width)));
    }
    static void putAddress(QByteArray &r, int offset, const char *dotted)
    {
        const QList<QByteArray> parts = QByteArray(dotted).split('.');
        for (int i = 0; i < 4; ++i)
            r[offset + i] = static_cast<char>(parts.at(i).toInt());
    }
};

#endif // NETPAGESFIXTURE_H
