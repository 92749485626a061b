#ifndef SKIN_H
#define SKIN_H

#include <QColor>

class QApplication;
#include <QString>

// Integer role under which painting code asks for a skin colour.
using SkinColorRole = qint32;

// Reads skin.xml of the theme chosen in the settings and fills the colour roles.
void loadSkin();
// Folder of the chosen skin; every picture is loaded relative to it.
QString skinPath();
// Colour of a role; dark blue when the role has no valid colour.
QColor skinColor(SkinColorRole role);
// Title text of the floating video frames and their dialogs ("#TitleTextColor").
QColor skinTitleTextColor();
// Puts the skin's colour values and "@skinpath" into a style sheet text.
void replaceSkinValues(QString &styleSheet);
// "#RRGGBB" or "rgb(r, g, b)"; any other text leaves colour unchanged.
void parseSkinColor(const QString &text, QColor &colour);
// Sets the skin's style sheet (read from style.ss, values put in) on the application,
// and the skin's link colour in its palette.
void applySkinStyle(QApplication *app);
// Sets the program's font (the family and size of the settings) on the application.
void applyProgramFont();
// Empties the skin folder and both tables, as before the first load (tests).
void clearSkinTables();

#endif // SKIN_H
