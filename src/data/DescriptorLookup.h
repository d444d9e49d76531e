#pragma once

#include <string_view>
#include <vector>

namespace brimble::data {

/// The lookup rule of the id sources: the first descriptor whose `id` equals `id` exactly
/// (case-sensitive, no trimming), or null. Later descriptors with the same id are never reached.
template <class Descriptor>
const Descriptor* FindDescriptor(const std::vector<Descriptor>& descriptors, std::string_view id) {
    for (const Descriptor& d : descriptors)
        if (d.id == id) return &d;
    return nullptr;
}

}  // namespace brimble::data
