#include "engine/render/PictureHandle.h"

#include <functional>
#include <set>

namespace brimble::engine {

namespace {
// Nodes of a set never move, so the handles' pointers stay valid for the process.
std::set<std::string, std::less<>>& Interned() {
    static std::set<std::string, std::less<>> ids;
    return ids;
}
}  // namespace

PictureHandle PictureHandle::Of(std::string_view id) {
    if (id.empty()) return {};
    auto& ids = Interned();
    auto it = ids.find(id);
    if (it == ids.end()) it = ids.emplace(id).first;
    return PictureHandle(&*it);
}

const std::string& PictureHandle::Id() const {
    static const std::string empty;
    return _id ? *_id : empty;
}

}  // namespace brimble::engine
