#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "engine/sdl/SdlHost.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/UiBuilder.h"

namespace {

using namespace Engine::Core;
using ::Engine::Sdl::SdlHost;

// Solid pictures for the quads, written as the picture folder's PNGs.
void WritePicture(const std::filesystem::path& folder, const std::string& name, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r, g, b, 255));
    IMG_SavePNG(surface, (folder / (name + ".png")).string().c_str());
    SDL_FreeSurface(surface);
}

// Four quarters, red, blue, white and green clockwise from the top left: a turned picture keeps
// that order round its corners, a mirrored one reverses it.
void WriteQuarters(const std::filesystem::path& folder, const std::string& name = "quarters", int size = 64) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    const int half = size / 2;
    const auto fill = [&](int x, int y, Uint8 r, Uint8 g, Uint8 b) {
        SDL_Rect quarter{x, y, half, half};
        SDL_FillRect(surface, &quarter, SDL_MapRGBA(surface->format, r, g, b, 255));
    };
    fill(0, 0, 255, 0, 0);
    fill(half, 0, 0, 0, 255);
    fill(half, half, 255, 255, 255);
    fill(0, half, 0, 255, 0);
    IMG_SavePNG(surface, (folder / (name + ".png")).string().c_str());
    SDL_FreeSurface(surface);
}

struct Pixel {
    int r, g, b;
};

struct SdlScene : ::testing::Test {
    static void SetUpTestSuite() { SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen"); }

    TestSupport::EngineHarness harness;
    TestSupport::TempDir pictures;
    std::unique_ptr<SdlHost> host;
    Camera* camera = nullptr;

    void SetUp() override {
        ::Engine::Sdl::SdlHostOptions options;
        options.pictureFolder = pictures.path();
        options.renderDriver = "software";
        options.hidden = true;
        host = std::make_unique<SdlHost>(harness.engine(), options);
        ASSERT_TRUE(host->ok());
        WritePicture(pictures.path(), "red", 255, 0, 0);
        WritePicture(pictures.path(), "blue", 0, 0, 255);
        WritePicture(pictures.path(), "green", 0, 255, 0);
        WritePicture(pictures.path(), "white", 255, 255, 255);
        WritePicture(pictures.path(), "yellow", 255, 255, 0);
        WriteQuarters(pictures.path());
        // Straight down from 10 units above the table, as the game's camera looks.
        SceneObject& eye = harness.engine().CreateObject("Camera");
        eye.transform().position(Vector3(0, 10, 0));
        eye.transform().localEulerAngles(Vector3(90, 0, 0));
        camera = &eye.AddComponent<Camera>();
        camera->orthographicSize(5);
    }

    std::shared_ptr<const Texture> Picture(const std::string& name) { return std::make_shared<Texture>(name, 64, 64); }

    // A card's quad: its face on the side its local +z points to.
    SceneObject& Card(const std::string& name, const Vector3& at, const Vector3& euler, const char* face, const char* back,
                      Color tint = {}) {
        SceneObject& card = harness.engine().CreateObject(name);
        card.transform().position(at);
        card.transform().localEulerAngles(euler);
        auto& mesh = card.AddComponent<MeshRenderer>();
        mesh.size(Vector2(1.0f, 1.4f));
        mesh.materials() = {Material{"face", Picture(face), tint}, Material{"back", Picture(back), tint}};
        return card;
    }

    Pixel At(const Vector3& world) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        SDL_Surface* surface = host->ReadPixels();
        const auto& g = host->geometry();
        const int x = g.viewport.x + static_cast<int>(screen.x);
        const int y = g.viewport.y + g.viewport.h - 1 - static_cast<int>(screen.y);
        Uint32 value = static_cast<Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
        Uint8 r, gg, b;
        SDL_GetRGB(value, surface->format, &r, &gg, &b);
        SDL_FreeSurface(surface);
        return {r, gg, b};
    }
};

// The quarters' colours by their initial, '?' for anything else.
char ColourName(const Pixel& p) {
    if (p.r > 200 && p.g > 200 && p.b > 200) return 'W';
    if (p.r > 200) return 'R';
    if (p.g > 200) return 'G';
    if (p.b > 200) return 'B';
    return '?';
}

