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
};

// Fits caption (which may hold a line break) into box: as given when it fits, else on one
// line, else broken into two lines at the blank nearest its middle; when none fits, the
// font steps down until one does. Lines never start or end with a blank.
FittedCaption fitCaption(const QString &caption, const QFont &font, const QSize &box);

// The caption for a one-line place: its line break and the blanks around it become one blank.
QString oneLineCaption(const QString &caption);

#endif // CAPTIONFIT_H
