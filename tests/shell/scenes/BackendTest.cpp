// The desktop backend with the whole game: the dealt table as the software renderer draws it in
// both orientations and both hands, and a player's mouse reaching the rules through SDL's events,
// the backend's pointer mapping and the touch surface.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Camera.h"
#include "engine/sdl/SdlHost.h"
#include "model/ContextsExtensions.h"
#include "tests/shell/scenes/GameFixture.h"

namespace SceneTests {
namespace {

struct Rgb {
    int r, g, b;
};

// The real game on the offscreen software renderer, fed by SDL events as the window would be.
struct Backend {
    explicit Backend(GameFixture::Setup setup) : game(setup) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        Engine::Sdl::SdlHostOptions options;
        options.pictureFolder = SOLITAIRE_PICTURES_DIR;
        options.hidden = true;
        options.renderDriver = "software";
        host = std::make_unique<Engine::Sdl::SdlHost>(game.engine(), options);
        host->SetPointerSink([this](const Engine::Sdl::PointerEvent& pointer) {
            const Engine::Core::Vector2 at(pointer.x, pointer.y);
            switch (pointer.phase) {
                case Engine::Sdl::PointerPhase::Down: game.events->PointerDown(pointer.pointerId, at); break;
                case Engine::Sdl::PointerPhase::Move: game.events->PointerMove(pointer.pointerId, at); break;
                case Engine::Sdl::PointerPhase::Up: game.events->PointerUp(pointer.pointerId, at); break;
            }
        });
        host->DrawEngineCanvases();
        game.Start();
    }
    ~Backend() {
        game.Stop();
        host.reset();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            host->PumpEvents();
            game.Frames(1);
            host->Render();
        }
    }
    bool Dealt() {
        for (int i = 0; i < 30 * 30 && !(game.DealtCards() == 52 && game.TableAtRest()); ++i) Frames(1);
        return game.DealtCards() == 52 && game.TableAtRest();
    }

    [[nodiscard]] GameContext& table() { return Contexts::sharedInstance().game(); }
    [[nodiscard]] const Engine::Core::Camera& camera() {
        return *table().cameraEntity()->transform()->Value->sceneObject().GetComponent<Engine::Core::Camera>();
    }
    // Where a world point lands in game pixels (origin bottom left).
    [[nodiscard]] Engine::Core::Vector3 OnScreen(const Engine::Core::Vector3& world) { return camera().WorldToScreenPoint(world); }

    // A mouse event at game pixels, in the window units SDL reports.
    void Mouse(Uint32 type, float gameX, float gameY) {
        const auto& g = host->geometry();
        SDL_Event event{};
        event.type = type;
        const float outX = gameX + static_cast<float>(g.viewport.x);
        const float outY = static_cast<float>(g.viewport.y + g.viewport.h) - gameY;
        const int x = static_cast<int>(outX * static_cast<float>(g.windowWidth) / static_cast<float>(g.outputWidth));
        const int y = static_cast<int>(outY * static_cast<float>(g.windowHeight) / static_cast<float>(g.outputHeight));
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        host->HandleEvent(event);
    }

    [[nodiscard]] Rgb Pixel(float gameX, float gameY) {
        host->Render(true);
        SDL_Surface* surface = host->ReadPixels();
        const auto& g = host->geometry();
        const int x = g.viewport.x + static_cast<int>(gameX);
        const int y = g.viewport.y + g.viewport.h - 1 - static_cast<int>(gameY);
        const Uint32 value = static_cast<Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
        Uint8 r, gg, b;
        SDL_GetRGB(value, surface->format, &r, &gg, &b);
        SDL_FreeSurface(surface);
        return {r, gg, b};
    }
    [[nodiscard]] Rgb PixelAt(const Engine::Core::Vector3& world) {
        const auto at = OnScreen(world);
        return Pixel(at.x, at.y);
    }

    // The top card of the stack with the most cards, and one hidden card under it.
    std::pair<GameEntity*, GameEntity*> LongestStack() {
        GameEntity* top = nullptr;
        GameEntity* hidden = nullptr;
        int best = -1;
        for (GameEntity* stack : table().GetGroup(GameMatcher::AllOf({GameMatcher::CardStack()})).GetEntities()) {
            GameEntity* last = nullptr;
            GameEntity* below = nullptr;
            int count = 0;
            for (GameEntity* card : table().GetGroup(GameMatcher::AllOf({GameMatcher::CardKey(), GameMatcher::Owner()})).GetEntities()) {
                if (card->owner()->Uid != stack->uid()->Value) continue;
                ++count;
                if (card->isFrontUp()) last = card;
                else if (below == nullptr || card->orderIndex()->Value == 0) below = card;
            }
            if (count > best && last != nullptr && below != nullptr) {
                best = count;
                top = last;
                hidden = below;
            }
        }
        return {top, hidden};
    }

    GameFixture game;
    std::unique_ptr<Engine::Sdl::SdlHost> host;
};

bool IsFace(const Rgb& p) { return p.r > 200 && p.g > 200 && p.b > 200; }
bool IsBack(const Rgb& p) { return p.b > p.r + 40 && p.b > p.g + 20; }

