#include "engine/store/ContentSource.h"

#include "engine/core/NotInstalled.h"

namespace brimble::engine {

namespace {
const ContentSource* gInstalled = nullptr;
}  // namespace

const ContentSource& ContentSource::Installed() {
    if (gInstalled == nullptr) throw NotInstalled("content source");
    return *gInstalled;
}

ContentSource::Scope::Scope(const ContentSource& source) : _previous(gInstalled) {
    gInstalled = &source;
}

ContentSource::Scope::~Scope() {
    gInstalled = _previous;
}

}  // namespace brimble::engine
