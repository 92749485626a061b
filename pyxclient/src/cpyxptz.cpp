/*
 * Simulates pan-tilt-zoom heads per device channel, keyed "serial/channel". command validates a
 * protocol code, first brings the channel's view up to the call time, then sets velocities, a
 * scan, a cruise or a preset, and forces a publish. advance, called with later clock values,
 * integrates the moving states, steps running cruises and publishes at most every kPublishMs.
 * Readers see only the published view and its version, drawn from one counter shared by all
 * channels. Presets (kind 0, a view as text) and cruises (kind 1, a preset:stay list) live in the
 * presets table, loaded by load and rewritten on each change.
 */
#include "cpyxptz.h"

#include "cpyxlibrary.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace {

constexpr int64_t kPublishMs = 100; // at most ten view changes a second while moving

QByteArray viewText(const PyxView &v)
{
    return QByteArray::number(v.pan, 'g', 17) + ';' + QByteArray::number(v.tilt, 'g', 17) + ';'
           + QByteArray::number(v.zoom, 'g', 17) + ';' + QByteArray::number(v.focus, 'g', 17) + ';'
           + QByteArray::number(v.iris, 'g', 17);
}

// Rejects anything but five fields. A field that fails to parse reads as 0.0 and is then clamped,
// so a bad zoom becomes 1.
bool viewOf(const QByteArray &text, PyxView *v)
{
    const QList<QByteArray> parts = text.split(';');
    if (parts.size() != 5)
        return false;
    v->pan = std::clamp(parts[0].toDouble(), 0.0, 1.0);
    v->tilt = std::clamp(parts[1].toDouble(), 0.0, 1.0);
    v->zoom = std::clamp(parts[2].toDouble(), 1.0, 4.0);
    v->focus = std::clamp(parts[3].toDouble(), -1.0, 1.0);
    v->iris = std::clamp(parts[4].toDouble(), -0.5, 0.5);
    return true;
}

} // namespace

CPyxPtz::CPyxPtz(CPyxLibrary &lib)
    : m_lib(lib)
{
}

// A state is active while any velocity is set, a scan runs or a cruise runs; only active states
// move in integrate.
bool CPyxPtz::State::active() const
{
    return vPan != 0 || vTilt != 0 || vZoom != 0 || vFocus != 0 || vIris != 0 || scanning || cruise != 0;
}

QByteArray CPyxPtz::keyOf(const QByteArray &serial, int channel)
{
    return serial + '/' + QByteArray::number(channel);
}

void CPyxPtz::clear()
{
    m_states.clear();
    m_presets.clear();
    m_cruises.clear();
}

void CPyxPtz::load(QSqlDatabase &db)
{
    QSqlQuery q(db);
    // Kind 0 rows hold a view; any other kind is read as a cruise of comma-separated "preset:stay"
    // items. Malformed items are dropped, and a cruise whose items all fail is still inserted,
    // empty.
    q.exec(QStringLiteral("SELECT serial, channel, kind, number, data FROM presets"));
    while (q.next()) {
        const QByteArray key = keyOf(q.value(0).toString().toUtf8(), q.value(1).toInt());
        const int number = q.value(3).toInt();
        const QByteArray data = q.value(4).toByteArray();
        if (q.value(2).toInt() == 0) {
            PyxView v;
            if (viewOf(data, &v))
                m_presets[key].insert(number, v);
        } else {
            Cruise c;
            for (const QByteArray &item : data.split(',')) {
                const QList<QByteArray> pair = item.split(':');
                if (pair.size() == 2)
                    c.append(qMakePair(pair[0].toInt(), pair[1].toInt()));
            }
            m_cruises[key].insert(number, c);
        }
    }
}

// Speed must be 1..8. Codes 0..13 take param 0 to start and 1 to stop. For 26 and 27 the low byte
// is the cruise and the next byte the preset, so cruise 2, preset 5, stay 10 packs as 10<<16 |
// 5<<8 | 2 = 656642. Code 28 allows no bits above the cruise byte, while 30 ignores them.
bool CPyxPtz::validCommand(int command, int speed, int param)
{
    if (speed < 1 || speed > 8)
        return false;
    const int cruise = param & 0xFF;
    const int preset = (param >> 8) & 0xFF;
    if (command >= 0 && command <= 13)
        return param == 0 || param == 1;
    switch (command) {
    case 17:
    case 18:
    case 19: return param >= 1 && param <= 255;
    case 24:
    case 25:
    case 29: return true;
    case 26:
    case 27: return cruise >= 1 && cruise <= 32 && preset >= 1 && preset <= 255 && param >= 0;
    case 28:
    case 30: return cruise >= 1 && cruise <= 32 && (command == 30 || param == cruise);
    default: return false;
    }
}