// A card is judged by the share of a grid of points over its inside that look like its side: its
// middle carries the big suit, its pips and the back's medallion, but most of a face is white and
// most of a back is blue.
double Share(Backend& backend, const Engine::Core::Vector3& centre, bool (*looks)(const Rgb&)) {
    backend.host->Render(true);
    SDL_Surface* surface = backend.host->ReadPixels();
    const auto& g = backend.host->geometry();
    int hits = 0;
    int all = 0;
    for (int i = -2; i <= 2; ++i)
        for (int j = -2; j <= 2; ++j) {
            const auto at = backend.OnScreen(centre + Engine::Core::Vector3(0.14f * static_cast<float>(i), 0.0f, 0.2f * static_cast<float>(j)));
            const int x = g.viewport.x + static_cast<int>(at.x);
            const int y = g.viewport.y + g.viewport.h - 1 - static_cast<int>(at.y);
            const Uint32 value = static_cast<Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
            Uint8 r, gg, b;
            SDL_GetRGB(value, surface->format, &r, &gg, &b);
            hits += looks(Rgb{r, gg, b}) ? 1 : 0;
            ++all;
        }
    SDL_FreeSurface(surface);
    return static_cast<double>(hits) / all;
}

// The deal is random, and a court card's picture covers much of its white, so a face is told by a
// fair share of white and next to none of the back's blue.
::testing::AssertionResult ShowsFace(Backend& backend, const Engine::Core::Vector3& centre) {
    const double white = Share(backend, centre, IsFace);
    const double blue = Share(backend, centre, IsBack);
    if (white >= 0.4 && blue <= 0.1) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "white share " << white << ", back share " << blue;
}

TEST(Backend, TheDealtTableIsDrawnInBothOrientationsAndBothHands) {
    for (const bool landscape : {false, true})
        for (const bool leftHand : {false, true}) {
            const std::string name = std::string(landscape ? "Landscape" : "Portrait") + (leftHand ? "LeftHand" : "RightHand");
            SCOPED_TRACE(name);
            Backend backend({.landscape = landscape});
            ASSERT_TRUE(backend.host->ok());
            ASSERT_TRUE(backend.Dealt());
            if (leftHand) {
                Contexts::sharedInstance().action().CreateEntity()->AddLeftHand(true);
                backend.Frames(60);
                ASSERT_TRUE(backend.game.TableAtRest());
            }
            const auto [top, hidden] = backend.LongestStack();
            ASSERT_NE(top, nullptr);
            // The open card shows its face.
            EXPECT_TRUE(ShowsFace(backend, top->position()->Value));
            (void)hidden;
            // The deck's top card lies face down.
            EXPECT_GE(Share(backend, backend.table().deckEntity()->position()->Value, IsBack), 0.5);
            backend.host->Render(true);
            std::filesystem::create_directories(SOLITAIRE_SCREENSHOT_DIR);
            ASSERT_TRUE(backend.host->SavePng(std::filesystem::path(SOLITAIRE_SCREENSHOT_DIR) / ("Table" + name + ".png")));
        }
}

TEST(Backend, AMouseClickOnTheDeckDrawsACardThroughTheBackend) {
    Backend backend({});
    ASSERT_TRUE(backend.host->ok());
    ASSERT_TRUE(backend.Dealt());
    const auto deck = backend.OnScreen(backend.table().deckEntity()->position()->Value);
    EXPECT_GE(Share(backend, backend.table().deckEntity()->position()->Value, IsBack), 0.5);
    const int moves = backend.table().moves()->Value;
    backend.Mouse(SDL_MOUSEBUTTONDOWN, deck.x, deck.y);
    backend.Frames(2);
    backend.Mouse(SDL_MOUSEBUTTONUP, deck.x, deck.y);
    backend.Frames(45);
    int upper = 0;
    for (GameEntity* card : backend.table().GetGroup(GameMatcher::AllOf({GameMatcher::InUpperDeck()})).GetEntities()) {
        (void)card;
        ++upper;
    }
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(backend.table().moves()->Value, moves + 1);
}

TEST(Backend, ACardDraggedWithTheMouseIsDrawnAboveTheTable) {
    Backend backend({});
    ASSERT_TRUE(backend.host->ok());
    ASSERT_TRUE(backend.Dealt());
    const auto [top, hidden] = backend.LongestStack();
    ASSERT_NE(top, nullptr);
    (void)hidden;
    const auto from = backend.OnScreen(top->position()->Value);
    // Down over the open card, then far across the bare table below the stacks.
    const Engine::Core::Vector2 to(backend.host->geometry().viewport.w / 2.0f, backend.host->geometry().viewport.h * 0.2f);
    EXPECT_FALSE(IsFace(backend.Pixel(to.x, to.y)));
    backend.Mouse(SDL_MOUSEBUTTONDOWN, from.x, from.y);
    backend.Frames(1);
    for (int step = 1; step <= 10; ++step) {
        backend.Mouse(SDL_MOUSEMOTION, from.x + (to.x - from.x) * step / 10.0f, from.y + (to.y - from.y) * step / 10.0f);
        backend.Frames(1);
    }
    EXPECT_TRUE(top->isDragged());
    // The card rides under the pointer, drawn over the bare table.
    const auto carried = backend.OnScreen(top->position()->Value);
    EXPECT_NEAR(carried.x, to.x, 8.0f);
    EXPECT_NEAR(carried.y, to.y, 8.0f);
    EXPECT_TRUE(ShowsFace(backend, top->position()->Value)) << "the dragged card is not drawn where the pointer is";
    backend.host->SavePng(std::filesystem::path(SOLITAIRE_SCREENSHOT_DIR) / "TableDragging.png");
    // Released off any pile, the card goes back to its stack.
    backend.Mouse(SDL_MOUSEBUTTONUP, to.x, to.y);
    backend.Frames(45);
    EXPECT_TRUE(backend.game.TableAtRest());
    EXPECT_TRUE(ShowsFace(backend, top->position()->Value));
}

}  // namespace
}  // namespace SceneTests