void ExpectNear(const Pixel& actual, const Pixel& expected, int tolerance = 6) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

TEST_F(SdlScene, CardsShowTheSideTheCameraSeesLiftedCardsOnTopAndParkedOnesNowhere) {
    Card("FaceUp", {-1.5f, 0.0f, 2.0f}, {270, 0, 0}, "red", "blue");
    Card("FaceDown", {1.5f, 0.0f, 2.0f}, {90, 0, 0}, "red", "blue");
    Card("Lifted", {-1.0f, 1.0f, 2.0f}, {270, 0, 0}, "green", "blue");
    Card("Dimmed", {0.0f, 0.0f, -2.0f}, {270, 0, 0}, "white", "blue", Color{0.5f, 0.5f, 0.5f, 1.0f});
    Card("Parked", {0.0f, -2000.0f, 0.0f}, {270, 0, 0}, "white", "white");
    // A glow bigger than its card, drawn under it at the same height.
    SceneObject& glowing = Card("Glowing", {1.5f, 0.0f, -2.0f}, {270, 0, 0}, "red", "blue");
    glowing.GetComponent<MeshRenderer>()->sortingOrder(1);
    SceneObject& glow = harness.engine().CreateObject("Glow");
    glow.transform().position(Vector3(1.5f, 0.0f, -2.0f));
    glow.transform().localEulerAngles(Vector3(90, 0, 0));  // its +z side down, as the table lays its sprites
    auto& sprite = glow.AddComponent<SpriteRenderer>();
    sprite.sprite(std::make_shared<Sprite>("glow", Picture("yellow"), 1.4f, 1.8f));
    sprite.color(Color{1, 1, 1, 0.5f});

    ASSERT_TRUE(host->Render());
    host->SavePng(std::filesystem::path(SOLITAIRE_TEST_OUTPUT_DIR) / "sdl-scene.png");

    ExpectNear(At({-1.9f, 0.0f, 2.0f}), {255, 0, 0});  // the face-up card's face, where nothing covers it
    ExpectNear(At({1.5f, 0.0f, 2.0f}), {0, 0, 255});   // the face-down card's back
    ExpectNear(At({-1.0f, 0.0f, 2.0f}), {0, 255, 0});  // the lifted card over the one below
    ExpectNear(At({0.0f, 0.0f, -2.0f}), {128, 128, 128});
    ExpectNear(At({0.0f, 0.0f, 0.0f}), {0, 0, 0});     // nothing drawn of the parked card
    ExpectNear(At({1.5f, 0.0f, -2.0f}), {255, 0, 0});  // the card over its glow
    ExpectNear(At({1.5f, 0.0f, -2.8f}), {128, 128, 0});  // the glow's rim, half transparent
}

