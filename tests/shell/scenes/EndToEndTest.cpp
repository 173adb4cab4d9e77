#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ads/IRewardVideoManager.h"
#include "ads/emulator/IAdEmulatorSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "shell/ResourceSubstitute.h"
#include "shell/save/ISaverGameService.h"
#include "shell/settings/IPlayerSettingsService.h"
#include "shell/settings/PlayerSettings.h"
#include "tests/shell/scenes/GameFixture.h"
#include "tools/automation/UiTestRunner.h"
#include "tools/mock/Mock.h"
#include "tools/scenarios/APlayableTest.h"
#include "tools/scenarios/GameplayAssert.h"
#include "tools/scenarios/ScenarioIsolation.h"
#include "ui/framework/WindowState.h"
#include "ui/windows/notices/BlockScreenWindow.h"
#include "ui/windows/notices/CantUseWindow.h"
#include "ui/windows/project/ConsentWindow.h"
#include "ui/windows/rate/RateAppWindow.h"
#include "ui/windows/score/ScoreWindow.h"
#include "ui/windows/score/StatisticWindow.h"
#include "ui/windows/settings/InGameSettingsWindow.h"
#include "ui/windows/settings/OrientationPopUpWindow.h"
#include "ui/windows/themes/ThemesWindow.h"
#include "ui/windows/tutorial/TutorialWindow.h"

// Whole games played through their windows with the automation kit: each scenario starts the
// composed game on a fresh engine over a temporary data folder, presses the windows' buttons by
// path as a player would, taps the cards through the game's touch surface, and waits for the
// windows, views and entities it expects. Frames are stepped by the kit's runner; its frame cap
// fails a scenario that hangs and dumps what the game logged.
namespace SceneTests {
namespace {

using Core::Cards::CardKey;
using Core::Cards::ECardRank;
using Core::Cards::ECardSuit;
using Plugins::UITest::ActionStep;
using Plugins::UITest::StepFactory;
using Plugins::UITest::StepPtr;
using Plugins::UITest::StepSequence;
using Plugins::UITest::UiTestRunner;
using Plugins::UITest::Conditions::BoolCondition;
using Shell::SceneNames;
using namespace Ui::Windows;

// The splash alone takes 50 + 250 frames, about ten seconds; the deal's glides about three more.
constexpr float SplashTimeoutS = 15.0f;
constexpr float DealTimeoutS = 20.0f;

// The cards still face down on the stacks, by key.
std::set<CardKey> HiddenCards() {
    std::set<CardKey> hidden;
    GameContext& table = Contexts::sharedInstance().game();
    for (GameEntity* card : table.GetGroup(GameMatcher::AllOf({GameMatcher::CardKey(), GameMatcher::InStack()})
                                               .NoneOf({GameMatcher::Destroyed()}))
                                .GetEntities())
        if (!card->isFrontUp()) hidden.insert(card->cardKey()->Value);
    return hidden;
}

// Each card's pile and face.
std::map<CardKey, std::pair<int, bool>> TableOf() {
    std::map<CardKey, std::pair<int, bool>> cards;
    GameContext& table = Contexts::sharedInstance().game();
    for (GameEntity* card : table.GetGroup(GameMatcher::AllOf({GameMatcher::CardKey()}).NoneOf({GameMatcher::Destroyed()}))
                                .GetEntities())
        cards.emplace(card->cardKey()->Value, std::make_pair(card->owner()->Uid.GetHashCode(), card->isFrontUp()));
    return cards;
}

// Past the autosave's two seconds, a restart of the app over the same data folder brings the
// table back as it was left.
void ExpectResumedAfterARestart(GameFixture& game) {
    const auto left = TableOf();
    game.Frames(3 * 30);
    game.Restart();
    ASSERT_TRUE(game.UntilDealt());
    EXPECT_EQ(TableOf(), left);
}

// The button at the path takes presses.
bool Pressable(Engine::Core::Engine& engine, const std::string& path) {
    Engine::Core::SceneObject* object = engine.Find(path);
    const auto* button = object != nullptr ? object->GetComponent<Engine::Ui::Button>() : nullptr;
    return button != nullptr && button->interactable();
}

// The named window is the top one of the game scene's local layer. Its text names the one that
// is, or says there is no game scene.
class WindowOnTop final : public Plugins::UITest::Conditions::Condition<std::string> {
public:
    WindowOnTop(GameFixture& game, std::string name) : Condition<std::string>(std::move(name)), _game(game) {}
    [[nodiscard]] bool Satisfied() override { return Current() == Param; }
    [[nodiscard]] std::string ToString() override { return "Window " + Param + " on top, not " + Current(); }

private:
    [[nodiscard]] std::string Current() const {
        auto* scene = _game.Scene(SceneNames::GameContext);
        return scene ? scene->Container().Resolve<Ui::Framework::WindowState>()->CurrentWindowName() : "(no game scene)";
    }
    GameFixture& _game;
};

// A scenario on the whole game of a fixture. Its first step starts the game, after SetUp has
// registered the substitutes (the player settings in memory, and the ad emulator's record when
// given), so that the composition binds them.
class GameScenario final : public Tests::Playable::APlayableTest {
public:
    explicit GameScenario(GameFixture& game, std::shared_ptr<Ads::Emulator::IAdEmulatorSettings> ads = nullptr)
        : APlayableTest(game.engine(), *game.events), _game(game), _ads(std::move(ads)) {}

