#pragma once

#include "engine/core/ServiceNotInstalledError.h"

namespace brimble::engine {

/// Where a process-wide service is installed: empty until the service context fills it, and
/// empty again once the context goes, so nothing outlives the launch that made it.
template <class Service>
class ServiceSlot {
  public:
    static Service* Installed() { return _installed; }
    /// The installed service; throws `ServiceNotInstalledError` naming `what` when there is none.
    static Service& Get(const char* what) {
        if (_installed == nullptr) throw ServiceNotInstalledError(what);
        return *_installed;
    }
    static void Install(Service* service) { _installed = service; }

  private:
    static inline Service* _installed = nullptr;
};

}  // namespace brimble::engine
