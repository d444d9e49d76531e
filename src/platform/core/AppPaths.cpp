/*
 * Keeps two process-wide directories in function-local statics, built on first use; the getters
 * return references, so a later Set call shows through them.
 */
#include "platform/core/AppPaths.h"

#include <cstdlib>

namespace brimble::platform {

namespace {
std::filesystem::path& Data() {
    static std::filesystem::path dir = ".";
    return dir;
}
std::filesystem::path& Content() {
    static std::filesystem::path dir = [] {
        // Read once, on the first call; an empty variable counts as unset and falls to the
        // compiled-in path.
        if (const char* env = std::getenv("BRIMBLE_CONTENT_DIR"); env && *env)
            return std::filesystem::path(env);
        return std::filesystem::path(BRIMBLE_CONTENT_DIR);
    }();
    return dir;
}
}  // namespace

const std::filesystem::path& AppPaths::DataDir() {
    return Data();
}
void AppPaths::SetDataDir(std::filesystem::path dir) {
    Data() = std::move(dir);
}
const std::filesystem::path& AppPaths::ContentDir() {
    return Content();
}
void AppPaths::SetContentDir(std::filesystem::path dir) {
    Content() = std::move(dir);
}

}  // namespace brimble::platform