TEST_F(SdlScene, TheCanvasIsDrawnOverTheSceneWithItsTextsAndAlpha) {
    // The window is shrunk to fit the display, so the test reads the game area's own size.
    const SDL_Rect area = host->geometry().viewport;
    const float w = static_cast<float>(area.w);
    const float h = static_cast<float>(area.h);
    Card("Below", {0.0f, 0.0f, 0.0f}, {270, 0, 0}, "red", "blue");
    TestSupport::UiBuilder ui(harness.engine());
    SceneObject& canvas = ui.Canvas("Canvas");
    SceneObject& bar = ui.Panel(canvas, "Bar", {0, 0}, {w, h / 8});
    bar.GetComponent<::Engine::Ui::Image>()->color(Color{0.0f, 0.0f, 1.0f, 1.0f});
    SceneObject& veil = ui.Panel(canvas, "Veil", {w / 2 - 20, h / 2 - 20}, {40, 40});  // over the card, half seen through
    veil.GetComponent<::Engine::Ui::Image>()->color(Color{1.0f, 1.0f, 1.0f, 0.5f});
    SceneObject& label = ui.Rect(canvas, "Moves", {0, 0}, {w, h / 8});
    auto& text = label.AddComponent<::Engine::Ui::Text>();
    text.text("MOVES 12");
    text.fontSize(static_cast<int>(h / 20));
    text.bold(true);
    host->DrawEngineCanvases();
    harness.StepFrames(1);
    ASSERT_TRUE(host->Render());
    host->SavePng(std::filesystem::path(SOLITAIRE_TEST_OUTPUT_DIR) / "sdl-canvas.png");

    SDL_Surface* surface = host->ReadPixels();
    ASSERT_EQ(surface->w, area.x * 2 + area.w);
    const auto pixel = [&](int x, int yFromBottom) {
        const int row = area.y + area.h - 1 - yFromBottom;
        const Uint32 value = static_cast<Uint32*>(surface->pixels)[row * (surface->pitch / 4) + area.x + x];
        Uint8 r, g, b;
        SDL_GetRGB(value, surface->format, &r, &g, &b);
        return Pixel{r, g, b};
    };
    ExpectNear(pixel(4, 4), {0, 0, 255});                  // the bar
    ExpectNear(pixel(area.w / 2, area.h / 2), {255, 128, 128});  // the card under the half-white veil
    // The label's white letters lie on the bar's middle row, centred.
    int white = 0;
    for (int x = area.w / 4; x < area.w * 3 / 4; ++x)
        if (const Pixel p = pixel(x, area.h / 16); p.r > 200 && p.g > 200 && p.b > 200) ++white;
    SDL_FreeSurface(surface);
    EXPECT_GT(white, 10);
    EXPECT_FALSE(host->Render());  // nothing changed
    text.text("MOVES 13");
    harness.StepFrames(1);
    EXPECT_TRUE(host->Render());
}

TEST_F(SdlScene, NoSideOfACardOrASpriteIsShownMirrored) {
    Card("Face", {-1.5f, 0.0f, 0.0f}, {270, 0, 0}, "quarters", "blue");
    Card("Back", {0.0f, 0.0f, 0.0f}, {90, 0, 0}, "red", "quarters");
    // Turned a quarter on the table, as portrait cards are, and seen on its face.
    Card("Turned", {0.0f, 0.0f, 3.0f}, {270, 90, 0}, "quarters", "blue");
    // Tilted, as a card is halfway through its flip: drawn through the general path.
    Card("Tilted", {-1.5f, 0.0f, 3.0f}, {300, 0, 0}, "quarters", "blue");
    SceneObject& flat = harness.engine().CreateObject("Flat");
    flat.transform().position(Vector3(1.5f, 0.0f, 0.0f));
    flat.transform().localEulerAngles(Vector3(90, 0, 0));
    flat.AddComponent<SpriteRenderer>().sprite(std::make_shared<Sprite>("quarters", Picture("quarters"), 1.0f, 1.4f));
    ASSERT_TRUE(host->Render());
    const auto name = ColourName;
    for (const auto& [x, z] : {std::pair{-1.5f, 0.0f}, {0.0f, 0.0f}, {1.5f, 0.0f}, {0.0f, 3.0f}, {-1.5f, 3.0f}}) {
        SCOPED_TRACE(x);
        SCOPED_TRACE(z);
        // Clockwise on the screen from the top left (world +z is the screen's top), inside every
        // quarter of the card however it is turned.
        std::string round;
        for (const auto& [dx, dz] : {std::pair{-0.2f, 0.2f}, {0.2f, 0.2f}, {0.2f, -0.2f}, {-0.2f, -0.2f}})
            round += name(At({x + dx, 0.0f, z + dz}));
        EXPECT_NE((round + round).find("RBWG"), std::string::npos) << round;
    }
    host->SavePng(std::filesystem::path(SOLITAIRE_TEST_OUTPUT_DIR) / "sdl-orientations.png");
}

