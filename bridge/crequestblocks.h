#ifndef CREQUESTBLOCKS_H
#define CREQUESTBLOCKS_H

#include <cstddef>

// Reply blocks the bridge hands to the library (channel names, decoder status).
// The library fills a block and returns it with its reply event; whoever handles the
// reply gives it back here. Only blocks made here are ever freed, so a reply event
// whose block came from elsewhere frees nothing; blocks whose reply never came are
// freed once the library has stopped.
class CRequestBlocks
{
public:
    // A zeroed block of size bytes, owned here until released.
    static char *allocate(std::size_t size);
    // Frees block when it was made here and not released yet; false otherwise.
    static bool release(char *block);
    // Frees every block still out (only once the library can no longer write to them).
    static void releaseAll();
    // Blocks still out.
    static int outstanding();

private:
    CRequestBlocks() = delete;
};

#endif // CREQUESTBLOCKS_H
