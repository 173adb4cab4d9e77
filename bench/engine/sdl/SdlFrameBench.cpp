// One frame of a full table drawn offscreen: the scene pass (52 cards, 13 pile outlines and the
// table's picture) and the canvas pass (the bottom bar with its buttons and the top panel's texts)
// timed apart, for every renderer SDL offers here. Target: both passes together under 10 % of the
// 33 ms frame. Run under Xvfb (DISPLAY set) to include the GPU renderers; with no display the
// offscreen driver offers the software renderer alone.

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/sdl/CanvasRenderer.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SdlHost.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureStore.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/UiBuilder.h"

namespace {

using namespace Engine::Core;

// Writes an opaque picture of one colour to the folder as name.png.
void Picture(const std::filesystem::path& folder, const std::string& name, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r, g, b, 255));
    // A frame and a cross, so scaling has edges to work on.
    SDL_Rect bar{0, h / 2 - 2, w, 4};
    // The bar is four pixels high across the middle: with h = 358 it covers rows 177 to 180.
    SDL_FillRect(surface, &bar, SDL_MapRGBA(surface->format, 0, 0, 0, 255));
    IMG_SavePNG(surface, (folder / (name + ".png")).string().c_str());
    SDL_FreeSurface(surface);
}

// A full table with its interface, built on a host for one render driver. The member order
// matters: the host uses the engine in the harness and the picture folder, so it is declared after
// them and destroyed before them.
struct Table {
    TestSupport::EngineHarness harness;
    TestSupport::TempDir pictures;
    std::unique_ptr<::Engine::Sdl::SdlHost> host;
    Camera* camera = nullptr;

    explicit Table(const std::string& driver) {
        // The pictures are written before the host is created. The texture names used further down
        // repeat these file names, so change both together.
        for (int i = 0; i < 52; ++i) Picture(pictures.path(), "face" + std::to_string(i), 256, 358, 250, 250, 245);
        Picture(pictures.path(), "back", 256, 358, 40, 60, 160);
        Picture(pictures.path(), "table", 1024, 1024, 20, 110, 50);
        Picture(pictures.path(), "outline", 256, 358, 30, 90, 40);
        Picture(pictures.path(), "button", 128, 128, 220, 220, 220);
        ::Engine::Sdl::SdlHostOptions options;
        options.pictureFolder = pictures.path();
        options.renderDriver = driver;
        options.hidden = true;
        host = std::make_unique<::Engine::Sdl::SdlHost>(harness.engine(), options);
        SceneObject& eye = harness.engine().CreateObject("Camera");
        eye.transform().position(Vector3(0, 10, 0));
        // A quarter turn about x makes the camera, ten units up, look straight down on the table.
        eye.transform().localEulerAngles(Vector3(90, 0, 0));
        camera = &eye.AddComponent<Camera>();
        camera->orthographicSize(5);
        Quad("Table", {0, -0.5f, 0}, "table", "table", {10, 10});
        // Piles 0 to 6 fill the row at z 1 from x -3 to 3; piles 7 to 12 fill the row at z 3.5
        // from x -3 to 2, which leaves the place at x 3 for the deck.
        for (int pile = 0; pile < 13; ++pile) Quad("Pile", {-3.0f + (pile % 7), -0.1f, pile < 7 ? 1.0f : 3.5f}, "outline", "outline", {0.9f, 1.26f});
        // Seven fanned stacks of 1 to 7 cards, 24 in the deck.
        int card = 0;
        // The stacks use 1 + 2 + ... + 7 = 28 cards, and only the last card of each is face up.
        // Stack 2 takes cards 3, 4 and 5, with card 5 face up at z 0.4. Each card lies 0.01 higher
        // than the one before, so the overlapping cards have a definite order.
        for (int stack = 0; stack < 7; ++stack)
            for (int i = 0; i <= stack; ++i, ++card)
                Quad("Card", {-3.0f + stack, 0.01f * static_cast<float>(i), 1.0f - 0.3f * static_cast<float>(i)},
                     i == stack ? "face" + std::to_string(card) : "back", "back", {0.9f, 1.26f}, i == stack);
        // Continues with the card number the stacks left, 28, so the deck's heights run from 0 to
        // 0.23.
        for (; card < 52; ++card) Quad("Deck", {3.0f, 0.01f * static_cast<float>(card - 28), 3.5f}, "face" + std::to_string(card), "back", {0.9f, 1.26f}, false);

        TestSupport::UiBuilder ui(harness.engine());
        SceneObject& canvas = ui.Canvas("Canvas");
        // The interface is sized from the host's viewport, which is why the host has to exist
        // before the canvas is filled.
        const float w = static_cast<float>(host->geometry().viewport.w);
        const float h = static_cast<float>(host->geometry().viewport.h);
        ui.Panel(canvas, "Bar", {0, 0}, {w, h / 10}).GetComponent<::Engine::Ui::Image>()->color(Color{0.1f, 0.1f, 0.1f, 0.9f});
        for (int b = 0; b < 8; ++b) {
            // Each button gets an eighth of the width, less 4 on either side: at w = 800 button 1
            // starts at 104 and is 92 wide.
            auto& button = ui.Panel(canvas, "Button", {w / 8 * b + 4, 4}, {w / 8 - 8, h / 10 - 8});
            button.GetComponent<::Engine::Ui::Image>()->sprite(std::make_shared<Sprite>("button", std::make_shared<Texture>("button", 128, 128), 128.0f, 128.0f));
        }
        for (const char* label : {"TIME 04 : 12", "MOVES 87"}) {
            auto& text = ui.Rect(canvas, label, {0, h - h / 16}, {w / 2, h / 16}).AddComponent<::Engine::Ui::Text>();
            text.text(label);
            text.fontSize(static_cast<int>(h / 30));
        }
        // One engine frame runs here, so the first frame's work on the new objects falls into
        // set-up and not into the timed passes.
        harness.StepFrames(1);
    }

