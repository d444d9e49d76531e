#pragma once

#include <string>
#include <utility>

#include "engine/core/Component.h"

namespace brimble::engine {
class Button;
}

namespace brimble::ui {

/// Opens a fixed web address when the push button on its object is clicked.
class LinkButton : public engine::Component {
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
    engine::Button* _button = nullptr;
};

}  // namespace brimble::ui
