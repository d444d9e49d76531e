/*
 * Looks up templates by id; an empty first match gives null even if a later duplicate is filled.
 */
#include "data/ObjectSource.h"

#include "data/DescriptorLookup.h"

namespace brimble::data {

const engine::ObjectTemplate* ObjectSource::GetObject(std::string_view id) const {
    const ObjectDescriptor* found = FindDescriptor(objects, id);
    return found && found->objectTemplate ? &found->objectTemplate : nullptr;
}

}  // namespace brimble::data
