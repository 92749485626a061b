/*
 * Looks up a word, ignoring case, in a fixed list of compounds written with hyphens at their
 * breaks, and returns for each hyphen the number of letters before it.
 */
#include "core/hyphenation.h"

namespace {

// Compound words of the captions and where they break, as their language hyphenates them.
const char *const kHeldCompounds[] = {
    "Aufnahme-plan", "Alarm-eingang", "Alarm-ausgang", "Ausnahme-behandlung",    "Video-analyse",
    "Digital-kanal", "Kanal-modus",   "Kanal-status",  "Speicher-einstellungen", "System-werkzeuge",
    "Einzel-bilder", "Fest-platten",  "Netz-werk",     "Benutzer-verwaltung",
};

} // namespace

QList<int> hyphenationPoints(const QString &word)
{
    for (const char *held : kHeldCompounds) {
        const QString parts = QString::fromUtf8(held);
        // The compound with its hyphens removed is the plain word that is compared.
        if (QString(parts).remove(QLatin1Char('-')).compare(word, Qt::CaseInsensitive) != 0)
            continue;
        QList<int> points;
        int letters = 0;
        // E.g. "Netz-werk" gives [4] and "Alarm-eingang" gives [5].
        for (const QChar c : parts) {
            if (c == QLatin1Char('-'))
                points << letters;
            else
                ++letters;
        }
        return points;
    }
    return {};
}
