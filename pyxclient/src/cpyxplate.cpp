/*
 * Serves the by-function reads and writes of plate cameras and decoders, keeping each function's
 * bytes in the configuration store, and simulates plate recognitions. get and set first map the
 * device to its fleet entry and check its kind. Most functions read back the stored bytes,
 * zero-filled to the function's size, while function 7 runs list queries, imports and exports and
 * function 12 touches only the plate area of the buffer. list and setList serialise the white and
 * black lists into configuration state. recognize picks the next plate text, then draws, saves and
 * announces the picture on the io thread, raising an alarm when the plate is on list 1.
 */
#include "cpyxplate.h"

#include "cpyxconfig.h"
#include "cpyxdevicelog.h"
#include "cpyxdevices.h"
#include "cpyxfleet.h"
#include "cpyxjournal.h"
#include "cpyxlibrary.h"
#include "cpyxlog.h"
#include "cpyxprojects.h"
#include "pyxtext.h"

#include "platform/cregularfile.h"

#include <pyxclient/PYXRecords.h>

#include <QDataStream>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

namespace {

// Pictures a plate camera keeps in its capture folder; older ones are removed.
constexpr qsizetype MaxPlatePictures = 100;

// Searches the function table in order and returns null for a function it lacks, which makes
// sizeOf return 0 and both reply flags false.
const PYX_FunctionInfo *infoOf(int function)
{
    for (const PYX_FunctionInfo &f : PYX_Functions)
        if (f.function == function)
            return &f;
    return nullptr;
}

} // namespace

CPyxPlate::CPyxPlate(CPyxLibrary &lib)
    : m_lib(lib)
{
}

bool CPyxPlate::knownFunction(int function)
{
    return infoOf(function) != nullptr;
}

int CPyxPlate::sizeOf(int function)
{
    const PYX_FunctionInfo *f = infoOf(function);
    return f ? f->size : 0;
}

bool CPyxPlate::readReply(int function)
{
    const PYX_FunctionInfo *f = infoOf(function);
    return f && f->readReply;
}

bool CPyxPlate::writeReply(int function)
{
    const PYX_FunctionInfo *f = infoOf(function);
    return f && f->writeReply;
}

QList<QByteArray> CPyxPlate::plateTexts()
{
    return {"SIM-1234", "SIM-2048", "SIM-3141", "SIM-4096", "SIM-5150",
            "SIM-6502", "SIM-7777", "SIM-8086", "SIM-9001", "SIM-0042"};
}

// Reads the blob setList writes under state key 100 plus which: a qint32 count, then plate, begin
// and end for each entry. A missing blob reads as count 0 and gives an empty list, and reading
// stops once the stream reports an error.
QList<CPyxPlate::ListEntry> CPyxPlate::list(const FleetEntry &e, int which)
{
    QList<ListEntry> out;
    QByteArray blob = m_lib.config().get(e.serial, -1, CPyxConfig::State, 100 + which);
    QDataStream in(&blob, QIODevice::ReadOnly);
    qint32 count = 0;
    in >> count;
    for (int i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        ListEntry le;
        in >> le.plate >> le.begin >> le.end;
        out.append(le);
    }
    return out;
}

void CPyxPlate::setList(const FleetEntry &e, int which, const QList<ListEntry> &entries)
{
    QByteArray blob;
    QDataStream out(&blob, QIODevice::WriteOnly);
    out << qint32(entries.size());
    for (const ListEntry &le : entries)
        out << le.plate << le.begin << le.end;
    m_lib.config().put(e.serial, -1, CPyxConfig::State, 100 + which, blob);
}

