// The share of a function's data rows that this run of a test class takes, when CTest runs the
// class as several entries (tests/testsplits.cmake): every n-th row from the k-th, told by the
// test program in ZUL_TEST_ROW_SHARE as "k/n". A class that runs its rows ahead of Qt Test
// (in initTestCase or on threads) runs only those; without the variable it takes every row.
#ifndef ROWSHARE_H
#define ROWSHARE_H

#include <QString>
#include <QtGlobal>

namespace rowshare {

struct Share
{
    qsizetype first = 0; // the first row's index
    qsizetype step = 1;
};

inline Share current()
{
    const QString text = qEnvironmentVariable("ZUL_TEST_ROW_SHARE");
    bool kOk = false;
    bool nOk = false;
    const qsizetype k = text.section(QLatin1Char('/'), 0, 0).toLongLong(&kOk);
    const qsizetype n = text.section(QLatin1Char('/'), 1, 1).toLongLong(&nOk);
    if (!kOk || !nOk || n < 1 || k < 1 || k > n)
        return Share();
    return Share{k - 1, n};
}

// Whether the row at this index is in this run's share.
inline bool mine(qsizetype index)
{
    const Share share = current();
    return index >= share.first && (index - share.first) % share.step == 0;
}

} // namespace rowshare

#endif // ROWSHARE_H
