#ifndef CPLATEPROVINCETABLE_H
#define CPLATEPROVINCETABLE_H

#include <QChar>
#include <QList>
#include <QString>

// The licence-plate prefixes: 42 provinces and regions with their prefix character and
// the cities of their plate letters. Only the first 31 are offered for choice; the others
// have one city, their own name, under the letter A.
class CPlateProvinceTable
{
public:
    static constexpr const char *Letters = "ABCDEFGHJKLMNPQRSTUVWXYZ";
    static constexpr int LetterCount = 24;
    static constexpr int Selectable = 31;
    static constexpr int Count = 42;

    struct City
    {
        int letterIndex;
        QChar letter;
        QString name;
    };
    struct Province
    {
        int index;
        QString prefix;
        QString name;
        QList<City> cities;
    };

    static const QList<Province> &provinces();
};

#endif // CPLATEPROVINCETABLE_H
