// PTZ views of the channels that have one: movements, zoom, focus and iris,
// presets, cruises and scans, kept per device channel (presets and cruises in
// the local store). All calls under the library lock.
#ifndef CPYXPTZ_H
#define CPYXPTZ_H

#include "cpyxpicture.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>

#include <cstdint>

class CPyxLibrary;
class QSqlDatabase;

class CPyxPtz
{
public:
    explicit CPyxPtz(CPyxLibrary &lib);

    void clear();
    void load(QSqlDatabase &db);

    // A command code of the PTZ protocol with its parameter: 1 accepted, -1 refused.
    static bool validCommand(int command, int speed, int param);
    int command(const QByteArray &serial, int channel, int command, int speed, int param, int64_t nowMs);

    // The view as published for pictures (changes at most ten times a second while moving).
    PyxView view(const QByteArray &serial, int channel) const;
    uint64_t version(const QByteArray &serial, int channel) const;
    // Moves every view on to nowMs; true when a published view changed.
    bool advance(int64_t nowMs);
    bool moving() const;

private:
    struct State
    {
        PyxView view; // the exact current view
        PyxView published;
        uint64_t version = 0;
        double vPan = 0, vTilt = 0, vZoom = 0, vFocus = 0, vIris = 0;
        bool scanning = false;
        double scanSpeed = 0;
        int cruise = 0; // running cruise (0 none)
        int cruiseStep = -1;
        int64_t cruiseNextMs = 0;
        int64_t lastMs = -1;
        int64_t publishedMs = 0;
        bool active() const;
    };
    using Cruise = QList<QPair<int, int>>; // (preset, stay seconds)

    static QByteArray keyOf(const QByteArray &serial, int channel);
    void integrate(State &s, int64_t nowMs);
    void publish(State &s, int64_t nowMs, bool force);
    void saveCruise(const QByteArray &serial, int channel, int cruise);
    void stepCruise(const QByteArray &key, State &s, int64_t nowMs);

    CPyxLibrary &m_lib;
    QHash<QByteArray, State> m_states;
    QHash<QByteArray, QMap<int, PyxView>> m_presets;
    QHash<QByteArray, QMap<int, Cruise>> m_cruises;
    uint64_t m_versions = 0;
};

#endif // CPYXPTZ_H