int CPyxPlate::get(PyxDevice &d, int channel, int function, QByteArray *buffer, int operation,
                   const QByteArray &text, const CPyxPlateList::Parsed *imported)
{
    const FleetEntry *e = m_lib.devices().entryOf(d);
    if (!e)
        return PYXResult::Offline;
    // Function 13 is served only by decoders and every other function only by plate cameras. A
    // decoder asking for 5, a plate camera asking for 13 and any other kind asking for either all
    // get NotSupported.
    if ((function == 13) != (e->kind == FleetKind::Decoder)
        || (function != 13 && e->kind != FleetKind::Plate))
        return PYXResult::NotSupported;
    // Function 7 packs the list and the action into operation as which × 6 + op, so 10 gives which
    // 1 and op 4, an import into list 1. Only which 0 and 1 are accepted, with op 3, 4 or 5.
    if (function == 7) {
        const int which = operation / 6;
        const int op = operation % 6;
        if (which < 0 || which > 1)
            return PYXResult::InvalidParam;
        if (op == 3)
            return 1; // the query is read; nothing is written back
        if (op == 4) {
            // Without a parsed file there is nothing to import, so the call answers 0 and changes
            // nothing.
            if (!imported)
                return 0;
            // A refused file goes to the journal and the log with the reason Parsed carries, which
            // names the row.
            if (!imported->ok) {
                const QByteArray line = "plate list import refused: " + imported->why;
                m_lib.journal().add(CPyxJournal::threadName(), line);
                m_lib.log().write(QString::fromUtf8(line));
                return 0; // the list stays as it was
            }
            setList(*e, which, imported->entries);
            return 1;
        }
        if (op == 5) {
            // Export writes the stored list as CSV to the path in text. QSaveFile replaces the
            // file only on commit, so a failed write leaves any earlier file as it was, and an
            // empty path answers 0.
            const QByteArray csv = CPyxPlateList::write(list(*e, which));
            QSaveFile f(QString::fromLocal8Bit(text));
            if (text.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(csv) != csv.size() || !f.commit())
                return 0;
            return 1;
        }
        return PYXResult::InvalidParam;
    }
    // Function 0 is kept per device, under channel -1, while the others are kept per channel.
    const int keyChannel = function == 0 ? -1 : channel;
    const QByteArray stored = m_lib.config().get(e->serial, keyChannel, CPyxConfig::Function, function);
    if (function == 12) {
        // Only the plate-area slice of the caller's buffer is replaced, with zeros when nothing of
        // that size is stored. A buffer too short for the slice is left untouched and the call
        // still answers 1.
        if (buffer->size() >= PYX_PlateAreaOffset + PYX_PlateAreaSize)
            buffer->replace(PYX_PlateAreaOffset, PYX_PlateAreaSize,
                            stored.size() == PYX_PlateAreaSize ? stored
                                                               : QByteArray(PYX_PlateAreaSize, '\0'));
        return 1;
    }
    *buffer = stored.size() == sizeOf(function) ? stored : QByteArray(sizeOf(function), '\0');
    return 1;
}

int CPyxPlate::set(PyxDevice &d, int channel, int function, const QByteArray &buffer, int operation,
                   const QByteArray &text)
{
    Q_UNUSED(operation);
    Q_UNUSED(text);
    const FleetEntry *e = m_lib.devices().entryOf(d);
    if (!e)
        return PYXResult::Offline;
    if ((function == 13) != (e->kind == FleetKind::Decoder)
        || (function != 13 && e->kind != FleetKind::Plate))
        return PYXResult::NotSupported;
    switch (function) {
    // Writing function 1 triggers one recognition, and a negative channel becomes 0.
    case 1: recognize(d.info.deviceId, qMax(0, channel)); return 1;
    // Lists change only through get's import operation.
    case 7: return PYXResult::NotSupported;
    // Function 11 stores nothing and only adds an entry to the device log.
    case 11: m_lib.deviceLog().add(*e, 2, 0, "CarPlate", channel); return 1;
    case 12:
        // Only the plate area is stored, which is the slice get later puts back in place.
        if (buffer.size() < PYX_PlateAreaOffset + PYX_PlateAreaSize)
            return PYXResult::InvalidParam;
        m_lib.config().put(e->serial, channel, CPyxConfig::Function, 12,
                           buffer.mid(PYX_PlateAreaOffset, PYX_PlateAreaSize));
        return 1;
    case 13: {
        const auto *layout = reinterpret_cast<const PYX_DecoderLayout *>(buffer.constData());
        // The layout is kept only when the buffer holds a whole PYX_DecoderLayout and its split is
        // one of these counts. The size test comes first, so split is never read from a short
        // buffer.
        static const int kSplits[] = {1, 4, 8, 9, 16, 25, 36, 64};
        if (buffer.size() < int(sizeof(PYX_DecoderLayout))
            || !std::count(std::begin(kSplits), std::end(kSplits), layout->split))
            return PYXResult::InvalidParam;
        m_lib.config().put(e->serial, -1, CPyxConfig::Function, 13, buffer.left(sizeof(PYX_DecoderLayout)));
        return 1;
    }
    default:
        // The first sizeOf bytes are stored. A shorter buffer is stored as it is, and get then
        // answers zeros because its size differs.
        m_lib.config().put(e->serial, function == 0 ? -1 : channel, CPyxConfig::Function, function,
                           buffer.left(sizeOf(function)));
        return 1;
    }
}

