/*
 * Tracks every block from allocate in one mutex-guarded set, so release frees a pointer only while
 * it is still in the set, and a second release or a foreign pointer returns false; releaseAll
 * swaps the set out under the lock and frees the blocks outside it.
 */
#include "crequestblocks.h"

#include <QMutex>
#include <QSet>

namespace {

QMutex g_mutex;
QSet<char *> g_blocks;

} // namespace

char *CRequestBlocks::allocate(std::size_t size)
{
    char *block = new char[size]();
    QMutexLocker lock(&g_mutex);
    g_blocks.insert(block);
    return block;
}

bool CRequestBlocks::release(char *block)
{
    if (!block)
        return false;
    {
        QMutexLocker lock(&g_mutex);
        if (!g_blocks.remove(block))
            return false;
    }
    delete[] block;
    return true;
}

void CRequestBlocks::releaseAll()
{
    QSet<char *> blocks;
    {
        QMutexLocker lock(&g_mutex);
        blocks.swap(g_blocks);
    }
    for (char *block : std::as_const(blocks))
        delete[] block;
}

int CRequestBlocks::outstanding()
{
    QMutexLocker lock(&g_mutex);
    return int(g_blocks.size());
}
