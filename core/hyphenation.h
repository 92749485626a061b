#ifndef HYPHENATION_H
#define HYPHENATION_H

#include <QList>
#include <QString>

// Where a word may break inside: the places, counted in letters from its start, at which the
// words held for it break (a compound's parts); empty for any other word.
QList<int> hyphenationPoints(const QString &word);

#endif // HYPHENATION_H
