#pragma once

#include <string>
#include <utility>

#include "platform/core/Component.h"

namespace brimble::platform {
class Button;
}

namespace brimble::ui {

/// Opens a fixed web address when the push button on its object is clicked.
class LinkButton : public platform::Component {
  public:
    explicit LinkButton(std::string address = {}) : url(std::move(address)) {}

    /// The address to open; empty opens nothing.
    std::string url;

    void OpenUrl();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    platform::Button* _button = nullptr;
};

}  // namespace brimble::ui