TEST_F(SdlScene, APictureFarLargerThanTheScreenIsCutToItAndStillFillsItTurned) {
    // The table's cloth: a large picture turned a quarter on the table, reaching far past every
    // edge, at a run of positions a fraction of its texel apart, so some cut lands next to an edge.
    WriteQuarters(pictures.path(), "cloth", 1024);
    SceneObject& cloth = harness.engine().CreateObject("Cloth");
    cloth.transform().localEulerAngles(Vector3(90, 90, 0));
    cloth.AddComponent<SpriteRenderer>().sprite(std::make_shared<Sprite>("cloth", std::make_shared<Texture>("cloth", 1024, 1024), 60.0f, 60.0f));
    for (int step = 0; step < 12; ++step) {
        SCOPED_TRACE(step);
        cloth.transform().position(Vector3(0.3f + 0.013f * static_cast<float>(step), 0.0f, -0.2f - 0.011f * static_cast<float>(step)));
        ASSERT_TRUE(host->Render());
        SDL_Surface* surface = host->ReadPixels();
        const auto name = [&](int x, int y) {
            Uint8 r, g, b;
            SDL_GetRGB(static_cast<Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x], surface->format, &r, &g, &b);
            return ColourName({r, g, b});
        };
        // The very edge pixels of the whole output (letterbox bars too), clockwise from the top
        // left: one quarter each, and no edge row or column left unfilled.
        const int right = surface->w - 1;
        const int bottom = surface->h - 1;
        const std::string round{name(0, 0), name(right, 0), name(right, bottom), name(0, bottom)};
        std::string edges;
        for (int x = 0; x <= right; x += 7) edges += {name(x, 0), name(x, bottom)};
        for (int y = 0; y <= bottom; y += 7) edges += {name(0, y), name(right, y)};
        SDL_FreeSurface(surface);
        EXPECT_NE((round + round).find("RBWG"), std::string::npos) << round;
        EXPECT_EQ(edges.find('?'), std::string::npos);
    }
}

