// The start of clean-up: blocking calls in flight return at once and later ones do not
// block, until the library starts again.
#ifndef CPYXCLEANUP_H
#define CPYXCLEANUP_H

#include <cstdint>

class CPyxCleanup
{
public:
    // Clean-up has begun: every blocking wait ends at once.
    static void begin();
    // The library starts again: waits block as before.
    static void reset();
    // Waits ms unless clean-up begins meanwhile; false when it was cut short.
    static bool wait(int64_t ms);

private:
    CPyxCleanup() = delete;
};

#endif // CPYXCLEANUP_H
