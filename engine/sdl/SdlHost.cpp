/*
 * Opens a window and renderer for the engine and drives it: Run pumps SDL events, steps the
 * engine, draws if the picture changed and sleeps out the frame. Pointer events go through the
 * mapper to the sink, while window events become pause, focus or a new geometry. That geometry,
 * held by the mapper, is shared by drawing, pixel reading and the engine's screen size.
 * lastDigest_ decides whether a frame is drawn, so code that spoils the target or the window's
 * content has to reset it. When the constructor gives up early, renderer_ stays null and Run and
 * Render do nothing.
 */
#include "engine/sdl/SdlHost.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/sdl/CanvasRenderer.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/ui/DrawList.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureStore.h"

namespace Engine::Sdl {

namespace {

bool IsLandscape(Core::ScreenOrientation orientation) {
    return orientation == Core::ScreenOrientation::LandscapeLeft || orientation == Core::ScreenOrientation::LandscapeRight;
}

}  // namespace

SdlVideo::SdlVideo() {
    ok_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!ok_) Core::Log::Error(std::string("[SdlHost] Can't start the video: ") + SDL_GetError());
}

SdlVideo::~SdlVideo() {
    // SDL counts the starts of a subsystem, so a stop without a successful start would take away
    // someone else's.
    if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

SdlHost::SdlHost(Core::Engine& engine, SdlHostOptions options) : engine_(engine), options_(std::move(options)) {
    // SDL would otherwise make mouse events out of touches and touches out of mouse events, and
    // one press could reach the mapper twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Drawn on the CPU, the window's surface needs no hidden GPU renderer behind it: without a GPU
    // that renderer is the GL driver's own CPU rasteriser, whose code generator alone is larger than
    // the rest of the game. The CPU renderer is asked for here or through SDL's own variable.
    const char* driverHint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // SDL's own hint counts only when the options name no driver.
    const bool hinted = options_.renderDriver.empty() && driverHint != nullptr && SDL_strcasecmp(driverHint, "software") == 0;
    if (options_.renderDriver == "software" || hinted) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    video_ = std::make_unique<SdlVideo>();
    if (!video_->ok()) return;
    landscape_ = IsLandscape(engine_.screen().orientation());
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    if (options_.hidden) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.portraitWidth,
                               options_.portraitHeight, flags);
    if (window_ == nullptr) {
        Core::Log::Error(std::string("[SdlHost] Can't open the window: ") + SDL_GetError());
        return;
    }
    // -1 leaves the choice to SDL; a name that matches no driver ends up there too.
    int driver = -1;
    for (int i = 0; !options_.renderDriver.empty() && i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && options_.renderDriver == info.name) driver = i;
    }
    renderer_ = SDL_CreateRenderer(window_, driver, SDL_RENDERER_TARGETTEXTURE);
    // The second try drops both the named driver and the demand for target textures, taking
    // whatever renderer SDL can make.
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) {
        Core::Log::Error(std::string("[SdlHost] Can't make a renderer: ") + SDL_GetError());
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) Core::Log::Error(std::string("[SdlHost] Can't read pictures: ") + IMG_GetError());
    textures_ = std::make_unique<TextureStore>(renderer_, options_.pictureFolder);
    texts_ = std::make_unique<TextCache>(renderer_, options_.fontFolder.empty() ? TextCache::FindFontFolder() : options_.fontFolder);
    // Comes last because it needs the window and the renderer: UpdateGeometry, which it calls,
    // creates the target texture.
    ShapeWindow(landscape_, true);
}