// The first call, and any call while idle, only sets the clock, so time spent idle is never
// integrated. A clock that runs backwards moves nothing.
void CPyxPtz::integrate(State &s, int64_t nowMs)
{
    if (s.lastMs < 0 || !s.active()) {
        s.lastMs = nowMs;
        return;
    }
    const double dt = double(nowMs - s.lastMs) / 1000.0;
    s.lastMs = nowMs;
    if (dt <= 0)
        return;
    // Pan and tilt in fractions of the range the picture can travel across the scene.
    const double visible = 0.5 / s.view.zoom;
    const double perRange = visible / (1.0 - visible);
    s.view.pan = std::clamp(s.view.pan + s.vPan * perRange * dt, 0.0, 1.0);
    s.view.tilt = std::clamp(s.view.tilt + s.vTilt * perRange * dt, 0.0, 1.0);
    // The scan bounces between the ends, flipping its direction on each one it reaches.
    if (s.scanning) {
        s.view.pan += s.scanSpeed * perRange * dt;
        if (s.view.pan >= 1.0) {
            s.view.pan = 1.0;
            s.scanSpeed = -std::fabs(s.scanSpeed);
        } else if (s.view.pan <= 0.0) {
            s.view.pan = 0.0;
            s.scanSpeed = std::fabs(s.scanSpeed);
        }
    }
    // Zoom changes exponentially. At speed 8, vZoom is 0.8 per second, so going from 1 to 4 takes
    // ln 4 / 0.8, about 1.7 s.
    s.view.zoom = std::clamp(s.view.zoom * std::exp(s.vZoom * dt), 1.0, 4.0);
    s.view.focus = std::clamp(s.view.focus + s.vFocus * dt, -1.0, 1.0);
    s.view.iris = std::clamp(s.view.iris + s.vIris * dt, -0.5, 0.5);
}

// Does nothing when the view is unchanged. Unforced publishes of an active state wait until 100 ms
// have passed since the last one, and each publish takes a fresh version from the shared counter.
void CPyxPtz::publish(State &s, int64_t nowMs, bool force)
{
    if (s.view == s.published)
        return;
    if (!force && s.active() && nowMs - s.publishedMs < kPublishMs)
        return;
    s.published = s.view;
    s.publishedMs = nowMs;
    s.version = ++m_versions;
}

// A missing or empty cruise retries after one second. Otherwise the step moves cyclically to the
// next entry, an unknown preset leaves the view where it is, and the stay is at least one second.
void CPyxPtz::stepCruise(const QByteArray &key, State &s, int64_t nowMs)
{
    const Cruise c = m_cruises.value(key).value(s.cruise);
    if (c.isEmpty()) {
        s.cruiseNextMs = nowMs + 1000;
        return;
    }
    s.cruiseStep = (s.cruiseStep + 1) % int(c.size());
    const auto presets = m_presets.value(key);
    const auto it = presets.constFind(c[s.cruiseStep].first);
    if (it != presets.constEnd())
        s.view = *it;
    s.cruiseNextMs = nowMs + int64_t(qMax(1, c[s.cruiseStep].second)) * 1000;
}

