#ifndef RULEDIALOG_H
#define RULEDIALOG_H

#include <QRect>
#include <QString>

class QWidget;

// Helpers of the rule editors.

// Moves a dialog to the centre of its screen.
void centreOnScreen(QWidget *dialog);
// A child's geometry in its window once the window's layout has placed it.
QRect placedGeometry(QWidget *child);
// The height that shows a snapshot at `width` without distortion; 0 when the file does
// not load as a picture (or has no width).
int snapshotHeight(const QString &path, int width);

#endif // RULEDIALOG_H
