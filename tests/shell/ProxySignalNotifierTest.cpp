/*
 * Checks that a proxied call is reported to bus subscribers synchronously, before and after the
 * call. One list collects what the subscribers hear and a marker for the call itself, so its order
 * shows when they ran. Both messages share one method description.
 */
#include "shell/ProxySignalNotifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "shell/MethodMessage.h"
#include "shell/ProxySignals.h"

namespace {

using namespace Proxifier;

struct AnalyticMark : MethodMark {};
struct OtherMark : MethodMark {};

TEST(ProxySignalNotifier, EverySubscriberHasRunWhenTheReportReturns) {
    Engine::Di::DiContainer c;
    c.Bus().DeclareSignal<SignalProxyBefore>().OptionalSubscriber();
    c.Bus().DeclareSignal<SignalProxyAfter>().OptionalSubscriber();
    c.BindInterfacesTo<ProxySignalNotifier>().AsSingle();
    auto notifier = c.Resolve<INotifier>();

    // Carries only AnalyticMark, so the lookup by mark type has one hit and, for OtherMark, an
    // empty result.
    auto method = std::make_shared<const MethodInfo>("Add", "IScore", "Int32",
                                                     MethodMarks{std::make_shared<AnalyticMark>()});
    std::vector<std::string> heard;
    auto before = c.Bus().Subscribe<SignalProxyBefore>([&](const SignalProxyBefore& s) {
        const auto& info = s.MethodMessage->MethodInfo();
        // any_cast needs the exact type: the argument must be stored as int, or this throws.
        heard.push_back("before " + info.Name() + " " + std::to_string(std::any_cast<int>(s.MethodMessage->Args()[0])));
        EXPECT_EQ(info.MarksOf<AnalyticMark>().size(), 1u);
        EXPECT_TRUE(info.MarksOf<OtherMark>().empty());
    });
    auto after = c.Bus().Subscribe<SignalProxyAfter>([&](const SignalProxyAfter& s) {
        heard.push_back("after " + s.ReturnMessage->MethodInfo().ReturnTypeName() + " " +
                        std::to_string(std::any_cast<int>(s.ReturnMessage->ReturnValue())));
    });

    notifier->Before(std::make_shared<Impls::MethodMessage>(method, std::vector<std::any>{5}));
    // Stands where the real call would run. Had Before only queued its signal, "before Add 5"
    // would come after this entry.
    heard.push_back("call");
    notifier->After(std::make_shared<Impls::ReturnMessage>(method, std::vector<std::any>{5}, std::any(15)));
    EXPECT_EQ(heard, (std::vector<std::string>{"before Add 5", "call", "after Int32 15"}));
}

}  // namespace
