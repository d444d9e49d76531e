#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace brimble::engine {

/// Objects kept side by side in memory (a loop over them reads them in a row), each at a fixed
/// address for its whole life. What is given back is handed out again first.
template <class T, std::size_t kChunk = 128>
class StablePool {
  public:
    /// A fresh `T{}`.
    T& Acquire() {
        T* item = nullptr;
        if (!_free.empty()) {
            item = _free.back();
            _free.pop_back();
        } else {
            if (_usedInLast == kChunk) {
                _chunks.push_back(std::make_unique<std::array<T, kChunk>>());
                _usedInLast = 0;
            }
            item = &(*_chunks.back())[_usedInLast++];
        }
        *item = T{};
        return *item;
    }
    /// Gives `item` back.
    void Release(T& item) { _free.push_back(&item); }

  private:
    std::vector<std::unique_ptr<std::array<T, kChunk>>> _chunks;
    std::size_t _usedInLast = kChunk;
    std::vector<T*> _free;
};

}  // namespace brimble::engine
