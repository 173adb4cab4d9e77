#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/sdl/PointerMapper.h"

namespace Engine::Core {
class Engine;
class Camera;
}  // namespace Engine::Core

namespace Engine::Sdl {

class TextCache;
class TextureStore;

// Starts SDL's video and event subsystems for as long as it lives and stops only those: the sound
// backend keeps its own audio subsystem, so nothing here quits SDL as a whole.
class SdlVideo {
public:
    SdlVideo();
    SdlVideo(const SdlVideo&) = delete;  // one start, one stop
    SdlVideo& operator=(const SdlVideo&) = delete;
    ~SdlVideo();
    [[nodiscard]] bool ok() const noexcept { return ok_; }

private:
    bool ok_ = false;
};

struct SdlHostOptions {
    std::string title = "Solitaire";
    // Where the pictures behind the textures are ("<name>.png").
    std::filesystem::path pictureFolder;
    // Empty: the system's font folder.
    std::filesystem::path fontFolder;
    // Empty: the renderer SDL picks; "software" draws on the CPU (and with no display).
    std::string renderDriver;
    // Keep the window hidden (tests, benchmarks).
    bool hidden = false;
    // The window's size for a portrait screen; landscape swaps it. Shrunk to fit the display.
    int portraitWidth = 720;
    int portraitHeight = 1280;
};

// The desktop host of the engine: one window whose shape follows the game's screen orientation,
// mouse and touch as pointer events in game pixels, the scene drawn through the game's camera and
// the canvas drawn over it, and frames paced to the engine's target frame rate. A frame that would
// show nothing new is not drawn again.
class SdlHost {
public:
    using PointerSink = std::function<void(const PointerEvent&)>;
    // The canvas over the scene: a digest of what it would draw now, and the drawing into the viewport.
    struct CanvasPass {
        std::function<std::uint64_t()> digest;
        std::function<void(SDL_Renderer*, TextCache&, TextureStore&, const SDL_Rect& viewport)> draw;
    };

    SdlHost(Core::Engine& engine, SdlHostOptions options);
    SdlHost(const SdlHost&) = delete;  // owns the window
    SdlHost& operator=(const SdlHost&) = delete;
    ~SdlHost();

    [[nodiscard]] bool ok() const noexcept { return renderer_ != nullptr; }
    void SetPointerSink(PointerSink sink) { pointerSink_ = std::move(sink); }
    void SetCanvasPass(CanvasPass pass) { canvasPass_ = std::move(pass); }
    // The canvas pass over the engine's own canvases (engine/ui's draw list).
    void DrawEngineCanvases();

    // Handles every pending event: pointers to the sink, quit, pause and focus to the engine.
    void PumpEvents();
    // Feeds one event as if SDL had sent it (tests).
    void HandleEvent(const SDL_Event& event);
    // Draws the current frame when something changed (or when forced); true when it drew.
    bool Render(bool force = false);
    // Runs frames until the engine quits: events, one engine step, drawing, then waiting for the
    // next frame's time at the engine's target frame rate.
    void Run();

    // The drawn frame's pixels (ARGB8888, the whole output), for tests and screenshots.
    [[nodiscard]] SDL_Surface* ReadPixels() const;
    bool SavePng(const std::filesystem::path& file) const;

    [[nodiscard]] const ScreenGeometry& geometry() const noexcept { return mapper_.geometry(); }
    [[nodiscard]] SDL_Renderer* renderer() const noexcept { return renderer_; }
    [[nodiscard]] SDL_Window* window() const noexcept { return window_; }
    [[nodiscard]] TextCache& texts() noexcept { return *texts_; }
    [[nodiscard]] TextureStore& textures() noexcept { return *textures_; }
    [[nodiscard]] std::string rendererName() const;

    // The persistent data folder for this organisation and app, without a trailing separator;
    // empty when SDL can't make one.
    [[nodiscard]] static std::filesystem::path PersistentDataPath(const std::string& organisation, const std::string& app);

private:
    void ShapeWindow(bool landscape, bool opening);
    void UpdateGeometry();
    [[nodiscard]] Core::Camera* FindCamera() const;
    void Deliver(std::vector<PointerEvent>& events);

    Core::Engine& engine_;
    SdlHostOptions options_;
    std::unique_ptr<SdlVideo> video_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;  // what is drawn; kept so a frame not drawn again still presents
    std::unique_ptr<TextureStore> textures_;
    std::unique_ptr<TextCache> texts_;
    PointerMapper mapper_;
    PointerSink pointerSink_;
    CanvasPass canvasPass_;
    bool landscape_ = false;
    std::optional<std::uint64_t> lastDigest_;
};

}  // namespace Engine::Sdl
