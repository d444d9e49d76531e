/*
 * Reuses released clocks first, then carves new ones from chunks that never move, so references
 * stay good.
 */
#include "platform/core/FrameClockPool.h"

namespace brimble::platform {

FrameClock& FrameClockPool::Acquire() {
    FrameClock* clock = nullptr;
    if (!_free.empty()) {
        clock = _free.back();
        _free.pop_back();
    } else {
        // Also true at the start: the first call makes a chunk.
        if (_usedInLast == kChunk) {
            _chunks.push_back(std::make_unique<std::array<FrameClock, kChunk>>());
            _usedInLast = 0;
        }
        clock = &(*_chunks.back())[_usedInLast++];
    }
    *clock = FrameClock();
    return *clock;
}

void FrameClockPool::Release(FrameClock& clock) {
    _free.push_back(&clock);
}

}  // namespace brimble::platform
