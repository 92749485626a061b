// By-function configuration: the plate camera's functions (0 to 12) and the
// decoder layout (13); plate recognitions and the white and black lists.
#ifndef CPYXPLATE_H
#define CPYXPLATE_H

#include "cpyxplatelist.h"

#include <QByteArray>
#include <QList>

class CPyxLibrary;
struct PyxDevice;
struct FleetEntry;

class CPyxPlate
{
public:
    explicit CPyxPlate(CPyxLibrary &lib);

    static bool knownFunction(int function);
    static int sizeOf(int function);
    static bool readReply(int function);
    static bool writeReply(int function);

    // A read: fills buffer (of the function's size) and returns the result. A list
    // import takes the file as read beforehand, outside the library's lock.
    int get(PyxDevice &d, int channel, int function, QByteArray *buffer, int operation,
            const QByteArray &text, const CPyxPlateList::Parsed *imported = nullptr);
    int set(PyxDevice &d, int channel, int function, const QByteArray &buffer, int operation,
            const QByteArray &text);

    // One recognition of the camera's channel: a picture file and event 3/24.
    void recognize(int deviceId, int channel);

    using ListEntry = CPyxPlateList::Entry;
    QList<ListEntry> list(const FleetEntry &e, int which);
    void setList(const FleetEntry &e, int which, const QList<ListEntry> &entries);

    static QList<QByteArray> plateTexts();

private:
    CPyxLibrary &m_lib;
    int m_plateCounter = 0;
};

#endif // CPYXPLATE_H