    // Lays a flat two-sided card at the given place. Face up and face down are turns of 270 and 90
    // degrees about x, half a turn apart, so the camera above sees opposite sides.
    void Quad(const std::string& name, const Vector3& at, const std::string& face, const std::string& back, Vector2 size, bool up = true) {
        SceneObject& object = harness.engine().CreateObject(name);
        object.transform().position(at);
        object.transform().localEulerAngles(Vector3(up ? 270.0f : 90.0f, 0, 0));
        auto& mesh = object.AddComponent<MeshRenderer>();
        mesh.size(size);
        // The order counts: the face comes first, the back second.
        mesh.materials() = {Material{"face", std::make_shared<Texture>(face, 256, 358), {}},
                            Material{"back", std::make_shared<Texture>(back, 256, 358), {}}};
    }
};

void ScenePass(benchmark::State& state, const std::string& driver) {
    Table table(driver);
    // Without a working renderer the pointers below can't be used, so the run is reported as
    // skipped before the loop starts.
    if (!table.host->ok()) {
        state.SkipWithError("no such renderer here");
        return;
    }
    SDL_Renderer* renderer = table.host->renderer();
    const SDL_Rect viewport = table.host->geometry().viewport;
    for (auto _ : state) {
        // The quads are collected anew in each iteration, as a real frame would, so the time holds
        // both collecting and drawing.
        const auto quads = ::Engine::Sdl::SceneRenderer::Collect(table.harness.engine().world(), *table.camera, viewport.h);
        ::Engine::Sdl::SceneRenderer::Draw(renderer, quads, table.host->textures(), viewport);
        // SDL gathers draw calls into batches; the flush hands them to the driver inside the timed
        // loop instead of leaving them pending.
        SDL_RenderFlush(renderer);
    }
    SDL_Surface* sink = table.host->ReadPixels();  // the last frame really reached its pixels
    // The surface from ReadPixels is released here; SDL_FreeSurface also accepts null.
    SDL_FreeSurface(sink);
    state.counters["textureKB"] = static_cast<double>(table.host->textures().uploadedBytes()) / 1024.0;
    state.SetLabel(table.host->rendererName());
}

void CanvasPass(benchmark::State& state, const std::string& driver) {
    Table table(driver);
    if (!table.host->ok()) {
        state.SkipWithError("no such renderer here");
        return;
    }
    SDL_Renderer* renderer = table.host->renderer();
    const SDL_Rect viewport = table.host->geometry().viewport;
    for (auto _ : state) {
        // Building the draw list belongs to the pass and is timed with the drawing.
        const auto items = ::Engine::Ui::BuildDrawList(table.harness.engine().world());
        ::Engine::Sdl::CanvasRenderer::Draw(renderer, items, table.host->texts(), table.host->textures(), viewport);
        SDL_RenderFlush(renderer);
    }
    state.counters["textKB"] = static_cast<double>(table.host->texts().bytes()) / 1024.0;
    state.SetLabel(table.host->rendererName());
}

// The drivers are known only at run time, so the benchmarks are registered by this initializer,
// which runs before main, rather than by the BENCHMARK macro.
const bool Registered = [] {
    // The hint has to be set before the video subsystem starts, as that is when SDL chooses its
    // video driver.
    if (std::getenv("DISPLAY") == nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    std::vector<std::string> drivers;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        // A driver that can't be described is left out, since its benchmarks are named after it.
        if (SDL_GetRenderDriverInfo(i, &info) == 0) drivers.emplace_back(info.name);
    }
    // Video was needed only for the listing.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    for (const std::string& driver : drivers) {
        // Wall time is used because this thread's CPU time would miss waiting and work that a
        // driver does on other threads.
        benchmark::RegisterBenchmark(("ScenePass/" + driver).c_str(), ScenePass, driver)->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark(("CanvasPass/" + driver).c_str(), CanvasPass, driver)->Unit(benchmark::kMillisecond)->UseRealTime();
    }
    return true;
}();

}  // namespace
