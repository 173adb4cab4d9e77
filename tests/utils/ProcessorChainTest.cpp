/*
 * Sends requests through a chain whose processors either settle the response or hand the request
 * on. The chain gives itself to the processor it runs, so a walk continues only if that processor
 * calls DoProcess on it again. The position in the chain outlives a walk, and Reset must be called
 * before the next one. The test processors write their names to one shared log, which shows who
 * ran and in what order.
 */
#include "utils/ProcessorChain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Utils::IProcessor;
using Utils::IProcessorChain;
using Utils::ProcessorChain;

struct Request : Utils::IRequest {
    int value = 0;
};
struct Response : Utils::IResponse {
    // Starts true and is cleared by the processor that settles, so true after a walk means that
    // nobody settled the request.
    bool Bind = true;
};

// Settles requests whose value it knows, passes the others on; logs every run.
class Processor : public IProcessor<Request, Response> {
public:
    Processor(std::string name, int settles, std::vector<std::string>& log) : name_(std::move(name)), settles_(settles), log_(log) {}
    void DoProcess(const Request& request, Response& response, IProcessorChain<Request, Response>& chain) override {
        log_.push_back(name_);
        if (request.value == settles_) {
            // Returning without calling the chain is what ends the walk; the processors behind
            // this one never see the request.
            response.Bind = false;
            return;
        }
        chain.DoProcess(request, response);
    }

private:
    std::string name_;
    int settles_;
    // Held by reference, so the log must outlive the processor. The fixture declares it before the
    // chain for that reason.
    std::vector<std::string>& log_;
};

struct ChainFixture : ::testing::Test {
    std::vector<std::string> log;
    ProcessorChain<Request, Response> chain;
    std::shared_ptr<Processor> Make(const std::string& name, int settles) {
        return std::make_shared<Processor>(name, settles, log);
    }
};

TEST_F(ChainFixture, EmptyChainLeavesTheResponseAlone) {
    Response response;
    chain.DoProcess(Request{}, response);
    EXPECT_TRUE(response.Bind);
    EXPECT_EQ(chain.Size(), 0);
}

TEST_F(ChainFixture, WalkStopsAtTheProcessorThatSettles) {
    chain.AddProcessor(Make("A", 1)).AddProcessor(Make("B", 2));
    struct Case {
        int value;
        std::vector<std::string> runs;
        bool bind;
    };
    // Value 1 stops at A, value 2 passes A and stops at B, and value 3 passes both, leaving Bind
    // true.
    for (const Case& c : {Case{1, {"A"}, false}, Case{2, {"A", "B"}, false}, Case{3, {"A", "B"}, true}}) {
        SCOPED_TRACE(c.value);
        log.clear();
        Response response;
        // The empty braces initialise the IRequest base, which comes before the members in
        // aggregate initialisation.
        chain.DoProcess(Request{{}, c.value}, response);
        chain.Reset();
        EXPECT_EQ(log, c.runs);
        EXPECT_EQ(response.Bind, c.bind);
    }
}

TEST_F(ChainFixture, CursorStaysAtTheEndUntilReset) {
    chain.AddProcessor(Make("A", 1)).AddProcessor(Make("B", 2));
    Response response;
    // Value 2 runs A and then B, the last processor, so the position is now past both. The second
    // walk therefore finds nobody to run and leaves its response untouched.
    chain.DoProcess(Request{{}, 2}, response);
    log.clear();
    Response second;
    chain.DoProcess(Request{{}, 2}, second);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(second.Bind);
    chain.Reset();
    chain.DoProcess(Request{{}, 2}, second);
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));
}

TEST_F(ChainFixture, SameProcessorAndNullAreNotAdded) {
    auto a = Make("A", 0);
    // Value 9 is not the 0 that A settles, so A passes the request on, and a second copy in the
    // chain would log a second A.
    chain.AddProcessor(a).AddProcessor(a).AddProcessor(nullptr);
    Response response;
    chain.DoProcess(Request{{}, 9}, response);
    EXPECT_EQ(log, (std::vector<std::string>{"A"}));
}

TEST_F(ChainFixture, SizeIsTheSlotCapacityAndReleaseKeepsIt) {
    for (int i = 0; i < 10; ++i) chain.AddProcessor(Make("P", -1));
    EXPECT_EQ(chain.Size(), 10);
    // Size counts slots, not processors: ten additions give 10, and the eleventh raises it to 20
    // although only 11 are in use. Release drops the processors but keeps the slots.
    chain.AddProcessor(Make("eleventh", -1));
    EXPECT_EQ(chain.Size(), 20);
    chain.Release();
    EXPECT_EQ(chain.Size(), 20);
    Response response;
    chain.DoProcess(Request{}, response);
    EXPECT_TRUE(log.empty());
}

}  // namespace
