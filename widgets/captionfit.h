#ifndef CAPTIONFIT_H
#define CAPTIONFIT_H

#include <QFont>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QHeaderView;
class QTableView;
class QWidget;

// A caption fitted into a fixed box without cutting it.
struct FittedCaption
{
    QString text; // lines separated by '\n'
    QFont font;
    bool fits = false; // false: even the smallest font and the last break overflow
};

// Fits caption into box: as given when it fits; a one-line caption may also break into two
// lines where its language allows a break (a blank, its own hyphen, between two Chinese
// characters), nearest the middle; when neither fits, the font steps down until one does,
// and only then does a word break at a soft hyphen (U+00AD) of its own, shown as a hyphen.
// The text is never cut, no word breaks elsewhere, and the soft hyphens the caption does not
// break at are left out of the fitted text.
FittedCaption fitCaption(const QString &caption, const QFont &font, const QSize &box);

// A name on one line of a fixed width: in font where it fits, else in the largest smaller
// font, down to leastPoints, that holds it whole; else in that smallest font, elided (by
// default in its middle: names differ at their end). The last keptEnd characters (what
// tells one line from the next, as a channel and its stream after a device's name) stay
// whole, only what comes before them elided, as long as they fit behind an ellipsis; then
// they follow one, elided on their right. whole: the text is shown whole.
struct FittedLine
{
    QString text;
    QFont font;
    bool whole = true;
};
FittedLine fitLine(const QString &text, const QFont &font, int width, int leastPoints,
                   Qt::TextElideMode mode = Qt::ElideMiddle, qsizetype keptEnd = 0);

// The caption for a one-line place: its line break and the blanks around it become one blank.
QString oneLineCaption(const QString &caption);

// The width at which each of buttons shows its caption whole in its own font and style,
// never less than least. texts: the captions the buttons take in turn (a toggle's two
// texts); empty, each button's current one.
int captionWidth(const QList<QAbstractButton *> &buttons, int least, const QStringList &texts = {});

// The width at which a window's layout gives each of its widgets at least its least size (its
// captions whole), never less than least: a window grows only where a language needs room.
int layoutWidth(const QWidget *window, int least);

// The width at which a header's section shows its heading whole (with the sort arrow when the
// header shows it on that section), never less than least.
int headingWidth(const QHeaderView *header, int section, int least);

// Column widths at which a table shows every column without a sideways scroll (the room of a
// vertical scroll bar kept, so that one appearing pushes nothing out of view). shares, one a
// column: below 0 the column keeps its width; 0 gives it what its heading and its shown cells
// (their widgets too) need, at least least[column] where given; above 0 gives it that share of
// the room left, at least its heading, a heading wider than its share keeping its width. Where
// even that does not fit, the columns keep what they need and the table scrolls.
// Returns false where even that does not fit.
bool fitColumnsToView(QTableView *table, const QList<int> &shares, const QList<int> &least = {});

// A caption on two lines: broken at the blank nearest its middle, else where its language
// allows (between Chinese characters), else inside a word at a soft hyphen of its own (shown
// as a hyphen); the caption on one line where it has no such place. Soft hyphens not broken
// at are left out.
QString twoLineCaption(const QString &caption);

#endif // CAPTIONFIT_H
