#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tools/automation/Steps.h"

namespace Plugins::UITest {

class UiTest;

// How one scenario ended: passed, or the error that failed it; the frames it took and what the
// engine logged meanwhile, one "[<type>] <message>" line each.
struct ScenarioResult {
    bool passed = false;
    std::string error;
    int frames = 0;
    std::vector<std::string> log;
};

// Runs scenarios the way the platform's test framework does: SetUp, then the scenario's step
// advanced once per frame in the frame's update phase (after the behaviours' updates) on the
// engine's own clock, then TearDown, which runs whatever happened. A scenario fails on the first
// error of a step or of SetUp, when it has not ended after maxFrames frames (so a hang fails
// instead of stalling the run), or, unless allowed, when the engine logs an exception. The log
// of a failed scenario is written to the dump stream with its error.
class UiTestRunner {
public:
    struct Options {
        int maxFrames = 30 * 60;
        float frameSeconds = 1.0f / 30.0f;
        bool failOnLoggedException = true;
    };

    explicit UiTestRunner(Options options, std::ostream* dump = nullptr);
    UiTestRunner() : UiTestRunner(Options{}) {}

    ScenarioResult Run(UiTest& test, const StepPtr& scenario) const;

    [[nodiscard]] static std::string LogLine(const Engine::Core::LogMessage& message);

private:
    void Dump(const ScenarioResult& result) const;
    Options _options;
    std::ostream* _dump;
};

}  // namespace Plugins::UITest