void CPyxPlate::recognize(int deviceId, int channel)
{
    PyxDevice *d = m_lib.devices().find(deviceId);
    // Only a connected plate camera recognises; for any other device the call does nothing.
    if (!d || d->info.connState != 1)
        return;
    const FleetEntry *e = m_lib.devices().entryOf(*d);
    if (!e || e->kind != FleetKind::Plate)
        return;
    const QList<QByteArray> plates = plateTexts();
    // Plates come round in turn: counter 0 gives the first text, and counter 10 gives the first
    // again.
    const QByteArray plate = plates[m_plateCounter++ % plates.size()];
    bool black = false;
    // A case-insensitive match in list 1 marks the plate for the alarm below.
    for (const ListEntry &le : list(*e, 1))
        if (le.plate.compare(plate, Qt::CaseInsensitive) == 0)
            black = true;
    const QString folder =
        QDir(m_lib.projects().setting(QStringLiteral("capture_path"), m_lib.defaultFolder("capture")))
            .filePath(QStringLiteral("plate"));
    // The stamp ends with the already incremented counter modulo 1000 in three digits, so 7 gives
    // 007 and recognitions within one second differ by that suffix.
    const QString stamp =
        QDateTime::fromSecsSinceEpoch(m_lib.nowSeconds()).toString(QStringLiteral("yyyyMMddhhmmss"))
        + QStringLiteral("%1").arg(m_plateCounter % 1000, 3, 10, QLatin1Char('0'));
    const QString path = QDir(folder).filePath(
        QStringLiteral("%1_%2_%3_%4.jpg").arg(deviceId).arg(channel).arg(stamp, QString::fromLatin1(plate)));
    const QByteArray channelName = m_lib.config().channelName(*e, channel);
    // Everything the posted task needs is copied into it, with the library passed by pointer, so
    // the drawing and file work run on the io thread after this call returns.
    CPyxLibrary *lib = &m_lib;
    const int fleetIndex = d->fleetIndex;
    m_lib.io().post([lib, deviceId, channel, plate, path, folder, channelName, black, fleetIndex] {
        QImage image(704, 576, QImage::Format_RGB32);
        image.fill(QColor(40, 60, 80));
        {
            QPainter p(&image);
            p.fillRect(QRect(0, 380, 704, 196), QColor(70, 70, 70));
            p.fillRect(QRect(252, 420, 200, 56), Qt::white);
            p.setPen(QPen(Qt::black, 3));
            p.drawRect(QRect(252, 420, 200, 56));
            // Text is drawn only under a QGuiApplication because fonts need one; otherwise the
            // picture has the plate box without letters.
            if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
                QFont font = p.font();
                font.setPixelSize(34);
                font.setBold(true);
                p.setFont(font);
                p.drawText(QRect(252, 420, 200, 56), Qt::AlignCenter, QString::fromLatin1(plate));
                font.setPixelSize(18);
                p.setFont(font);
                p.setPen(Qt::white);
                p.drawText(QRect(8, 8, 688, 30), Qt::AlignLeft, QString::fromUtf8(channelName));
            }
        }
        QDir().mkpath(folder);
        QByteArray bytes;
        // The picture is saved as JPEG at quality 85 and read back, so the event carries the bytes
        // actually on disk. A failure at either step logs and sends no event.
        if (image.save(path, "JPG", 85)) {
            QFile f;
            if (CRegularFile::open(f, path) == CRegularFile::Result::Ok)
                bytes = f.readAll();
        }
        if (bytes.isEmpty()) {
            lib->log().write(QStringLiteral("cannot write the plate picture %1").arg(path));
            return;
        }
        // The folder keeps the newest pictures only.
        const QFileInfoList pictures =
            QDir(folder).entryInfoList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Time);
        for (qsizetype i = MaxPlatePictures; i < pictures.size(); ++i)
            QFile::remove(pictures.at(i).filePath());
        // The event carries the picture's path, its bytes and the plate text.
        CPyxDispatcher::Event ev;
        ev.setEvent(PYXEvent::PlateRecognised);
        ev.n1 = deviceId;
        ev.n2 = channel;
        ev.payload = CPyxDispatcher::makePayload(path.toLocal8Bit());
        ev.text4 = CPyxDispatcher::makePayload(bytes);
        ev.text5 = CPyxDispatcher::makePayload(plate);
        lib->postEvent(std::move(ev));
        if (black) {
            // The alarm is raised and cleared at once under the library lock, after the fleet
            // index captured before posting is checked against the current fleet size.
            PyxGuard g(lib->mutex());
            if (fleetIndex >= 0 && fleetIndex < lib->fleet().entries().size()) {
                lib->devices().raiseAlarm(fleetIndex, channel, 1, 1);
                lib->devices().raiseAlarm(fleetIndex, channel, 1, 0);
            }
        }
    });
}
