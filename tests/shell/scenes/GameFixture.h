#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "ads/appodeal/PlayerPrefsAppodealConsentWrapper.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneContextHost.h"
#include "engine/di/Context.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Camera.h"
#include "engine/core/Transform.h"
#include "model/Contexts.h"
#include "model/ContextsExtensions.h"
#include "shell/save/CardSaveState.h"
#include "model/generated/GameMatcher.h"
#include "shell/scenes/GameComposition.h"
#include "rules/systems/UidGenerator.h"
#include "shell/scenes/SceneLoadingManager.h"
#include "shell/scenes/SplashView.h"
#include "shell/settings/IPlayerSettingsService.h"
#include "tests/support/EngineHarness.h"

namespace SceneTests {

// The whole game on the headless engine over a temporary data folder, stepped frame by frame, with
// the pointer fed to the interface's event system as the desktop host feeds it.
struct GameFixture {
    struct Setup {
        bool consentStored = true;
        bool firstStart = false;
        bool landscape = false;
        // The outside services the composition is given (the logging stand-ins where empty).
        Analytics::AnalyticsInstaller::Services outsideServices = {};
    };

    explicit GameFixture(Setup setup) : setup_(setup) {
        Prepare();
        if (setup.consentStored) engine().preferences().SetInt("AppodealConsentAccepted", 1);
    }
    ~GameFixture() { Stop(); }

    void Start() {
        Contexts::sharedInstance().Reset();
        Ecs::UidGenerator::Clear();  // a new process numbers its entities afresh
        composition = std::make_unique<Shell::GameComposition>(
            engine(), Shell::GameComposition::Options{SOLITAIRE_ASSETS_DIR, setup_.outsideServices});
        composition->Start();
        // The scenes are built at the next frame; the player's record is read from then on.
        auto settings = Resolve<Shell::IPlayerSettingsService>()->Settings();
        settings->FirstStart = setup_.firstStart;
        settings->OrientationType = setup_.landscape ? Shell::EOrientationType::Horizontal : Shell::EOrientationType::Vertical;
        Resolve<Shell::IPlayerSettingsService>()->SaveSettings(settings);
    }
    void Stop() {
        if (!composition) return;
        engine().Quit();
        composition->Stop();
        composition.reset();
        Contexts::sharedInstance().Reset();
    }
    // A restart of the app over the same data folder; without start, the new engine waits for
    // Start (a scenario starts the game itself, after registering its substitutes).
    void Restart(bool start = true) {
        Stop();
        harness.Restart();
        events = std::make_unique<Engine::Ui::EventSystem>(engine());
        Prepare();
        if (start) Start();
    }

    template <class T>
    std::shared_ptr<T> Resolve() {
        return composition->project().Container().Resolve<T>();
    }
    // The running context of a scene, or null.
    Engine::Di::Context* Scene(const char* contextName) {
        auto* host = engine().scenes().FindSceneContext(contextName);
        return host != nullptr && host->hasRun() ? host->context().get() : nullptr;
    }
    template <class T>
    std::shared_ptr<T> ResolveInGame() {
        return Scene(Shell::SceneNames::GameContext)->Container().template Resolve<T>();
    }

