/*
 * Checks that Execute passes its parameter to subscribers and returns true while CanExecute holds
 * true, and otherwise returns false and sends nothing.
 */
#include "engine/rx/ReactiveCommand.h"

#include <gtest/gtest.h>

#include <vector>

using Engine::Rx::ReactiveCommand;
using Engine::Rx::Unit;

TEST(ReactiveCommand, ExecutesOnlyWhileItCan) {
    ReactiveCommand<bool> command;
    std::vector<bool> answers;
    auto subscription = command.Subscribe([&](bool accepted) { answers.push_back(accepted); });
    EXPECT_TRUE(command.Execute(true));
    command.CanExecute().Value(false);
    // The parameter differs from the first one, so a wrongly sent value would show in `answers`.
    EXPECT_FALSE(command.Execute(false));
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST(ReactiveCommand, UnitCommandExecutesWithoutParameter) {
    ReactiveCommand<> click;
    int clicks = 0;
    auto subscription = click.AsObservable().Subscribe([&](Unit) { ++clicks; });
    click.Execute();
    EXPECT_EQ(clicks, 1);
}
