#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace brimble::engine {

/// The most recent entries of a record that would otherwise grow for the life of the process
/// (the headless device and sound keep what the game asked of them for tests to read back; a
/// 2,000-level simulator run must not grow with them). Keeps at least the last `Limit` entries
/// in order, trimming the older half in one move so a push stays cheap.
template <class T, std::size_t Limit = 1024>
class RecentList {
  public:
    void Push(T item) {
        if (_items.size() >= 2 * Limit)
            _items.erase(_items.begin(), _items.begin() + std::ptrdiff_t(_items.size() - Limit));
        _items.push_back(std::move(item));
    }
    const std::vector<T>& Items() const { return _items; }
    void Clear() { _items.clear(); }

  private:
    std::vector<T> _items;
};

}  // namespace brimble::engine
