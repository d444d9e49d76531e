#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace brimble::engine {

class AdvertService;
class AudioOutput;
class Device;
class PreferenceStore;

/// The process-wide services of one launch, installed together and removed together, always
/// in the same order; the game launch and the test fixtures both go through it, so a service
/// added here can leak between launches nowhere. One context at a time.
///
/// Installed, in order: the data and content folders, the seeded random source (with no
/// scripted values), the device, the audio output, the preference store and the advert service;
/// the remote settings forget their last answer. Removed in reverse order: the instances are
/// uninstalled (their `Instance()` then throws `ServiceNotInstalledError`), the random script is
/// cleared, the remote settings forget their answer again and the folders are set back to what they
/// were. The metrics and attribution clients keep nothing per launch: they write under the data
/// folder as it is at each call. Each engine's own systems (the local advert network with its
/// policy, the social SDK) live and die with that engine.
class ServiceContext {
  public:
    struct Services {
        /// Empty: keep the folder already set.
        std::filesystem::path dataDir;
        std::filesystem::path contentDir;
        /// Seeds `Random`; nothing: leave the source as it is.
        std::optional<std::uint64_t> seed;
        /// Not owned; each must outlive the context. Null: that service stays uninstalled, and
        /// game code reaching it throws `ServiceNotInstalledError`.
        Device* device = nullptr;
        AudioOutput* audio = nullptr;
        PreferenceStore* store = nullptr;
        /// Null: each engine's local advert network serves.
        AdvertService* adverts = nullptr;
    };

    /// Installs `services`. Asserts that no other context is installed.
    explicit ServiceContext(const Services& services);
    ServiceContext(const ServiceContext&) = delete;
    ServiceContext& operator=(const ServiceContext&) = delete;
    /// Removes everything the constructor installed, in reverse order.
    ~ServiceContext();

    /// True while a context is installed.
    static bool Active();

  private:
    std::filesystem::path _previousDataDir;
    std::filesystem::path _previousContentDir;
};

}  // namespace brimble::engine