SdlHost::~SdlHost() {
    // Destroying the renderer also frees its textures, so the caches let go of theirs first.
    // video_ is a member and goes after this body, when the window is already closed.
    texts_.reset();
    textures_.reset();
    if (target_ != nullptr) SDL_DestroyTexture(target_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
}

std::string SdlHost::rendererName() const {
    SDL_RendererInfo info;
    if (renderer_ == nullptr || SDL_GetRendererInfo(renderer_, &info) != 0) return {};
    return info.name;
}

std::filesystem::path SdlHost::PersistentDataPath(const std::string& organisation, const std::string& app) {
    char* path = SDL_GetPrefPath(organisation.c_str(), app.c_str());
    if (path == nullptr) return {};
    std::string text(path);
    // SDL hands over ownership of the string, which is copied before it is freed.
    SDL_free(path);
    // File names are joined as "/Cards", so the folder carries no separator of its own.
    while (text.size() > 1 && (text.back() == '/' || text.back() == '\\')) text.pop_back();
    return text;
}

void SdlHost::ShapeWindow(bool landscape, bool opening) {
    landscape_ = landscape;
    int width = landscape ? options_.portraitHeight : options_.portraitWidth;
    int height = landscape ? options_.portraitWidth : options_.portraitHeight;
    SDL_Rect usable{0, 0, width, height};
    if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // The smaller ratio keeps the shape, and the 1.0 prevents enlarging. A 720x1280 window on
        // a usable area of 1920x1040 gets min(1, 2.67, 0.8125) = 0.8125 and becomes 585x1040. The
        // result is never larger than the area, which the clamps below rely on for a valid range.
        const double fit = std::min({1.0, static_cast<double>(usable.w) / width, static_cast<double>(usable.h) / height});
        width = static_cast<int>(width * fit);
        height = static_cast<int>(height * fit);
        // The window was placed for its size before the fit (or for the other shape): centred
        // when it opens, and kept inside the display after, so no edge of the table (the time and
        // moves on top) lies off it.
        int x = usable.x + (usable.w - width) / 2;
        int y = usable.y + (usable.h - height) / 2;
        // After opening, the window's present position replaces the centred one, so it moves only
        // as far as the clamps demand.
        if (!opening) SDL_GetWindowPosition(window_, &x, &y);
        x = std::clamp(x, usable.x, usable.x + usable.w - width);
        y = std::clamp(y, usable.y, usable.y + usable.h - height);
        SDL_SetWindowSize(window_, width, height);
        SDL_SetWindowPosition(window_, x, y);
    } else {
        SDL_SetWindowSize(window_, width, height);
    }
    // Done at once instead of waiting for SDL's resize event, so the next step and frame already
    // use the new shape.
    UpdateGeometry();
}

void SdlHost::UpdateGeometry() {
    ScreenGeometry g;
    SDL_GetWindowSize(window_, &g.windowWidth, &g.windowHeight);
    if (SDL_GetRendererOutputSize(renderer_, &g.outputWidth, &g.outputHeight) != 0) {
        g.outputWidth = g.windowWidth;
        g.outputHeight = g.windowHeight;
    }
    // The game keeps its shape: the largest area of its aspect that fits, centred (letterbox).
    const double aspect = landscape_ ? static_cast<double>(options_.portraitHeight) / options_.portraitWidth
                                     : static_cast<double>(options_.portraitWidth) / options_.portraitHeight;
    // Full width is tried first, then full height if that is too tall. For a 720x1280 shape in a
    // 1920x1080 output, h would be 3413, so h becomes 1080 and w 607, with the viewport starting
    // at x = 656.
    int w = g.outputWidth;
    int h = static_cast<int>(w / aspect);
    if (h > g.outputHeight) {
        h = g.outputHeight;
        w = static_cast<int>(h * aspect);
    }
    g.viewport = {(g.outputWidth - w) / 2, (g.outputHeight - h) / 2, std::max(w, 1), std::max(h, 1)};
    mapper_.SetGeometry(g);
    engine_.screen().SetSize(g.viewport.w, g.viewport.h);
    const float ddpi = 96.0f;
    float dpi = ddpi;
    if (SDL_GetDisplayDPI(std::max(SDL_GetWindowDisplayIndex(window_), 0), &dpi, nullptr, nullptr) != 0 || dpi <= 0.0f) dpi = ddpi;
    // The engine measures in output pixels, so the display's value is scaled by output pixels per
    // window unit: 96 becomes 192 when a 720-wide window has a 1440-wide output.
    engine_.screen().SetDpi(dpi * static_cast<float>(g.outputWidth) / static_cast<float>(std::max(g.windowWidth, 1)));
    // The target covers the whole output, bars included, so it is remade for each new geometry.
    // The new texture has no defined content, hence the digest reset that makes the next Render
    // draw.
    if (target_ != nullptr) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, g.outputWidth, g.outputHeight);
    lastDigest_.reset();
}

void SdlHost::Deliver(std::vector<PointerEvent>& events) {
    if (pointerSink_)
        for (const PointerEvent& event : events) pointerSink_(event);
    // Emptied even without a sink, so events from before one was set are dropped, not queued.
    events.clear();
}

void SdlHost::HandleEvent(const SDL_Event& event) {
    std::vector<PointerEvent> pointers;
    // The mapper sees the event first, and what it claims goes no further.
    if (mapper_.Map(event, pointers)) {
        // Held presses follow the pointer outside the window, so a release there still arrives.
        SDL_CaptureMouse(mapper_.AnyDown() ? SDL_TRUE : SDL_FALSE);
        Deliver(pointers);
        return;
    }
    if (event.type == SDL_QUIT) {
        engine_.Quit();
    } else if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESIZED: UpdateGeometry(); break;
            // The window's content may be lost although the scene is the same; without the reset
            // Render would find an equal digest and skip it.
            case SDL_WINDOWEVENT_EXPOSED: lastDigest_.reset(); break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // The sink gets the mapper's releases before the engine learns of the lost focus;
                // minimizing keeps the same order.
                mapper_.ReleaseAll(pointers);
                Deliver(pointers);
                engine_.SetApplicationFocus(false);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: engine_.SetApplicationFocus(true); break;
            case SDL_WINDOWEVENT_MINIMIZED:
                mapper_.ReleaseAll(pointers);
                Deliver(pointers);
                engine_.SetApplicationPaused(true);
                break;
            case SDL_WINDOWEVENT_RESTORED: engine_.SetApplicationPaused(false); break;
            default: break;
        }
    }
}

