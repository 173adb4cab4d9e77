/*
 * Checks the log from both ends. Messages enter through the static Log calls and the entity
 * framework's own Log function, and come out at hooks and at a recorder the tests can query. Hooks
 * are registered globally, so the tests that add them dispose them before their captured locals go
 * away. Tests that depend on frames build an EngineHarness, while the others manage with a bare
 * LogRecorder.
 */
#include "engine/core/Log.h"
#include "engine/ecs/Log.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

using namespace Engine::Core;

TEST(Log, TypesKeepTheirNumbers) {
    EXPECT_EQ(static_cast<int>(LogType::Error), 0);
    EXPECT_EQ(static_cast<int>(LogType::Assert), 1);
    EXPECT_EQ(static_cast<int>(LogType::Warning), 2);
    EXPECT_EQ(static_cast<int>(LogType::Log), 3);
    EXPECT_EQ(static_cast<int>(LogType::Exception), 4);
}

TEST(Log, WorkerMessagesReachHooksOnTheMainThreadAtTheNextFrame) {
    TestSupport::EngineHarness harness;
    std::vector<std::pair<std::string, std::thread::id>> heard;
    auto hook = Log::AddHook([&](const LogMessage& m) { heard.emplace_back(m.message, std::this_thread::get_id()); });
    std::thread worker([] { Log::Error("from worker"); });
    worker.join();
    // The join guarantees that the message has been logged by now, so an empty list means it is
    // held back for the frame, not merely late.
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(harness.log().Contains(LogType::Error, "from worker"));  // the sink hears it at once
    harness.StepFrames(1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, "from worker");
    EXPECT_EQ(heard[0].second, std::this_thread::get_id());
    hook->Dispose();
}

TEST(Log, HookThatLogsDoesNotHearItself) {
    TestSupport::LogRecorder recorder;
    int selfCalls = 0;
    std::vector<std::string> otherHeard;
    auto self = Log::AddHook([&](const LogMessage& m) {
        ++selfCalls;
        Log::Message("echo of " + m.message);
    });
    auto other = Log::AddHook([&](const LogMessage& m) { otherHeard.push_back(m.message); });
    Log::Message("hello");
    EXPECT_EQ(selfCalls, 1);
    // The nested echo reaches the second hook before the outer "hello" does, because the first
    // hook logs while "hello" is still being delivered. Passing the echo back to the first hook
    // would recurse without end.
    EXPECT_EQ(otherHeard, (std::vector<std::string>{"echo of hello", "hello"}));
    self->Dispose();
    other->Dispose();
}

TEST(Log, ExceptionKeepsItsMessageAndCarriesStackText) {
    TestSupport::LogRecorder recorder;
    Log::Exception(std::runtime_error("[SpawnService] Can't instantiate entity with uid: 7"));
    const auto logged = recorder.OfType(LogType::Exception);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].message, "[SpawnService] Can't instantiate entity with uid: 7");
    EXPECT_NE(logged[0].stackTrace.find("std::runtime_error"), std::string::npos);
}

TEST(Log, EntityFrameworkReportsArriveAsWarnings) {
    TestSupport::EngineHarness harness;
    ::Engine::Ecs::Log("[Context] Game still has 2 retained entities");
    EXPECT_TRUE(harness.log().Contains(LogType::Warning, "[Context] Game still has 2 retained entities"));
}
