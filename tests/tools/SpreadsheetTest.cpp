/*
 * Runs the spreadsheet client against a local HTTP server and checks the form it posts, the text
 * or error it hands back, its time-out and the settings file it loads. A request is a step object:
 * after the first MoveNext it is in flight, and the MoveNext that returns false is the one by
 * which a callback has received the result. In between, the answer has to cross from the network
 * to the test's thread, so a test calls MoveNext, AwaitAnswer and MoveNext again, in that order.
 * Elapsed time comes from now_, or from the engine's clock in the paused-game test. The last tests
 * cover the frame stepper, the list splitter and the JSON list wrapper.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/rx/MainThreadScheduler.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LoopbackServer.h"
#include "tools/FrameStep.h"
#include "tools/spreadsheet/JsonItems.h"
#include "tools/spreadsheet/LinqExtensions.h"
#include "tools/spreadsheet/Spreadsheet.h"
#include "tools/spreadsheet/SpreadsheetConnection.h"
#include "tools/spreadsheet/SpreadsheetSettings.h"

namespace {

using namespace Plugins::Extensions::SpreadsheetUtil;

// A loopback spreadsheet service, and a connection to it whose real-time clock the test sets and
// whose answers wait in a main-thread queue the test drains.
class SpreadsheetTest : public ::testing::Test {
protected:
    // The slash, the space and the two-byte UTF-8 letter are there so that the posted form shows
    // its escaping. Timeout is left at its default, which the time-out tests count on being 20
    // seconds.
    [[nodiscard]] SpreadsheetSettings Settings(const std::string& path = "/exec") const {
        SpreadsheetSettings settings;
        settings.Url = loopback_.Url(path);
        settings.Spreadsheet = "doc/1";
        settings.Password = "p\xC3\xA4ss word";
        return settings;
    }

    // Both lambdas capture the fixture, so the connection reads now_ afresh on each call and a
    // test moves its clock by assigning to it. The connection must not be used after the fixture
    // is gone.
    [[nodiscard]] std::shared_ptr<SpreadsheetConnection> Connect(const SpreadsheetSettings& settings) {
        return std::make_shared<SpreadsheetConnection>(settings, [this] { return now_; },
                                                       [this](std::function<void()> action) {
                                                           // The action is queued before the count goes up. The
                                                           // other way round, AwaitAnswer could wake, drain an
                                                           // empty queue and leave the answer behind.
                                                           scheduler_.Post(std::move(action));
                                                           std::lock_guard lock(mutex_);
                                                           ++posted_;
                                                           postedCv_.notify_all();
                                                       });
    }

    // Blocks until an answer has been queued for the main thread, then drains the queue. The
    // watchdog fails a hang instead of stalling the run.
    void AwaitAnswer() {
        // An answer that came before this call is not missed, because the predicate looks at the
        // count before it waits.
        std::unique_lock lock(mutex_);
        const bool arrived = postedCv_.wait_for(lock, std::chrono::seconds(60), [this] { return posted_ > 0; });
        ASSERT_TRUE(arrived) << "no answer within the watchdog";
        --posted_;
        // The lock is released before the queue is drained: an action that posted again would lock
        // mutex_ a second time on this thread, which a std::mutex does not allow.
        lock.unlock();
        scheduler_.DrainMainThreadQueue();
    }

    void HoldAnswersUntilTheGateOpens(const std::string& path) {
        // The handler blocks on the server's side until OpenGate is called, so the request stays
        // unanswered for as long as the test needs.
        server_.Post(path, [this](const httplib::Request&, httplib::Response& res) {
            loopback_.WaitForGate();
            res.set_content("late", "text/plain");
        });
    }

    // What the callbacks of one step received.
    struct Outcome {
        // Text is appended rather than overwritten, so a callback that ran twice would show up as
        // a second entry.
        std::vector<std::string> tables;
        std::vector<std::string> errors;
    };
    // The callback holds a reference, so the Outcome has to outlive the step; the tests declare it
    // first.
    SpreadsheetConnection::Callback Tables(Outcome& outcome) {
        return [&outcome](const std::string& text) { outcome.tables.push_back(text); };
    }
    SpreadsheetConnection::Callback Errors(Outcome& outcome) {
        return [&outcome](const std::string& text) { outcome.errors.push_back(text); };
    }

    TestSupport::LoopbackServer loopback_;
    // Bound to loopback_, which therefore has to be declared before it.
    httplib::Server& server_ = loopback_.server();
    // Starts away from zero, so that elapsed time has to be a difference: 103.5 is reported as 3.5
    // seconds.
    double now_ = 100.0;

private:
    Engine::Rx::MainThreadScheduler scheduler_;
    // Guards posted_, which the poster raises and AwaitAnswer lowers.
    std::mutex mutex_;
    std::condition_variable postedCv_;
    int posted_ = 0;
};

TEST_F(SpreadsheetTest, GetTablePostsTheFourFieldsInOrderEscapedAndHandsOnTheBody) {
    std::string body;
    std::string contentType;
    // The handler fills the test's locals while the request is being served. They are read only
    // after AwaitAnswer has seen the answer, so the writes are finished by then.
    server_.Post("/exec", [&](const httplib::Request& req, httplib::Response& res) {
        body = req.body;
        contentType = req.get_header_value("Content-Type");
        res.set_content("Id\tName\r\n1\tAce", "text/plain");
    });
    auto connection = Connect(Settings());
    Spreadsheet spreadsheet(connection);
    Outcome outcome;
    // The name holds a space, an ampersand and an equals sign, which would split or corrupt the
    // form if they were sent as they are.
    auto step = spreadsheet.GetTable("Scores & Bonus=1", Tables(outcome), Errors(outcome));
    EXPECT_TRUE(step->MoveNext());
    EXPECT_TRUE(connection->IsBusy());
    AwaitAnswer();
    EXPECT_FALSE(step->MoveNext()) << "the step ends with the answer";
    // A finished step stays finished: one more call returns false and, as the single table below
    // shows, does not deliver again.
    EXPECT_FALSE(step->MoveNext());

    // A space becomes +, & becomes %26, = becomes %3D, / becomes %2F, and the letter's two bytes
    // become %C3%A4.
    EXPECT_EQ(body, "action=GetTableMapped&type=Scores+%26+Bonus%3D1&ssid=doc%2F1&pass=p%C3%A4ss+word");
    EXPECT_EQ(contentType, "application/x-www-form-urlencoded");
    // The body arrives unparsed, with its tabs and its CRLF intact.
    EXPECT_EQ(outcome.tables, std::vector<std::string>{"Id\tName\r\n1\tAce"});
    EXPECT_TRUE(outcome.errors.empty());
    EXPECT_FALSE(connection->IsBusy());
}

TEST_F(SpreadsheetTest, AFailedRequestReachesOnlyTheErrorWithTheElapsedSeconds) {
    server_.Post("/exec", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("script failed", "text/plain");
    });
    // The error is the expected start of the message; the elapsed seconds at its end are checked
    // apart.
    struct Case {
        const char* what;
        std::string url;
        std::string error;
    };
    const Case cases[] = {
        {"an HTTP 500", Settings().Url, "Connection error after 3.5 seconds: HTTP 500 Internal Server Error 3.5"},
        // Port 0 can never be connected to: the transport's own error text is passed on.
        {"no connection", "http://127.0.0.1:0/exec", "Connection error after 3.5 seconds: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpreadsheetSettings settings = Settings();
        settings.Url = c.url;
        auto connection = Connect(settings);
        Outcome outcome;
        // The case before leaves the clock at 103.5, so each case sets it back before its request
        // starts.
        now_ = 100.0;
        auto step = connection->Create({{"action", "GetTableMapped"}}, Tables(outcome), Errors(outcome));
        EXPECT_TRUE(step->MoveNext());
        AwaitAnswer();
        // The clock moves only after the answer has been drained, and the message still says 3.5.
        // The time is therefore taken when the step reports the error, not when the answer came
        // in.
        now_ = 103.5;
        EXPECT_FALSE(step->MoveNext());
        EXPECT_TRUE(outcome.tables.empty());
        ASSERT_EQ(outcome.errors.size(), 1U);
        // Start and end are compared separately because the transport's own words stand between
        // them in the second case.
        EXPECT_TRUE(outcome.errors[0].starts_with(c.error)) << outcome.errors[0];
        EXPECT_TRUE(outcome.errors[0].ends_with(" 3.5")) << outcome.errors[0];
        EXPECT_EQ(outcome.errors[0].find("p\xC3\xA4ss"), std::string::npos) << "the pass phrase stays out";
    }
}

TEST_F(SpreadsheetTest, TimeOutAbortsTheRequestAndReportsAnErrorNotAPartialTable) {
    HoldAnswersUntilTheGateOpens("/exec");
    TestSupport::LogRecorder log;
    auto connection = Connect(Settings());
    Outcome outcome;
    // The Spreadsheet is a temporary that is gone after this statement, so the step has to run on
    // without it.
    auto step = Spreadsheet(connection).GetTable("Rounds", Tables(outcome), Errors(outcome));
    EXPECT_TRUE(step->MoveNext());
    // 119.5 - 100 is 19.5 seconds, just inside the limit.
    now_ = 119.5;
    EXPECT_TRUE(step->MoveNext()) << "still within the 20 seconds";
    // 120 - 100 is exactly 20 seconds, and reaching the limit already counts as a time-out.
    now_ = 120.0;
    EXPECT_FALSE(step->MoveNext());

    EXPECT_TRUE(outcome.tables.empty());
    EXPECT_EQ(outcome.errors, std::vector<std::string>{"Connection error after 20 seconds: Time out 20"});
    EXPECT_TRUE(log.Contains(Engine::Core::LogType::Log, "[SpreadsheetConnection] Time out: 20"));
    EXPECT_FALSE(connection->IsBusy()) << "the exchange was abandoned";
    // The late answer finds nobody: the aborted client never queues it.
    loopback_.OpenGate();
    EXPECT_FALSE(step->MoveNext());
    EXPECT_TRUE(outcome.tables.empty());
}

// On the engine the step advances every frame and counts the host's clock, which a paused game
// (time scale 0) does not stop.
TEST_F(SpreadsheetTest, OnTheEngineTheTimeOutCountsRealTimeWhileTheGameIsPaused) {
    HoldAnswersUntilTheGateOpens("/exec");
    TestSupport::EngineHarness harness;
    // With scaled time standing still, a step that counted it would never reach its limit.
    harness.engine().time().timeScale(0.0f);
    // This constructor is given the engine in place of the test's clock and poster, so now_ and
    // AwaitAnswer play no part here.
    auto connection = std::make_shared<SpreadsheetConnection>(Settings(), harness.engine());
    Outcome outcome;
    auto running = Tools::StartStep(harness.engine(), Spreadsheet(connection).GetTable("Rounds", Tables(outcome), Errors(outcome)));
    // Ten of the 20 seconds have passed, so the request is still open; the second step of ten
    // reaches the limit.
    harness.Step(10.0f);
    EXPECT_TRUE(outcome.errors.empty());
    EXPECT_TRUE(connection->IsBusy());
    harness.Step(10.0f);
    EXPECT_EQ(outcome.errors, std::vector<std::string>{"Connection error after 20 seconds: Time out 20"});
    EXPECT_TRUE(outcome.tables.empty());
    EXPECT_FALSE(connection->IsBusy());
}

TEST(FrameStep, RunsItsFirstPartAtOnceThenOncePerFrameUntilItEnds) {
    struct Counting final : Tools::IFrameStep {
        int calls = 0;
        // Calls one and two return true and the third returns false, so a complete run makes three
        // calls.
        bool MoveNext() override { return ++calls < 3; }
    };
    TestSupport::EngineHarness harness;
    auto step = std::make_shared<Counting>();
    auto handle = Tools::StartStep(harness.engine(), step);
    // The first call came from StartStep itself, before any frame was stepped.
    EXPECT_EQ(step->calls, 1);
    harness.StepFrames(1);
    EXPECT_EQ(step->calls, 2);
    handle.reset();  // nobody holds the handle: the step still runs to its end
    harness.StepFrames(5);
    // Five more frames brought only one more call, because a step that has returned false is not
    // called again.
    EXPECT_EQ(step->calls, 3);
}

TEST(SpreadsheetSettings, ReadsTheFileOutsideTheSourceAndRefusesWhatCannotWork) {
    TestSupport::TempDir folder;
    const auto file = folder.path() / SpreadsheetSettings::FileName;
    // The stream is a temporary, so the file is flushed and closed before Load opens it; each call
    // replaces the earlier text.
    const auto write = [&](const std::string& text) { std::ofstream(file, std::ios::binary) << text; };

    write(R"({"Url": "https://example.invalid/exec", "Spreadsheet": "doc", "Password": "secret"})");
    const SpreadsheetSettings settings = SpreadsheetSettings::Load(file);
    EXPECT_EQ(settings.Url, "https://example.invalid/exec");
    EXPECT_EQ(settings.Spreadsheet, "doc");
    EXPECT_EQ(settings.Password, "secret");
    // The file names no Timeout, so this is the default.
    EXPECT_FLOAT_EQ(settings.Timeout, 20.0f);

    struct Case {
        const char* text;
        const char* reason;
    };
    // In the address with an @, the part before it is user information and the host is
    // sheets.example, so it does not count as this machine. The text that breaks off after a comma
    // checks the parser's own error path.
    const Case cases[] = {
        {R"({"Url": "ftp://host/exec", "Password": "secret"})", "\"Url\" is not an https address"},
        {R"({"Password": "secret"})", "\"Url\" is not an https address"},
        // Plain http would carry the pass phrase in the clear to another machine.
        {R"({"Url": "http://sheets.example/exec", "Password": "secret"})", "\"Url\" is not an https address"},
        {R"({"Url": "http://127.0.0.1@sheets.example/exec", "Password": "secret"})", "\"Url\" is not an https address"},
        {R"({"Url": "https://host/", "Password": "secret", "Timeout": 0})", "\"Timeout\" is not a positive number"},
        {R"({"Url": "https://host/", "Password": 7})", "\"Password\" is not a text"},
        {R"({"Url": "https://host/", "Password": "secret", )", "not JSON"},
        {R"(["secret"])", "not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        write(c.text);
        try {
            (void)SpreadsheetSettings::Load(file);
            // Reached only if Load did not throw; the case is marked as failed and the loop goes
            // on to the next one.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            // The message names the file and the reason but must not quote the password, even when
            // the text could not be parsed.
            EXPECT_EQ(message.find("secret"), std::string::npos) << message;
        }
    }
    EXPECT_THROW((void)SpreadsheetSettings::Load(folder.path() / "missing.json"), std::runtime_error);
    // Plain http is accepted when the host is this machine, by name, IPv4 or IPv6, with or without
    // a port. These files hold only a Url, so a missing Spreadsheet or Password is no reason to
    // refuse.
    for (const char* url : {"http://127.0.0.1:8080/exec", "http://localhost/exec", "http://[::1]:9/exec"}) {
        write(std::string(R"({"Url": ")") + url + R"("})");
        EXPECT_EQ(SpreadsheetSettings::Load(file).Url, url);
    }
}

TEST(LinqExtensions, SplitByStartsARunAtEveryElementThePredicateHoldsFor) {
    const std::vector<int> numbers = {1, 2, 3, 4};
    const auto odd = [](int n) { return n % 2 == 1; };
    const auto even = [](int n) { return n % 2 == 0; };
    EXPECT_EQ(LinqExtensions::SplitBy(numbers, odd), (std::vector<std::vector<int>>{{1, 2}, {3, 4}}));
    // 1 is not even but still opens the first run, as there is none to join; 2 opens the next, 3
    // joins it and 4 opens the last. In the odd split above, a match on the first element leaves
    // no empty run before it.
    EXPECT_EQ(LinqExtensions::SplitBy(numbers, even), (std::vector<std::vector<int>>{{1}, {2, 3}, {4}}));
    EXPECT_TRUE(LinqExtensions::SplitBy(std::vector<int>{}, odd).empty());
}

TEST(JsonItems, RowsReadFromTheirList) {
    // The rows sit under the key "List" in both directions, so writing the items back gives the
    // same object.
    const auto items = nlohmann::json::parse(R"({"List": [3, 5]})").get<JsonItems<int>>();
    EXPECT_EQ(items.List, (std::vector<int>{3, 5}));
    EXPECT_EQ(nlohmann::json(items).dump(), R"({"List":[3,5]})");
}

}  // namespace