    // Steps until done holds; false when the watchdog ran out first.
    bool FramesUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            harness.StepFrames(1);
        }
        return done();
    }
    void Frames(int n) { harness.StepFrames(n); }
    [[nodiscard]] int frame() { return engine().time().frameCount(); }

    [[nodiscard]] int DealtCards() {
        GameContext& game = Contexts::sharedInstance().game();
        if (game.gameStageEntity() == nullptr || game.gameStage()->Value != EGameStage::Trick) return 0;
        return game.GetGroup(GameMatcher::AllOf({GameMatcher::CardKey()}).NoneOf({GameMatcher::Destroyed()})).count();
    }
    // Every card still: none moving, dragged or on its way.
    [[nodiscard]] bool TableAtRest() {
        GameContext& game = Contexts::sharedInstance().game();
        for (GameEntity* card : game.GetGroup(GameMatcher::AllOf({GameMatcher::CardKey()})).GetEntities())
            if (card->isPlaying() || card->isDragged() || card->hasTargetTransform() || card->hasParent()) return false;
        return true;
    }
    bool UntilDealt(int limit = 30 * 30) {
        return FramesUntil([&] { return DealtCards() == 52 && TableAtRest(); }, limit);
    }

    // A press and release at the middle of an interface object, as a finger would.
    void TapOn(Engine::Core::SceneObject& object) {
        const auto corners = Engine::Ui::RectTransform::Of(object).GetWorldCorners();
        const Engine::Core::Vector2 middle((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
        events->Tap(middle);
    }

    // A tap where the card lies on the table; null when there is no such card.
    GameEntity* TapCard(const Core::Cards::CardKey& key) {
        GameEntity* card = ContextsExtensions::GetEntityWithCardKey(Contexts::sharedInstance().game(), key);
        if (card == nullptr) return nullptr;
        TapTable(card->position()->Value);
        return card;
    }
    // A tap on the deck, which turns its next card up.
    void TapDeck() { TapTable(Contexts::sharedInstance().game().deckEntity()->position()->Value); }
    // A tap on the screen where the camera shows that point of the table.
    void TapTable(const glm::vec3& at) {
        GameContext& table = Contexts::sharedInstance().game();
        const auto* camera = table.cameraEntity()->transform()->Value->sceneObject().GetComponent<Engine::Core::Camera>();
        const auto screen = camera->WorldToScreenPoint(at);
        events->Tap({screen.x, screen.y});
    }

    Engine::Core::Engine& engine() { return harness.engine(); }
    [[nodiscard]] Shell::SplashView* Splash() {
        auto* canvas = engine().Find("SplashCanvas");
        return canvas != nullptr ? canvas->GetComponent<Shell::SplashView>() : nullptr;
    }

    // The screen, and the game's sounds as the recording audio backend knows them.
    void Prepare() {
        engine().screen().SetSize(setup_.landscape ? 1280 : 720, setup_.landscape ? 720 : 1280);
        for (const char* clip : {"Sound/Fx/cardFan", "Sound/Fx/cardPlace3", "Sound/Fx/Win", "Sound/Music/Game", "Sound/Music/Splash"})
            harness.audio().AddClip(clip, 1.0f);
    }

    TestSupport::EngineHarness harness;
    // Made anew with the engine at each restart.
    std::unique_ptr<Engine::Ui::EventSystem> events = std::make_unique<Engine::Ui::EventSystem>(harness.engine());
    std::unique_ptr<Shell::GameComposition> composition;

private:
    Setup setup_;
};

// A table the given number of kings (1 to 4) from the win: every other card on the foundations
// by suit, the kings of the last suits each alone and open on a stack of its own, from the first.
inline std::shared_ptr<Shell::CardSaveState> KingsFromTheWin(GameContext& table, int kings) {
    std::vector<GameEntity*> foundations;
    std::vector<GameEntity*> stacks;
    for (GameEntity* pile : table.GetGroup(GameMatcher::AllOf({GameMatcher::Foundation()})).GetEntities()) foundations.push_back(pile);
    for (GameEntity* pile : table.GetGroup(GameMatcher::AllOf({GameMatcher::CardStack()})).GetEntities()) stacks.push_back(pile);
    const auto byUid = [](GameEntity* l, GameEntity* r) { return l->uid()->Value.GetHashCode() < r->uid()->Value.GetHashCode(); };
    std::sort(foundations.begin(), foundations.end(), byUid);
    std::sort(stacks.begin(), stacks.end(), byUid);
    auto state = std::make_shared<Shell::CardSaveState>();
    const auto key = [](int suit, int rank) {
        return Core::Cards::CardKey{static_cast<Core::Cards::ECardSuit>(suit), static_cast<Core::Cards::ECardRank>(rank)};
    };
    for (int suit = 0; suit < 4; ++suit) {
        const bool kingLeft = suit >= 4 - kings;
        const int top = kingLeft ? 12 : 13;  // these suits stop at the queen
        for (int order = 0; order < top; ++order) {
            Shell::CardSaveValues card;
            card.CardKey = key(suit, order == 0 ? 14 : order + 1);
            card.LastCardInStack = key(suit, top);
            card.Owner = foundations[static_cast<std::size_t>(suit)]->uid()->Value;
            card.Position = foundations[static_cast<std::size_t>(suit)]->position()->Value + glm::vec3(0, 0.01F * static_cast<float>(order), 0);
            card.IsFrontUp = true;
            card.IsAvailable = order == top - 1;
            card.OrderIndex = order;
            state->CardData.push_back(card);
        }
        if (!kingLeft) continue;
        GameEntity* stack = stacks[static_cast<std::size_t>(suit - (4 - kings))];
        Shell::CardSaveValues king;
        king.CardKey = key(suit, 13);
        king.LastCardInStack = king.CardKey;
        king.Owner = stack->uid()->Value;
        king.Position = stack->position()->Value;
        king.IsFrontUp = true;
        king.IsAvailable = true;
        state->CardData.push_back(king);
    }
    return state;
}

// One move from the win: the king of spades alone and open on the first stack.
inline std::shared_ptr<Shell::CardSaveState> OneMoveFromTheWin(GameContext& table) { return KingsFromTheWin(table, 1); }

}  // namespace SceneTests
