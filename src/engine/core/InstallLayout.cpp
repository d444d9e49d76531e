/*
 * Fills a layout from paths compiled into the build and one environment variable, then answers
 * folder queries from it. Both folder getters ask `InBuildTree` before they dereference
 * `programDir`, since a false answer guarantees that it is set.
 */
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
    // Compares whole path elements, so `/a/bc` against `/a/b` gives `../bc` and is outside, while
    // equal paths give `.` and count as within. An empty result means no relative path exists.
    return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

InstallLayout InstallLayout::Of(std::optional<fs::path> programDir) {
    InstallLayout layout;
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("BRIMBLE_CONTENT_DIR"); env && *env)
        layout.contentOverride = fs::path(env);
    layout.programDir = std::move(programDir);
    layout.buildDir = BRIMBLE_BUILD_DIR;
    layout.sourceContent = BRIMBLE_CONTENT_DIR;
    layout.installedContent = BRIMBLE_INSTALLED_CONTENT;
    return layout;
}

bool InstallLayout::InBuildTree() const {
    return !programDir || IsWithin(*programDir, buildDir);
}

fs::path InstallLayout::ContentDir() const {
    if (contentOverride) return *contentOverride;
    if (InBuildTree()) return sourceContent;
    return (*programDir / installedContent).lexically_normal();
}

fs::path InstallLayout::ClipDir() const {
    if (InBuildTree()) return buildDir / "clips";
    return (*programDir / installedContent / "clips").lexically_normal();
}

}  // namespace brimble::engine
