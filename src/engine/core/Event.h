#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace brimble::engine {

/// A multicast callback list: handlers run in the order they were added.
/// Handlers may be added or removed while the event is being raised: a handler added during a
/// raise first runs at the next raise, a handler removed during a raise is not called again.
/// An owner key lets a component remove all of its handlers at once (`RemoveAll(this)`).
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;
    using Token = std::size_t;

    /// Adds `handler`; returns a token for `Remove`. A null handler is never called.
    Token Add(Handler handler, const void* owner = nullptr) {
        _entries.push_back({++_lastToken, owner, std::move(handler)});
        return _lastToken;
    }
    /// Removes the handler added under `token`; an unknown token does nothing.
    void Remove(Token token) {
        for (auto& e : _entries)
            if (e.token == token) Drop(e);
        Compact();
    }
    /// Removes every handler added with `owner`.
    void RemoveAll(const void* owner) {
        for (auto& e : _entries)
            if (e.owner == owner && owner != nullptr) Drop(e);
        Compact();
    }
    void Clear() {
        for (auto& e : _entries) Drop(e);
        Compact();
    }
    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& e : _entries) n += e.token != 0 ? 1 : 0;
        return n;
    }
    /// Calls every handler in order with `args`.
    void Raise(Args... args) {
        ++_raising;
        const std::size_t n = _entries.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (_entries[i].token == 0 || !_entries[i].handler) continue;
            // Copy: the handler may remove itself (and so reset the stored function) mid-call.
            Handler h = _entries[i].handler;
            h(args...);
        }
        --_raising;
        Compact();
    }

  private:
    struct Entry {
        Token token;
        const void* owner;
        Handler handler;
    };
    void Drop(Entry& e) {
        e.token = 0;
        if (_raising == 0) e.handler = nullptr;
    }
    void Compact() {
        if (_raising != 0) return;
        std::erase_if(_entries, [](const Entry& e) { return e.token == 0; });
    }

    std::vector<Entry> _entries;
    Token _lastToken = 0;
    int _raising = 0;
};

}  // namespace brimble::engine
