/*
 * Interns picture ids, so that comparing two handles compares two pointers.
 */
#include "engine/render/PictureHandle.h"

#include "engine/core/ServiceSlot.h"

namespace brimble::engine {

PictureHandle PictureHandle::Of(std::string_view id) {
    // Returns before the table is asked for, so the empty id works with none installed.
    if (id.empty()) return {};
    return PictureHandle(PictureTable::Instance().Intern(id));
}

const std::string& PictureHandle::Id() const {
    static const std::string empty;
    return _id ? *_id : empty;
}

PictureTable& PictureTable::Instance() {
    return ServiceSlot<PictureTable>::Get("picture table");
}

const std::string* PictureTable::Intern(std::string_view id) {
    // The transparent comparator searches by string_view; a std::string is built only for a new
    // id.
    auto it = _ids.find(id);
    if (it == _ids.end()) it = _ids.emplace(id).first;
    return &*it;
}

}  // namespace brimble::engine
