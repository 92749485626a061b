#ifndef SPREPROGRAM_H
#define SPREPROGRAM_H

#include <QList>
#include <QRect>
#include <QString>

// One window of a decoder scheme: a decoder placed on the 2000 x 1000 wall.
struct sPreProgramWnd
{
    long deviceId = 0;
    QRect rect;
    QString name; // the decoder's name when it was placed
};

// One decoder scheme; the scheme owns its windows.
struct sPreProgram
{
    int id = 0;
    bool used = false; // the scheme the page showed last
    QString name;
    QList<sPreProgramWnd *> windows;

    sPreProgram() = default;
    sPreProgram(const sPreProgram &) = delete;
    sPreProgram &operator=(const sPreProgram &) = delete;
    ~sPreProgram() { qDeleteAll(windows); }
};

#endif // SPREPROGRAM_H
