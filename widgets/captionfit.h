#ifndef CAPTIONFIT_H
#define CAPTIONFIT_H

#include <QFont>
#include <QSize>
#include <QString>

// A caption fitted into a fixed box without cutting it.
struct FittedCaption
{
    QString text; // lines separated by '\n'
    QFont font;
    bool fits = false; // false: even the smallest font and the last break overflow
};

// Fits caption into box: as given when it fits; a one-line caption may also break into two
// lines at the blank nearest its middle; when neither fits, the font steps down until one
// does. The text is never cut.
FittedCaption fitCaption(const QString &caption, const QFont &font, const QSize &box);

// The caption for a one-line place: its line break and the blanks around it become one blank.
QString oneLineCaption(const QString &caption);

#endif // CAPTIONFIT_H
