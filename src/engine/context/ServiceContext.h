#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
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
/// Installed, in order: the data folder, the seeded random source (with no scripted values),
/// the device, the audio output, the preference store, the advert service, and what the context
/// makes and owns itself: the record cache, the picture table, the remote settings, the metrics
/// client and the attribution client. Removed in reverse order: the instances are uninstalled
/// (their `Instance()` then throws `ServiceNotInstalledError`), the owned ones destroyed with
/// what they held, the random script is cleared and the data folder is set back to what it was.
/// The content the records come from is the backend's, installed around the context
/// (`ContentSource::Scope`). Each engine's own systems (the local advert network with its
/// policy, the social SDK) live and die with that engine, which must go before its context.
class ServiceContext {
  public:
    struct Services {
        /// Empty: keep the folder already set.
        std::filesystem::path dataDir;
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
    struct Owned;

    std::filesystem::path _previousDataDir;
    std::unique_ptr<Owned> _owned;
};

}  // namespace brimble::engine