    void SubstituteResources() override {
        APlayableTest::SubstituteResources();
        if (_ads) ContainerUtil::ResourceSubstitute::AddSubstitute<Ads::Emulator::IAdEmulatorSettings>(_ads);
    }

    // Starts the game; then, before its scenes are built, lets the scenario set the player's record.
    [[nodiscard]] StepPtr Launch(std::function<void(Shell::PlayerSettings&)> settings = {}) const {
        return std::make_shared<ActionStep>([this, settings] {
            _game.Start();
            if (!settings) return;
            auto service = _game.Resolve<Shell::IPlayerSettingsService>();
            settings(*service->Settings());
            service->SaveSettings(service->Settings());
        });
    }
    [[nodiscard]] StepPtr Until(std::function<bool()> done, std::string text, float timeoutS = DefaultTimeoutS) const {
        return WaitFor(std::make_shared<BoolCondition>(std::move(done), std::move(text)), timeoutS);
    }
    // The game scene's top window of the local layer is the named one.
    [[nodiscard]] StepPtr Window(std::string name, float timeoutS = DefaultTimeoutS) const {
        return WaitFor(std::make_shared<WindowOnTop>(_game, std::move(name)), timeoutS);
    }
    // All 52 cards dealt and at rest, the game under way.
    [[nodiscard]] StepPtr Dealt(float timeoutS = DealTimeoutS) const {
        return Until([this] { return _game.DealtCards() == 52 && _game.TableAtRest(); }, "the table dealt", timeoutS);
    }
    // A tap on the card through the game's touch surface, then the frames until the table rests.
    [[nodiscard]] StepPtr TapCard(CardKey key) const {
        auto sequence = std::make_shared<StepSequence>();
        sequence->Then(std::make_shared<ActionStep>([this, key] {
            if (_game.TapCard(key) == nullptr) throw std::runtime_error("No card " + key.ToString() + " on the table");
        }));
        sequence->Then(std::make_shared<Plugins::UITest::WaitFrames>(1));
        sequence->Then(Until([this] { return _game.TableAtRest(); }, "the table at rest"));
        return sequence;
    }
    [[nodiscard]] StepPtr Do(std::function<void()> action) const { return std::make_shared<ActionStep>(std::move(action)); }

private:
    GameFixture& _game;
    std::shared_ptr<Ads::Emulator::IAdEmulatorSettings> _ads;
};

StepPtr Steps(std::vector<StepFactory> steps) { return std::make_shared<StepSequence>(std::move(steps)); }

// One scenario per test, each on its own fixture; whatever a scenario leaves in the process
// (the entity root, the uids issued, the substitutes, the injector's instances) is reset
// before and after it.
struct EndToEnd : testing::Test {
    void SetUp() override { Tests::Playable::ScenarioIsolation::ResetProcessState(); }
    void TearDown() override {
        game.reset();
        Tests::Playable::ScenarioIsolation::ResetProcessState();
    }

