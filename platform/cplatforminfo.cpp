/*
 * Keeps the caption height in one process-wide atomic that starts at 22 and is reset to 22.
 * Relaxed order suffices because no other data is published with it.
 */
#include "cplatforminfo.h"

#include <atomic>

namespace {
constexpr int kReferenceCaptionHeight = 22;
std::atomic<int> g_captionHeight{kReferenceCaptionHeight};
} // namespace

int CPlatformInfo::captionHeight()
{
    return g_captionHeight.load(std::memory_order_relaxed);
}

void CPlatformInfo::setCaptionHeight(int height)
{
    g_captionHeight.store(height, std::memory_order_relaxed);
}

void CPlatformInfo::resetCaptionHeight()
{
    g_captionHeight.store(kReferenceCaptionHeight, std::memory_order_relaxed);
}
