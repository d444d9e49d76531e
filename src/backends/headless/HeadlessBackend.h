#pragma once

#include <filesystem>
#include <memory>

#include "backends/headless/HeadlessAudioOutput.h"
#include "backends/headless/HeadlessDevice.h"
#include "engine/backend/Backend.h"

namespace brimble::engine {

class ContentFolder;
class ContentSource;
class SqlitePreferenceStore;

/// The backend with no window and no sound card, for the simulator, the benchmarks and the
/// tests: a device and an audio output that record what the game asked of them,
/// frames of exactly 1/60 s as fast as the CPU allows, nothing drawn, no keys. Its content is
/// the program's (`ProgramContent`) unless it is handed another.
class HeadlessBackend : public Backend {
  public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    /// The content of this program, as the desktop finds its own: BRIMBLE_CONTENT_DIR, else
    /// the source tree's for a program in its build folder (or one that cannot tell where it
    /// is, as under Node), else the installed one beside it.
    static std::unique_ptr<ContentFolder> ProgramContent();

    /// The store is the SQLite file in the data folder, as on a player's machine.
    HeadlessBackend();
    /// The store is `store`; the content is `content`, or the program's when null (neither
    /// owned; each must outlive the backend's use).
    explicit HeadlessBackend(PreferenceStore& store, const ContentSource* content = nullptr);
    ~HeadlessBackend() override;
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    HeadlessDevice& DeviceServices() override { return _device; }
    HeadlessAudioOutput& Audio() override { return _audio; }
    const ContentSource& Content() const override { return *_content; }
    PreferenceStore* Store(const std::filesystem::path& dataDir) override;
    bool InteractiveAdverts() const override { return false; }
    void Attach(Engine& engine) override { _engine = &engine; }
    void Detach() override { _engine = nullptr; }
    /// No keys headless: the table is ignored.
    void SetControls(const ControlBindings& /*controls*/) override {}
    bool Frame(double dt) override;
    /// With `maxFrames` 0 it runs until `RequestQuit`.
    void Run(int maxFrames = 0) override;
    void RequestQuit() { _quit = true; }

  private:
    std::unique_ptr<ContentFolder> _ownedContent;
    const ContentSource* _content = nullptr;
    HeadlessDevice _device;
    HeadlessAudioOutput _audio;
    PreferenceStore* _store = nullptr;
    std::unique_ptr<SqlitePreferenceStore> _ownedStore;
    bool _useSqlite = true;
    Engine* _engine = nullptr;
    bool _quit = false;
};

}  // namespace brimble::engine
