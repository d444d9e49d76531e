/*
 * Holds the data folder in one function-local static, "." until SetDataDir replaces it for every
 * later reader.
 */
#include "engine/core/AppPaths.h"

namespace brimble::engine {

namespace {
std::filesystem::path& Data() {
    static std::filesystem::path dir = ".";
    return dir;
}
}  // namespace

const std::filesystem::path& AppPaths::DataDir() {
    return Data();
}
void AppPaths::SetDataDir(std::filesystem::path dir) {
    Data() = std::move(dir);
}

}  // namespace brimble::engine
