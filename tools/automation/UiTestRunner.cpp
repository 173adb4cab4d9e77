/*
 * Plays one scenario against the engine and turns whatever happens into a ScenarioResult. Run
 * hooks the log and the update phase, steps the engine until the scenario ends, fails or runs out
 * of frames, then tears down and picks the error to report. The two hooks pass their findings to
 * the loop through local variables, so both are disposed before Run returns.
 */
#include "tools/automation/UiTestRunner.h"

#include <exception>
#include <iostream>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "tools/automation/UiTest.h"

namespace Plugins::UITest {

UiTestRunner::UiTestRunner(Options options, std::ostream* dump) : _options(options), _dump(dump ? dump : &std::cerr) {}

std::string UiTestRunner::LogLine(const Engine::Core::LogMessage& message) {
    return fmt::format("[{}] {}", Engine::Core::ToString(message.type), message.message);
}

namespace {

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception of unknown type";
    }
}

}  // namespace

ScenarioResult UiTestRunner::Run(UiTest& test, const StepPtr& scenario) const {
    ScenarioResult result;
    std::optional<std::string> loggedException;
    // Every message is recorded, but just the first logged exception is kept, since later ones may
    // merely follow from it.
    auto logHook = Engine::Core::Log::AddHook([&](const Engine::Core::LogMessage& message) {
        result.log.push_back(LogLine(message));
        if (message.type == Engine::Core::LogType::Exception && !loggedException) loggedException = message.message;
    });

    std::exception_ptr failure;
    bool ended = false;
    try {
        test.SetUp();
    } catch (...) {
        failure = std::current_exception();
    }

    if (!failure) {
        Engine::Core::Engine& engine = test.engine();
        // The step runs inside the frame, so what it throws is caught here and not by the
        // engine's boundary, which would only log it.
        auto hook = engine.AddPhaseHook(Engine::Core::FramePhase::Update, [&] {
            // Keeps a step that has ended or thrown from being advanced again.
            if (ended || failure) return;
            try {
                // A null scenario counts as ended in the first frame.
                ended = !scenario || !scenario->MoveNext();
            } catch (...) {
                failure = std::current_exception();
            }
        });
        // With the default options the limit is 1800 frames of 1/30 s, which is 60 s of engine
        // time.
        while (!ended && !failure && result.frames < _options.maxFrames) {
            engine.Step(_options.frameSeconds);
            ++result.frames;
            if (_options.failOnLoggedException && loggedException && !failure) break;
        }
        hook->Dispose();
    }

    try {
        test.TearDown();
    } catch (...) {
        // An error in the teardown is reported only when nothing failed earlier, so it can't hide
        // the first cause.
        if (!failure) failure = std::current_exception();
    }
    // The log hook outlasts TearDown, so an exception logged there still fails the scenario.
    logHook->Dispose();

    // A thrown error outranks a logged one, and both outrank the frame limit.
    if (failure) {
        result.error = Describe(failure);
    } else if (_options.failOnLoggedException && loggedException) {
        result.error = "An exception was logged: " + *loggedException;
    } else if (!ended) {
        result.error = fmt::format("The scenario did not end within {} frames", _options.maxFrames);
    } else {
        result.passed = true;
    }
    if (!result.passed) Dump(result);
    return result;
}

void UiTestRunner::Dump(const ScenarioResult& result) const {
    *_dump << "Scenario failed after " << result.frames << " frames: " << result.error << "\n";
    *_dump << "Log of the scenario (" << result.log.size() << " lines):\n";
    for (const std::string& line : result.log) *_dump << "  " << line << "\n";
}

}  // namespace Plugins::UITest
