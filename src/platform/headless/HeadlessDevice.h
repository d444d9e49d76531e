#pragma once

#include <string>
#include <vector>

#include "platform/Device.h"

namespace brimble::platform {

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
    void OpenUrl(const std::string& url) override { _openedUrls.push_back(url); }
    void Vibrate(int milliseconds, int amplitude) override {
        _vibrations.push_back({milliseconds, amplitude});
    }
    void Share(const std::string& text) override { _sharedTexts.push_back(text); }

    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }
    const std::vector<Vibration>& Vibrations() const { return _vibrations; }
    const std::vector<std::string>& SharedTexts() const { return _sharedTexts; }
    void Clear() {
        _openedUrls.clear();
        _vibrations.clear();
        _sharedTexts.clear();
    }

private:
    SystemLanguage _language = SystemLanguage::English;
    bool _editor = false;
    std::vector<std::string> _openedUrls;
    std::vector<Vibration> _vibrations;
    std::vector<std::string> _sharedTexts;
};

}  // namespace brimble::platform