void SdlHost::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) HandleEvent(event);
    // An orientation changed during an engine step takes effect here, at the next pump. The two
    // differ, so !landscape_ is the wanted one.
    if (IsLandscape(engine_.screen().orientation()) != landscape_) ShapeWindow(!landscape_, false);
}

Core::Camera* SdlHost::FindCamera() const {
    for (const auto& object : engine_.world().objects()) {
        if (!object || !object->activeInHierarchy()) continue;
        // The first active object with a camera wins, in the world's order. With none, Render
        // still draws the canvas over black.
        if (auto* camera = object->GetComponent<Core::Camera>()) return camera;
    }
    return nullptr;
}

bool SdlHost::Render(bool force) {
    if (renderer_ == nullptr) return false;
    const ScreenGeometry& g = mapper_.geometry();
    Core::Camera* camera = FindCamera();
    const std::vector<SceneQuad> quads = camera != nullptr ? SceneRenderer::Collect(engine_.world(), *camera, g.viewport.h)
                                                           : std::vector<SceneQuad>{};
    std::uint64_t digest = SceneRenderer::Digest(quads);
    // The canvas digest has to run before the canvas drawing, even for a forced frame: the pass
    // set by DrawEngineCanvases builds its draw list there.
    if (canvasPass_.digest) digest = digest * 1099511628211ULL ^ canvasPass_.digest();
    const bool changed = force || !lastDigest_ || *lastDigest_ != digest;
    if (!changed) return false;
    lastDigest_ = digest;
    SDL_SetRenderTarget(renderer_, target_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Clears the whole output, which also blackens the bars around the viewport.
    SDL_RenderClear(renderer_);
    SceneRenderer::Draw(renderer_, quads, *textures_, g.viewport);
    if (canvasPass_.draw) canvasPass_.draw(renderer_, *texts_, *textures_, g.viewport);
    // The frame is drawn into target_ and then copied, because the window's back buffer can't be
    // relied on after a present while ReadPixels needs the picture later.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    return true;
}

// Returns the last drawn frame, not the world's present state. The caller owns the surface and
// frees it with SDL_FreeSurface, as SavePng does.
SDL_Surface* SdlHost::ReadPixels() const {
    if (renderer_ == nullptr || target_ == nullptr) return nullptr;
    const ScreenGeometry& g = mapper_.geometry();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, g.outputWidth, g.outputHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return nullptr;
    SDL_SetRenderTarget(renderer_, target_);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch);
    SDL_SetRenderTarget(renderer_, nullptr);
    return surface;
}

bool SdlHost::SavePng(const std::filesystem::path& file) const {
    SDL_Surface* surface = ReadPixels();
    if (surface == nullptr) return false;
    const bool saved = IMG_SavePNG(surface, file.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

void SdlHost::DrawEngineCanvases() {
    // One list serves the digest and the drawing of a frame.
    auto items = std::make_shared<std::vector<Ui::DrawItem>>();
    canvasPass_.digest = [this, items] {
        *items = Ui::BuildDrawList(engine_.world());
        return CanvasRenderer::Digest(*items);
    };
    canvasPass_.draw = [items](SDL_Renderer* renderer, TextCache& texts, TextureStore& textures, const SDL_Rect& viewport) {
        CanvasRenderer::Draw(renderer, *items, texts, textures, viewport);
    };
}

void SdlHost::Run() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!engine_.hasQuit() && renderer_ != nullptr) {
        PumpEvents();
        const auto now = Clock::now();
        // Measured from frame start to frame start, so the sleep counts as engine time; the first
        // step gets nearly zero.
        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        engine_.Step(dt);
        if (engine_.hasQuit()) break;
        Render();
        // A target of zero or less would break the division below and counts as 1.
        const int fps = std::max(engine_.application().targetFrameRate(), 1);
        // The deadline runs from the frame's start, so work uses up part of the wait: at 60 fps, 5
        // ms of work leaves about 11.7 ms. A frame past its deadline doesn't sleep.
        const auto frameEnd = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        std::this_thread::sleep_until(frameEnd);
    }
}

}  // namespace Engine::Sdl
