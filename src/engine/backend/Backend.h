#pragma once

#include <filesystem>

namespace brimble::engine {

class AudioOutput;
class ContentSource;
class ControlBindings;
class Device;
class Engine;
class PreferenceStore;

/// Everything a backend (the SDL window, the headless one, a browser page) provides
/// to one launch of the game. The application's main() makes exactly one and hands it to the
/// launch; the engine never picks or makes one. Everything runs on the main thread.
///
/// The parts below are the whole contract. What the backend draws and hears comes from the
/// engine, which it reads once per frame and never changes:
/// - drawing: `RenderWorld::CollectVisible` (the world, back to front, through `Camera::Main`)
///   and `UIDrawList` (the canvas, scaled to fit the reference size), then its own overlays
///   (an advert on screen from `LocalAdvertNetwork::Showing`, a shared-text note);
/// - pictures: a sprite's or image's picture id is the file `art/<id>.svg` of the backend's
///   content, drawn at the size it takes on screen; a missing picture draws nothing (content is
///   checked by tests);
/// - text: labels and world texts in one rounded sans-serif face, at their size and colour;
/// - input: the backend is the engine's `InputSource` while attached, and delivers what came
///   since the last frame when the engine asks, first in its frame: pointer presses go to
///   `UIInput` (primary pointer only, a press released to the control that took it); keys and
///   pad buttons become `InputAction`s that press the controls the game's `ControlBindings`
///   name.
class Backend {
  public:
    virtual ~Backend() = default;

    // --- device services ------------------------------------------------------------------

    /// Language, version and identifier, vibration, URL opener, share (the desktop copies the
    /// text to the clipboard and says so on screen). Owned by the backend, valid while it
    /// lives; callable at any time, including before `Attach`. Its calls never throw: a URL
    /// that cannot be opened or a missing vibrator is logged and forgotten.
    virtual Device& DeviceServices() = 0;

    // --- content --------------------------------------------------------------------------

    /// The game's authored records and pictures, wherever this backend's program keeps them
    /// (a desktop's installed or source-tree folder, BRIMBLE_CONTENT_DIR when set; a page's
    /// preloaded files). Owned by the backend, valid while it lives; the launch reads the
    /// records through it.
    virtual const ContentSource& Content() const = 0;

    // --- audio ----------------------------------------------------------------------------

    /// Where sound goes. Owned by the backend, valid while it lives. A machine without sound
    /// still gets an output, a silent one: the game never learns that nothing is heard.
    virtual AudioOutput& Audio() = 0;

    // --- preference store -----------------------------------------------------------------

    /// The player's preference store for the data folder `dataDir` (created when missing),
    /// opened on the first call and the same object on every later one. Owned by the backend,
    /// valid while it lives. Null when the backend has none to offer: the launch then stops
    /// at start-up with `ServiceNotInstalledError` rather than play on a store that forgets every
    /// coin. A store file that cannot be read is the store's own matter (moved aside, logged).
    virtual PreferenceStore* Store(const std::filesystem::path& dataDir) = 0;

    // --- frame, window, time and input ----------------------------------------------------

    /// True when adverts wait for the player (a countdown and a close button on screen);
    /// false when the advert network's policy answers by itself.
    virtual bool InteractiveAdverts() const = 0;
    /// Drives `engine` from now on: its input, its drawing, its pauses when the window hides.
    /// `engine` must outlive the attachment; call `Detach` before destroying it.
    virtual void Attach(Engine& engine) = 0;
    virtual void Detach() = 0;
    /// The game's key table; it may be set before or after `Attach` and is copied.
    virtual void SetControls(const ControlBindings& controls) = 0;
    /// One frame of `dt` seconds of game time: input, the engine's step (skipped while the
    /// application is paused), drawing. Returns false once the player has asked to quit.
    /// Needs an attached engine.
    virtual bool Frame(double dt) = 0;
    /// Frames until the player quits, or `maxFrames` frames when that is positive. The
    /// backend keeps the time: a window uses real time paced to the display, the headless
    /// backend exactly 1/60 s a frame, as fast as the CPU allows. Where the host owns the loop
    /// (a browser page) it may return at once and run each frame from the host's callback;
    /// the launch and the engine must then stay alive for as long as the page.
    virtual void Run(int maxFrames = 0) = 0;
};

}  // namespace brimble::engine
