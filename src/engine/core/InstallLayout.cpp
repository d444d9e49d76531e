#include "engine/core/InstallLayout.h"

#include <cstdlib>

namespace brimble::engine {

namespace fs = std::filesystem;

namespace {

// Whether `path` is `dir` or lies below it; links are resolved as far as the paths exist.
bool IsWithin(const fs::path& path, const fs::path& dir) {
    if (dir.empty()) return false;
    std::error_code ec;
    const fs::path p = fs::weakly_canonical(path, ec);
    if (ec) return false;
    const fs::path d = fs::weakly_canonical(dir, ec);
    if (ec) return false;
    const fs::path rel = p.lexically_relative(d);
    return !rel.empty() && *rel.begin() != "..";
}

std::optional<fs::path> RunningProgram() {
#if defined(__EMSCRIPTEN__)
    // A page, or the simulator under Node (whose /proc/self/exe is node itself), has no
    // program file of its own to find the content from: it runs from the build.
    return std::nullopt;
#endif
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return std::nullopt;
    return exe;
}

}  // namespace

InstallLayout InstallLayout::OfThisProgram() {
    InstallLayout layout;
    if (const char* env = std::getenv("BRIMBLE_CONTENT_DIR"); env && *env)
        layout.contentOverride = fs::path(env);
    layout.program = RunningProgram();
    layout.buildDir = BRIMBLE_BUILD_DIR;
    layout.sourceContent = BRIMBLE_CONTENT_DIR;
    layout.installedContent = BRIMBLE_INSTALLED_CONTENT;
    return layout;
}

bool InstallLayout::InBuildTree() const {
    return !program || IsWithin(*program, buildDir);
}

fs::path InstallLayout::ContentDir() const {
    if (contentOverride) return *contentOverride;
    if (InBuildTree()) return sourceContent;
    return (program->parent_path() / installedContent).lexically_normal();
}

fs::path InstallLayout::ClipDir() const {
    if (InBuildTree()) return buildDir / "clips";
    return (program->parent_path() / installedContent / "clips").lexically_normal();
}

}  // namespace brimble::engine
