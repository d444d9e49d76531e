#include "engine/core/AppPaths.h"

#include "engine/core/InstallLayout.h"

namespace brimble::engine {

namespace {
std::filesystem::path& Data() {
    static std::filesystem::path dir = ".";
    return dir;
}
std::filesystem::path& Content() {
    static std::filesystem::path dir = InstallLayout::OfThisProgram().ContentDir();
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
std::filesystem::path AppPaths::ClipDir() {
    return InstallLayout::OfThisProgram().ClipDir();
}

}  // namespace brimble::engine
