#ifndef PLATEPROVINCES_H
#define PLATEPROVINCES_H

#include <QList>
#include <QString>

// The provinces and cities of the licence plate prefix: a province abbreviation and a
// city letter (京A).
namespace PlateProvinces {

constexpr int kCount = 42;
// Provinces 0 to 30 are offered in the province list.
constexpr int kListed = 31;
constexpr int kCitySlots = 24;

struct City
{
    int slot;     // 0..23
    QChar letter; // slot's letter of "ABCDEFGHJKLMNPQRSTUVWXYZ"
    QString name;
};

struct Province
{
    int index;
    QString abbreviation;
    QString fullName;
    QList<City> cities;
};

const QList<Province> &table();

} // namespace PlateProvinces

#endif // PLATEPROVINCES_H