TEST_F(SdlScene, TheDecodedPicturesStayWithinTheirBoundAndAreReadAgainWhenANewSizeNeedsThem) {
    // Each 64 x 64 picture decodes to 16 KiB: the bound holds two of them.
    ::Engine::Sdl::TextureStore store(host->renderer(), pictures.path(), 256, 40U * 1024U);
    for (const char* name : {"red", "blue", "green", "white", "yellow"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(store.Get(name, 64, 64), nullptr);
        EXPECT_LE(store.decodedBytes(), 40U * 1024U);
    }
    EXPECT_EQ(store.decoded(), 2U);
    EXPECT_NE(store.Get("red", 64, 64), nullptr);  // still uploaded at that size: nothing read
    EXPECT_EQ(store.decoded(), 2U);
    EXPECT_NE(store.Get("red", 16, 16), nullptr);  // a new size reads it again
    EXPECT_EQ(store.uploads(), 6U);
    // A picture larger than the whole bound is still read and uploaded, then let go.
    ::Engine::Sdl::TextureStore small(host->renderer(), pictures.path(), 256, 1024U);
    EXPECT_NE(small.Get("red", 64, 64), nullptr);
    EXPECT_NE(small.Get("blue", 32, 32), nullptr);
    EXPECT_NE(small.Get("blue", 64, 64), nullptr);
    EXPECT_EQ(small.decoded(), 0U);
    EXPECT_EQ(small.uploads(), 3U);
}

TEST_F(SdlScene, ATurnedTextIsDrawnTurned) {
    const SDL_Rect area = host->geometry().viewport;
    TestSupport::UiBuilder ui(harness.engine());
    SceneObject& canvas = ui.Canvas("Canvas");
    // A long label a quarter turned about its centre, as the menu's arrow turns.
    SceneObject& label = ui.Rect(canvas, "Label", {area.w / 2.0f - 150, area.h / 2.0f - 20}, {300, 40});
    auto* rect = label.GetComponent<::Engine::Ui::RectTransform>();
    rect->pivot({0.5f, 0.5f});
    rect->anchoredPosition({area.w / 2.0f, area.h / 2.0f});
    label.transform().localEulerAngles(Vector3(0, 0, 90));
    auto& text = label.AddComponent<::Engine::Ui::Text>();
    text.text("IIIIIIIIIIII");
    text.fontSize(32);
    host->DrawEngineCanvases();
    harness.StepFrames(1);
    ASSERT_TRUE(host->Render());
    SDL_Surface* surface = host->ReadPixels();
    int left = area.w, right = 0, bottom = area.h, top = 0;
    for (int y = 0; y < area.h; ++y)
        for (int x = 0; x < area.w; ++x) {
            const Uint32 value = static_cast<Uint32*>(surface->pixels)[(area.y + y) * (surface->pitch / 4) + area.x + x];
            Uint8 r, g, b;
            SDL_GetRGB(value, surface->format, &r, &g, &b);
            if (r < 128) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            bottom = std::min(bottom, y);
            top = std::max(top, y);
        }
    SDL_FreeSurface(surface);
    host->SavePng(std::filesystem::path(SOLITAIRE_TEST_OUTPUT_DIR) / "sdl-turned-text.png");
    ASSERT_LT(left, right);
    EXPECT_GT(top - bottom, 3 * (right - left)) << "the text lies across, not up the screen";
    EXPECT_NEAR((left + right) / 2.0, area.w / 2.0, 10.0);  // turned about its centre
}

TEST_F(SdlScene, AFrameThatShowsNothingNewIsNotDrawnAgain) {
    SceneObject& card = Card("Card", {0, 0, 0}, {270, 0, 0}, "red", "blue");
    EXPECT_TRUE(host->Render());
    EXPECT_FALSE(host->Render());
    card.transform().position(Vector3(0.5f, 0, 0));
    EXPECT_TRUE(host->Render());
    EXPECT_FALSE(host->Render());
    EXPECT_TRUE(host->Render(true));
}

TEST_F(SdlScene, TheTextCacheStaysWithinItsBoundOverAnHourOfClockTexts) {
    ::Engine::Sdl::TextCache& texts = host->texts();
    ASSERT_NE(texts.Get("12:34", 28, SDL_Color{255, 255, 255, 255}, true).texture, nullptr);
    const SDL_Texture* hold = texts.Get("Moves", 28, SDL_Color{255, 255, 255, 255}, false).texture;
    for (int second = 0; second < 3600; ++second) {
        char clock[16];
        std::snprintf(clock, sizeof clock, "%02d:%02d", second / 60, second % 60);
        (void)texts.Get(clock, 28, SDL_Color{255, 255, 255, 255}, true);
        if (second % 100 == 0) {
            EXPECT_EQ(texts.Get("Moves", 28, SDL_Color{255, 255, 255, 255}, false).texture, hold);
        }
        ASSERT_LE(texts.size(), texts.maxEntries());
    }
    EXPECT_LT(texts.bytes(), 4U * 1024U * 1024U);
}

TEST(SdlHostPaths, ThePersistentFolderHasNoTrailingSeparator) {
    const std::filesystem::path folder = SdlHost::PersistentDataPath("SolitaireTests", "PrefPath");
    ASSERT_FALSE(folder.empty());
    const std::string text = folder.string();
    EXPECT_NE(text.back(), '/');
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    std::filesystem::remove_all(folder);
}

// A window larger than the display is shrunk to fit; it opens centred and stays wholly on the
// display when it turns, so the top panel is never cut off.
TEST_F(SdlScene, TheWindowLiesWhollyOnTheDisplayInBothShapes) {
    SDL_Rect usable;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    const auto inside = [&] {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
        SDL_GetWindowPosition(host->window(), &x, &y);
        SDL_GetWindowSize(host->window(), &w, &h);
        return x >= usable.x && y >= usable.y && x + w <= usable.x + usable.w && y + h <= usable.y + usable.h;
    };
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(host->window(), &w, &h);
    ASSERT_LT(usable.h, 1280) << "the display must be smaller than the window";
    EXPECT_EQ(h, usable.h);
    EXPECT_TRUE(inside());
    harness.engine().screen().orientation(ScreenOrientation::LandscapeLeft);
    host->PumpEvents();
    EXPECT_TRUE(inside());
    harness.engine().screen().orientation(ScreenOrientation::Portrait);
    host->PumpEvents();
    EXPECT_TRUE(inside());
}

}  // namespace
