#pragma once

#include <string>
#include <string_view>

namespace brimble::engine::sdl {

/// How the window opens web and store addresses: the desktop starts the system's opener, a
/// page opens a new tab. Used on the main thread only.
class LinkOpener {
  public:
    virtual ~LinkOpener() = default;

    /// True for an address with a scheme ("https:", "market:", ...): anything else (such as
    /// a text starting with "-", which an opener would read as an option) is refused.
    static bool LooksLikeUrl(std::string_view url);
    /// The check an opener makes first: true, with the log line, when `url` is refused.
    static bool Refused(std::string_view url);

    /// Opens `url`; an address that `LooksLikeUrl` refuses, or one that cannot be opened, is
    /// one log line and nothing else.
    virtual void Open(const std::string& url) = 0;
    /// Called once a frame: forgets what has finished opening.
    virtual void EndFrame() {}
};

}  // namespace brimble::engine::sdl
