#ifndef CHOOSERFOLDER_H
#define CHOOSERFOLDER_H

#include <QString>

// The folder a file or folder chooser opens at: the current value when it is a folder,
// else the folder that holds it, when that exists; else the user's home folder. A value
// that is empty or not an absolute path opens at home.
QString chooserStartFolder(const QString &current);

#endif // CHOOSERFOLDER_H
