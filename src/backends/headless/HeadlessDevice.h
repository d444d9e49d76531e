#pragma once

#include <string>
#include <vector>

#include "engine/core/RecentList.h"
#include "engine/services/Device.h"

namespace brimble::engine {

/// The device without a window: it records what the game asked of it (URLs opened,
/// vibrations, shared texts) so that tests and the simulator can read it back.
class HeadlessDevice : public Device {
  public:
    struct Vibration {
        int milliseconds;
        int amplitude;
    };

    SystemLanguage Language() const override { return _language; }
    void SetLanguage(SystemLanguage language) { _language = language; }
    bool IsEditor() const override { return _editor; }
    void SetEditor(bool editor) { _editor = editor; }
    void OpenUrl(const std::string& url) override { _openedUrls.Push(url); }
    void Vibrate(int milliseconds, int amplitude) override {
        _vibrations.Push({milliseconds, amplitude});
    }
    void Share(const std::string& text) override { _sharedTexts.Push(text); }

    /// What was asked, in order (the most recent requests: see RecentList).
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls.Items(); }
    const std::vector<Vibration>& Vibrations() const { return _vibrations.Items(); }
    const std::vector<std::string>& SharedTexts() const { return _sharedTexts.Items(); }
    void Clear() {
        _openedUrls.Clear();
        _vibrations.Clear();
        _sharedTexts.Clear();
    }

  private:
    SystemLanguage _language = SystemLanguage::English;
    bool _editor = false;
    RecentList<std::string> _openedUrls;
    RecentList<Vibration> _vibrations;
    RecentList<std::string> _sharedTexts;
};

}  // namespace brimble::engine
