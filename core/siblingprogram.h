#ifndef SIBLINGPROGRAM_H
#define SIBLINGPROGRAM_H

#include <QString>

// Path of a sibling program of the product (Kalendo, Farwick, Dunmere), which lies in
// the program folder: name plus the system's program suffix (".exe" on Windows, none
// here), the file found without regard to case. The path is returned whether or not
// the file exists; starting a missing program simply fails.
QString siblingProgramPath(const QString &name);

#endif // SIBLINGPROGRAM_H