    GameFixture& Game(GameFixture::Setup setup) {
        game = std::make_unique<GameFixture>(setup);
        return *game;
    }
    // The scenario's error and the log the runner dumped when it fails.
    testing::AssertionResult Run(GameScenario& scenario, const StepPtr& steps) {
        const auto result = runner.Run(scenario, steps);
        if (result.passed) return testing::AssertionSuccess();
        return testing::AssertionFailure() << result.error << "\n" << dump.str();
    }

    std::unique_ptr<GameFixture> game;
    std::ostringstream dump;
    // A minute of the game's frames at most; a scenario takes well under it.
    UiTestRunner runner{UiTestRunner::Options{.maxFrames = 60 * 30}, &dump};
};

// A first start: the consent question on the splash answered, the tutorial read to its end and
// played, and the first game dealt.
TEST_F(EndToEnd, AFreshInstallAnswersTheConsentGoesThroughTheTutorialAndDeals) {
    GameFixture& g = Game({.consentStored = false, .firstStart = true});
    GameScenario s(g);
    ASSERT_TRUE(Run(s, Steps({
               [&] { return s.Launch(); },
               [&] { return s.AssertUiViewActive<ConsentView>(true, SplashTimeoutS); },
               [&] { return s.Press("ProjectCanvas/Consent/Body/Accept"); },
               [&] { return s.AssertUiViewInactive<ConsentView>(true); },
               [&] { return s.Window("Tutorial", SplashTimeoutS); },
               [&] { return s.AssertUiViewActive<TutorialView>(); },
               [&] { return s.AssertObjectArrayInactive({"TutorialView_Vert/Page2", "TutorialView_Vert/Page3"}); },
               [&] { return s.Press("TutorialView_Vert/ButtonNext"); },
               [&] { return s.AssertObjectActive("TutorialView_Vert/Page2"); },
               [&] { return s.AssertObjectInactive("TutorialView_Vert/Page1"); },
               [&] { return s.Press("TutorialView_Vert/ButtonNext"); },
               [&] { return s.AssertLabel("TutorialView_Vert/Page3/Title/Label", "USE THE AIDS"); },
               [&] { return s.Until([&] { return !Pressable(g.engine(), "TutorialView_Vert/ButtonNext"); }, "no page after the last"); },
               [&] { return s.Press("TutorialView_Vert/Play"); },
               [&] { return s.Window("GameHud"); },
               [&] { return s.AssertUiViewInactive<TutorialView>(); },
               [&] { return s.Dealt(); },
               [&] { return Tests::Playable::GameplayAssert::PlayerExists(g.engine()); },
           })));
    EXPECT_EQ(g.engine().preferences().GetInt("AppodealConsentAccepted", 0), 1);
    EXPECT_FALSE(g.Resolve<Shell::IPlayerSettingsService>()->Settings()->FirstStart);
    EXPECT_EQ(HiddenCards().size(), 21u) << "the seven stacks hide 0 to 6 cards";
    EXPECT_EQ(Contexts::sharedInstance().game().gameStage()->Value, EGameStage::Trick);
    EXPECT_FALSE(std::filesystem::exists(g.engine().application().persistentDataPath() / "gamesettings"))
        << "the scenario's settings stay in memory";
}

// Four kings from the win: one tapped up from the table, the others collected by the HUD's
// offer, the score window with the win counted, and its next game dealt.
TEST_F(EndToEnd, AGameWonByTapsEndsOnTheScoreWindowAndItsNextGameDeals) {
    GameFixture& g = Game({});
    g.Start();
    ASSERT_TRUE(g.UntilDealt());
    auto saver = g.Resolve<Shell::ISaverGameService>();
    saver->SaveCards(KingsFromTheWin(Contexts::sharedInstance().game(), 4));
    saver->Flush();
    saver.reset();
    g.Restart(false);

    GameScenario s(g);
    ASSERT_TRUE(Run(s, Steps({
               [&] { return s.Launch(); },
               [&] { return s.Window("GameHud", SplashTimeoutS); },
               [&] { return s.Dealt(); },
               [&] { return s.AssertObjectInactive("InGamePopUpMenuView_Vert/AutoCollect"); },
               [&] { return s.TapCard(CardKey{ECardSuit::Spades, ECardRank::K}); },
               [&] { return s.Press("InGamePopUpMenuView_Vert/AutoCollect"); },
               [&] { return s.AssertUiViewActive<ScoreView>(false, 10.0f); },
               [&] { return s.Window("Score"); },
               [&] { return s.AssertLabel("ScorePortrait/Body/wins", "1"); },
               [&] { return s.AssertLabel("ScorePortrait/Body/moves", "4"); },
               [&] { return s.Press("ScorePortrait/Body/Next"); },
               [&] { return s.AssertUiViewInactive<ScoreView>(); },
               // The first won game asks for a rating; the player declines.
               [&] { return s.AssertUiViewActive<RateAppView>(); },
               [&] { return s.Press("RateApp/Body/Close"); },
               [&] { return s.AssertUiViewInactive<RateAppView>(); },
               [&] { return s.Dealt(); },
               [&] { return s.Window("GameHud"); },
           })));
    GameContext& table = Contexts::sharedInstance().game();
    EXPECT_EQ(table.gameStage()->Value, EGameStage::Trick);
    EXPECT_EQ(HiddenCards().size(), 21u) << "a new deal";
    EXPECT_EQ(g.Resolve<Shell::ISaverGameService>()->WinLoose()->wins, 1);
}

// The menu's windows opened over a game under way and left again: the settings with the
// statistics above them, then the themes with a new card back. The game is paused while the
// settings show and goes on afterwards where it was.
TEST_F(EndToEnd, SettingsStatisticsAndThemesAreOpenedAndLeftAndTheGameGoesOn) {
    GameFixture& g = Game({});
    GameScenario s(g);
    std::map<CardKey, std::pair<int, bool>> before;
    GameContext* table = nullptr;
    const auto stage = [&] { return table->gameStage()->Value; };
    ASSERT_TRUE(Run(s, Steps({
               [&] { return s.Launch(); },
               [&] { return s.Window("GameHud", SplashTimeoutS); },
               [&] { return s.Dealt(); },
               [&] { return s.Do([&] { table = &Contexts::sharedInstance().game(); g.TapDeck(); }); },
               [&] { return s.Until([&] { return table->moves()->Value == 1 && g.TableAtRest(); }, "a card drawn"); },
               [&] { return s.Do([&] { before = TableOf(); }); },
               [&] { return s.Press("ButtonsRoot/SettingsButton"); },
               [&] { return s.AssertUiViewActive<InGameSettingsView>(); },
               [&] { return s.Until([&] { return stage() == EGameStage::Pause; }, "the game paused"); },
               [&] { return s.Press("InGameSettings/Body/Stats"); },
               [&] { return s.AssertUiViewActive<StatisticView>(); },
               [&] { return s.AssertLabel("Statistic/Body/wins", "0"); },
               [&] { return s.Press("Statistic/Body/Back"); },
               [&] { return s.AssertUiViewInactive<StatisticView>(); },
               [&] { return s.AssertUiViewActive<InGameSettingsView>(); },
               [&] { return s.Press("InGameSettings/Body/Exit"); },
               [&] { return s.AssertUiViewInactive<InGameSettingsView>(); },
               [&] { return s.Window("GameHud"); },
               [&] { return s.Until([&] { return stage() == EGameStage::Trick; }, "the game resumed"); },
               [&] { return s.Press("ButtonsRoot/AlmanacButton"); },
               [&] { return s.AssertUiViewActive<ThemesView>(); },
               [&] { return s.Press("Themes/Body/ScrollCardsNext"); },
               [&] {
                   return s.Until([&] { return g.Resolve<Shell::IPlayerSettingsService>()->Settings()->CardBackTextureIndex == 1; },
                                  "the second card back chosen");
               },
               [&] { return s.Press("Themes/Body/Back"); },
               [&] { return s.AssertUiViewInactive<ThemesView>(); },
               [&] { return s.Window("GameHud"); },
               [&] { return s.Do([&] { EXPECT_EQ(TableOf(), before) << "the table is as it was left"; }); },
               [&] { return s.Do([&] { g.TapDeck(); }); },
               [&] { return s.Until([&] { return table->moves()->Value == 2 && g.TableAtRest(); }, "the next card drawn"); },
           })));
    EXPECT_EQ(stage(), EGameStage::Trick);
    for (GameEntity* card : table->GetGroup(GameMatcher::AllOf({GameMatcher::CardKey()})).GetEntities())
        EXPECT_EQ(card->texture()->Value, 1) << card->cardKey()->Value.ToString();
    // Saved as it went on: the next start resumes it.
    ExpectResumedAfterARestart(g);
    EXPECT_EQ(Contexts::sharedInstance().game().moves()->Value, 2);
}

// As the desktop host answers the game's orientation: the screen turns to match it.
Engine::Rx::DisposablePtr TurnTheScreenWithTheGame(Engine::Core::Engine& engine) {
    return engine.AddPhaseHook(Engine::Core::FramePhase::EndOfFrame, [&engine] {
        Engine::Core::Screen& screen = engine.screen();
        const auto orientation = screen.orientation();
        const bool landscape = orientation == Engine::Core::ScreenOrientation::LandscapeLeft ||
                               orientation == Engine::Core::ScreenOrientation::LandscapeRight;
        if (landscape != (screen.width() > screen.height())) screen.SetSize(screen.height(), screen.width());
    });
}

// The landscape switch of the settings asks through its pop-up; confirmed, the game goes back
// through the splash and comes again sideways, with a new deal and no window left open.
TEST_F(EndToEnd, AnOrientationChangeThroughItsPopUpReloadsTheGameThroughTheSplash) {
    GameFixture& g = Game({});
    GameScenario s(g);
    Engine::Rx::DisposablePtr host;
    ASSERT_TRUE(Run(s, Steps({
               [&] { return s.Launch(); },
               [&] { return s.Do([&] { host = TurnTheScreenWithTheGame(g.engine()); }); },
               [&] { return s.Window("GameHud", SplashTimeoutS); },
               [&] { return s.Dealt(); },
               [&] { return s.Press("ButtonsRoot/SettingsButton"); },
               [&] { return s.AssertToggle("InGameSettings/Body/HorizontalOrientation", false); },
               [&] { return s.Press("InGameSettings/Body/HorizontalButton"); },
               [&] { return s.AssertUiViewActive<OrientationPopUpView>(); },
               [&] { return s.Press("OrientationPopUp/Body/Ok"); },
               [&] { return s.ObjectActive("SplashCanvas"); },
               [&] { return s.ObjectInactive("GameCanvas"); },
               [&] { return s.Window("GameHud", SplashTimeoutS); },
               [&] { return s.Dealt(); },
               [&] { return s.ObjectActive("GameCanvas/InGamePopUpMenuView/ButtonsRoot"); },
               [&] { return s.ObjectInactive("InGamePopUpMenuView_Vert"); },
               [&] { return s.AssertUiViewInactive<InGameSettingsView>(); },
               [&] { return s.AssertUiViewInactive<OrientationPopUpView>(); },
               [&] { return s.Press("ButtonsRoot/SettingsButton"); },
               [&] { return s.AssertToggle("InGameSettings/Body/HorizontalOrientation", true); },
               [&] { return s.Press("InGameSettings/Body/Exit"); },
               [&] { return s.Window("GameHud"); },
           })));
    host->Dispose();
    EXPECT_EQ(g.engine().screen().orientation(), Engine::Core::ScreenOrientation::LandscapeLeft);
    EXPECT_GT(g.engine().screen().width(), g.engine().screen().height());
    EXPECT_EQ(g.Resolve<Shell::IPlayerSettingsService>()->Settings()->OrientationType, Shell::EOrientationType::Horizontal);
    EXPECT_FALSE(g.engine().scenes().GetSceneByName(SceneNames::Splash).IsValid());
    EXPECT_EQ(Contexts::sharedInstance().game().moves()->Value, 0) << "the game given up, a new one dealt";
}

// With no aid left, the wand and the shuffle each play a rewarded video of the ad emulator,
// which earns one use; the next press spends it and the aid changes the table.
TEST_F(EndToEnd, AStickAndAShuffleAreBoughtWithRewardedVideosAndApplied) {
    GameFixture& g = Game({});
    auto ads = std::make_shared<Tests::Helpers::Mock::Mock::AdEmulatorSettings>();
    ads->SetAdEmulatorState(Ads::EAdState::Loaded).SetDelay(1.0f);
    GameScenario s(g, ads);
    std::set<CardKey> hidden;
    const auto videoLoaded = [&] {
        return s.Until([&] { return g.Resolve<Ads::IRewardVideoManager>()->IsLoaded(nullptr); }, "a rewarded video loaded", 3.0f);
    };
    const auto blocked = [&] {
        return Steps({[&] { return s.AssertUiViewActive<BlockScreenView>(); },
                      [&] { return s.AssertUiViewInactive<BlockScreenView>(false, 5.0f); },
                      [&] { return s.Window("GameHud"); },
                      [&] { return s.Until([&] { return g.TableAtRest(); }, "the table at rest", 5.0f); }});
    };
    ASSERT_TRUE(Run(s, Steps({
               [&] { return s.Launch([](Shell::PlayerSettings& settings) { settings.StickCount = settings.ShuffleCount = 0; }); },
               [&] { return s.Window("GameHud", SplashTimeoutS); },
               [&] { return s.Dealt(); },
               [&] { return s.AssertLabel("Stick/StickCount/Label", "0"); },
               [&] { return s.AssertLabel("Shuffle/ShuffleCount/Label", "0"); },
               videoLoaded,
               [&] { return s.Do([&] { hidden = HiddenCards(); }); },
               [&] { return s.Press("ButtonsRoot/Stick"); },
               [&] { return s.AssertLabel("Stick/StickCount/Label", "1"); },
               [&] { return s.Press("ButtonsRoot/Stick"); },
               blocked,
               [&] { return s.AssertLabel("Stick/StickCount/Label", "0"); },
               [&] { return s.Until([&] { return HiddenCards().size() + 1 == hidden.size(); }, "one hidden card played"); },
               [&] { return s.Do([&] { hidden = HiddenCards(); }); },
               videoLoaded,
               [&] { return s.Press("ButtonsRoot/Shuffle"); },
               [&] { return s.AssertLabel("Shuffle/ShuffleCount/Label", "1"); },
               [&] { return s.Press("ButtonsRoot/Shuffle"); },
               blocked,
               [&] { return s.AssertLabel("Shuffle/ShuffleCount/Label", "0"); },
               [&] { return s.AssertUiViewInactive<CantUseView>(); },
           })));
    const std::set<CardKey> shuffled = HiddenCards();
    EXPECT_EQ(shuffled.size(), hidden.size()) << "as many hidden cards as before";
    EXPECT_NE(shuffled, hidden) << "other cards hidden";
    auto settings = g.Resolve<Shell::IPlayerSettingsService>()->Settings();
    EXPECT_EQ(settings->StickCount, 0);
    EXPECT_EQ(settings->ShuffleCount, 0);
    // The changed table is what the next start resumes.
    ExpectResumedAfterARestart(g);
    EXPECT_EQ(HiddenCards(), shuffled);
}

}  // namespace
}  // namespace SceneTests
