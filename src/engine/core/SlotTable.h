#pragma once

#include <cstdint>
#include <vector>

namespace brimble::engine {

/// A slot of a `SlotTable` and the generation it had: once the slot's item is removed the slot
/// takes the next generation, so the id finds nothing, even when the slot holds another item.
struct SlotId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0: no item ever
    bool operator==(const SlotId&) const = default;
};

/// Items (not owned) by id with generations; removed slots are used again.
template <class T>
class SlotTable {
  public:
    SlotId Add(T& item) {
        if (_free.empty()) {
            _slots.push_back({nullptr, 1});
            _free.push_back(std::uint32_t(_slots.size() - 1));
        }
        const std::uint32_t index = _free.back();
        _free.pop_back();
        _slots[index].item = &item;
        return {index, _slots[index].generation};
    }
    void Remove(SlotId id) {
        if (Find(id) == nullptr) return;
        Slot& slot = _slots[id.index];
        slot.item = nullptr;
        ++slot.generation;
        _free.push_back(id.index);
    }
    /// The item `id` was given for, or null once it is removed.
    T* Find(SlotId id) const {
        if (id.index >= _slots.size()) return nullptr;
        const Slot& slot = _slots[id.index];
        return slot.generation == id.generation ? slot.item : nullptr;
    }

  private:
    struct Slot {
        T* item;
        std::uint32_t generation;
    };
    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _free;
};

}  // namespace brimble::engine
