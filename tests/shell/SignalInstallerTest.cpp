/*
 * Initializes a project context with the signal installer alone and checks the result on its
 * signal bus. One test reads the declarations back; the other builds a scene on the project, then
 * subscribes and fires through the scene's own container. The project has to be initialized before
 * the scene is made from it.
 */
#include "shell/SignalInstaller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/Context.h"
#include "shell/GameSignals.h"

namespace {

TEST(SignalInstaller, DeclaresTheGameSignalsInOrderWithTheirMarkers) {
    Engine::Di::ProjectContext project;
    project.AddInstaller(std::make_shared<Shell::SignalInstaller>());
    project.Initialize();

    std::vector<std::string> analytic;
    std::vector<std::string> other;
    for (const auto& d : project.Container().Bus().Declarations()) {
        EXPECT_FALSE(d.id.has_value());
        EXPECT_EQ(d.rule, Engine::Di::SubscriberRule::Optional);
        (d.type->isAnalytic ? analytic : other).push_back(d.type->name);
    }
    // Splitting by marker keeps the declaration order inside each list, but how the two lists
    // interleave is not checked.
    EXPECT_EQ(analytic, (std::vector<std::string>{"SignalDesignDialogOpen", "SignalGameEnd", "SignalGameLose",
                                                  "SignalGameStart", "SignalGameWin", "SignalMainMenuOpen",
                                                  "SignalPauseMenuOpen", "SignalRoundEnd", "SignalRoundStart",
                                                  "SignalSettingsDialogOpen"}));
    EXPECT_EQ(other, (std::vector<std::string>{"SignalMakeHudButtonsVisible", "SignalToggleOrientationOn",
                                               "SignalOpenAutoCollectButton", "SignalOpenInGameMenu"}));
}

TEST(SignalInstaller, SceneFiresAndHearsTheProjectsSignals) {
    Engine::Di::ProjectContext project;
    project.AddInstaller(std::make_shared<Shell::SignalInstaller>());
    project.Initialize();
    Engine::Di::SceneContext scene(project);
    scene.Initialize();

    auto& bus = scene.Container().Bus();
    bool heard = false;
    // The handler copies the payload instead of setting true, so the last check proves that the
    // value arrived as well as the call.
    auto s = bus.Subscribe<Shell::Signals::SignalOpenAutoCollectButton>(
        [&](const Shell::Signals::SignalOpenAutoCollectButton& signal) { heard = signal.View; });
    bus.Fire(Shell::Signals::SignalOpenAutoCollectButton{true});
    bus.Fire(Shell::Signals::SignalGameStart{});  // nobody listens: no error
    EXPECT_TRUE(heard);

    const auto& info = Engine::Di::SignalTypeInfo::Of<Shell::Signals::SignalToggleOrientationOn>();
    ASSERT_EQ(info.fields.size(), 1u);
    EXPECT_EQ(info.fields[0].name, "IsOn");
    // The getter takes the signal's bare address, so the object must be of the type the info was
    // taken from.
    Shell::Signals::SignalToggleOrientationOn on{true};
    EXPECT_EQ(info.fields[0].get(&on), Engine::Di::FieldValue(true));
}

}  // namespace