// The first command for a channel creates its state. integrate runs before any velocity changes,
// so the time since the last call is spent at the old velocities.
int CPyxPtz::command(const QByteArray &serial, int channel, int command, int speed, int param, int64_t nowMs)
{
    if (!validCommand(command, speed, param))
        return PYXResult::InvalidParam;
    const QByteArray key = keyOf(serial, channel);
    State &s = m_states[key];
    integrate(s, nowMs);
    const double rate = 0.05 * speed; // 5 × speed percent of the picture per second
    const bool start = param == 0;
    // Pan and tilt signs for codes 0..7, in that order.
    static const int kDirs[8][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    const int cruiseNo = param & 0xFF;
    const int preset = (param >> 8) & 0xFF;
    const int stay = (param >> 16) & 0xFFFF;
    switch (command) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        // Starting a move cancels a scan or cruise; a stop (param 1) clears both velocities.
        s.vPan = start ? rate * kDirs[command][0] : 0;
        s.vTilt = start ? rate * kDirs[command][1] : 0;
        if (start) {
            s.scanning = false;
            s.cruise = 0;
        }
        break;
    case 8:
    case 9: s.vZoom = start ? (command == 9 ? 0.1 : -0.1) * speed : 0; break;
    case 10:
    case 11: s.vFocus = start ? (command == 10 ? 0.15 : -0.15) * speed : 0; break;
    case 12:
    case 13: s.vIris = start ? (command == 12 ? 0.08 : -0.08) * speed : 0; break;
    case 17:
        // Saves the exact current view, not the published one.
        m_presets[key].insert(param, s.view);
        m_lib.store().exec(
            QStringLiteral("INSERT OR REPLACE INTO presets (serial, channel, kind, number, data) "
                           "VALUES (?, ?, 0, ?, ?)"),
            {QString::fromUtf8(serial), channel, param, viewText(s.view)});
        break;
    case 18:
        m_presets[key].remove(param);
        m_lib.store().exec(
            QStringLiteral(
                "DELETE FROM presets WHERE serial = ? AND channel = ? AND kind = 0 AND number = ?"),
            {QString::fromUtf8(serial), channel, param});
        break;
    case 19: {
        const auto presets = m_presets.value(key);
        const auto it = presets.constFind(param);
        if (it != presets.constEnd()) {
            // Recalling a known preset stops all motion; an unknown preset number changes nothing.
            s.view = *it;
            s.vPan = s.vTilt = s.vZoom = s.vFocus = s.vIris = 0;
            s.scanning = false;
            s.cruise = 0;
        }
        break;
    }
    case 24:
        s.scanning = true;
        // A scan started at the far end heads back toward 0.
        s.scanSpeed = s.view.pan >= 1.0 ? -rate : rate;
        s.cruise = 0;
        break;
    case 25: s.scanning = false; break;
    case 26:
        // Appends without checking for duplicates; the stay comes from the top 16 bits of param.
        m_cruises[key][cruiseNo].append(qMakePair(preset, int(stay)));
        saveCruise(serial, channel, cruiseNo);
        break;
    case 27: {
        // Removes every entry with that preset. The indexing creates an empty cruise if none
        // existed, which saveCruise then deletes from the store.
        Cruise &c = m_cruises[key][cruiseNo];
        c.erase(
            std::remove_if(c.begin(), c.end(), [&](const QPair<int, int> &e) { return e.first == preset; }),
            c.end());
        saveCruise(serial, channel, cruiseNo);
        break;
    }
    case 30:
        m_cruises[key].remove(cruiseNo);
        saveCruise(serial, channel, cruiseNo);
        break;
    case 28:
        s.cruise = cruiseNo;
        // Starting from -1 makes the immediate stepCruise go to entry 0.
        s.cruiseStep = -1;
        s.scanning = false;
        s.vPan = s.vTilt = 0;
        stepCruise(key, s, nowMs);
        break;
    case 29: s.cruise = 0; break;
    default: return PYXResult::InvalidParam;
    }
    // The forced publish makes the command's result visible at once, without waiting for the 100
    // ms gap.
    publish(s, nowMs, true);
    return 1;
}

// An empty or removed cruise deletes its row; otherwise the entries are written as "5:10,7:30" for
// presets 5 and 7 staying 10 and 30 s.
void CPyxPtz::saveCruise(const QByteArray &serial, int channel, int cruise)
{
    const Cruise c = m_cruises.value(keyOf(serial, channel)).value(cruise);
    if (c.isEmpty()) {
        m_lib.store().exec(
            QStringLiteral(
                "DELETE FROM presets WHERE serial = ? AND channel = ? AND kind = 1 AND number = ?"),
            {QString::fromUtf8(serial), channel, cruise});
        return;
    }
    QByteArray data;
    for (const auto &e : c) {
        if (!data.isEmpty())
            data += ',';
        data += QByteArray::number(e.first) + ':' + QByteArray::number(e.second);
    }
    m_lib.store().exec(QStringLiteral("INSERT OR REPLACE INTO presets (serial, channel, kind, number, data) "
                                      "VALUES (?, ?, 1, ?, ?)"),
                       {QString::fromUtf8(serial), channel, cruise, data});
}

// A channel with no state yet reads as a default view with version 0.
PyxView CPyxPtz::view(const QByteArray &serial, int channel) const
{
    const auto it = m_states.constFind(keyOf(serial, channel));
    return it == m_states.constEnd() ? PyxView() : it->published;
}

uint64_t CPyxPtz::version(const QByteArray &serial, int channel) const
{
    const auto it = m_states.constFind(keyOf(serial, channel));
    return it == m_states.constEnd() ? 0 : it->version;
}

// Skips states that are idle and fully published. changed becomes true only when publish actually
// took a new version.
bool CPyxPtz::advance(int64_t nowMs)
{
    bool changed = false;
    for (auto it = m_states.begin(); it != m_states.end(); ++it) {
        State &s = *it;
        if (!s.active() && s.view == s.published)
            continue;
        integrate(s, nowMs);
        if (s.cruise != 0 && nowMs >= s.cruiseNextMs)
            stepCruise(it.key(), s, nowMs);
        const uint64_t before = s.version;
        publish(s, nowMs, false);
        changed = changed || s.version != before;
    }
    return changed;
}

// Also true while a changed view is waiting to be published, so callers keep calling advance until
// it goes out.
bool CPyxPtz::moving() const
{
    for (const State &s : m_states)
        if (s.active() || !(s.view == s.published))
            return true;
    return false;
}
