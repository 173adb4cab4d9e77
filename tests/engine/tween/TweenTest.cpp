/*
 * Steps tweens through a manager at 30 updates a second and checks the values they write, the
 * update in which they finish and the callbacks they make. A test starts its tweens, sets their
 * options, runs EndStartFrame, which advances nothing, and then steps by a count worked out from
 * the duration, so 0.5 s is 15 updates. FakeTarget holds the written values and counts the writes,
 * which shows whether a tween touched it. The counts rest on FrameTime and must change with it.
 */
#include "engine/tween/Tween.h"

#include "TweenFixture.h"
#include "engine/math/EulerAngles.h"
#include "engine/tween/Tweens.h"

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/quaternion.hpp>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine::Tween;
using TweenTesting::FakeTarget;
using TweenTesting::TweenFixture;

namespace {

using TweenTest = TweenFixture;

// The z angle, in degrees, of a rotation about z.
float ZDegrees(const glm::quat& q) { return glm::degrees(glm::eulerAngles(q).z); }

// Equal up to rounding, q and -q being the same rotation.
::testing::AssertionResult SameRotation(const glm::quat& actual, const glm::quat& expected) {
    // The comparison below goes component by component and would call q and -q different, so a
    // negative dot product flips the sign first.
    const glm::quat sameSign = glm::dot(actual, expected) < 0 ? -actual : actual;
    if (glm::all(glm::epsilonEqual(glm::vec4(sameSign.x, sameSign.y, sameSign.z, sameSign.w),
                                   glm::vec4(expected.x, expected.y, expected.z, expected.w), 1e-6f)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w
                                         << ") is not (" << expected.x << ", " << expected.y << ", " << expected.z
                                         << ", " << expected.w << ")";
}

}  // namespace

// 30 units in 1 s is one unit an update, so x = 1 shows that exactly one update counted.
TEST_F(TweenTest, FirstAdvanceIsInTheFrameAfterItStarted) {
    auto tween = Move(target, {30, 0, 0}, 1.0f);
    tween->SetEase(Ease::Linear);
    EndStartFrame();
    EXPECT_EQ(target->writes, 0);
    Step();
    EXPECT_FLOAT_EQ(target->position.x, 1.0f);
}

TEST_F(TweenTest, CompletesAtAnExactUpdateAt30Fps) {
    struct Case {
        float duration;
        float delay;
        int loops;
        int updates;
    };
    // The count is (delay + duration * loops) * 30, rounded up: 0.07 s is 2.1 updates, so it ends
    // in the third. 0.1 s must end in the third too, although adding up 1/30 as a float need not
    // reach 0.1 exactly.
    const Case cases[] = {{0.5f, 0, 1, 15}, {1.0f, 0, 1, 30}, {0.2f, 0, 1, 6},  {0.1f, 0, 1, 3},
                          {0.07f, 0, 1, 3}, {0.5f, 0.5f, 1, 30}, {0.5f, 0, 2, 30}, {0.9f, 0, 2, 54}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.duration << " s, delay " << c.delay << ", loops " << c.loops);
        auto subject = std::make_shared<FakeTarget>();
        int completions = 0;
        auto tween = Move(subject, {5, 6, 7}, c.duration);
        tween->SetDelay(c.delay).SetLoops(c.loops).OnComplete([&] { ++completions; });
        EndStartFrame();
        // Stops one update short, so that finishing early fails as well as finishing late.
        Step(c.updates - 1);
        EXPECT_FALSE(tween->IsComplete());
        Step();
        EXPECT_TRUE(tween->IsComplete());
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(subject->position, glm::vec3(5, 6, 7));
        EXPECT_EQ(manager->ActiveCount(), 0u);
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    auto other = std::make_shared<FakeTarget>();
    auto byDefault = Move(target, {100, 0, 0}, 1.0f);
    auto linear = Move(other, {100, 0, 0}, 1.0f);
    linear->SetEase(Ease::Linear);
    EndStartFrame();
    Step(15);
    EXPECT_NEAR(target->position.x, 75.0f, 1e-3f);  // t (2 - t) at t = 0.5
    EXPECT_NEAR(other->position.x, 50.0f, 1e-3f);
}

// The delay ends at update 15, after the position became 4. The other 15 updates cover half the
// way from 4 to 10, which gives 7; a start value read at creation would give 5.
TEST_F(TweenTest, StartValueIsTakenWhenTheDelayEnds) {
    auto tween = Move(target, {10, 0, 0}, 1.0f);
    tween->SetDelay(0.5f).SetEase(Ease::Linear);
    EndStartFrame();
    Step(5);
    target->position = {4, 0, 0};  // moved by someone else during the delay
    Step(10 + 15);
    EXPECT_NEAR(target->position.x, 7.0f, 1e-3f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    target->position = {1, 5, 1};
    Move(target, {0, 0, 2}, 1.0f)->SetRelative();
    EndStartFrame();
    Step(30);
    EXPECT_EQ(target->position, glm::vec3(1, 5, 3));
}

TEST_F(TweenTest, SnappingKeepsPositionsOnWholeUnits) {
    Move(target, {0, 200, 0}, 0.2f, true)->SetEase(Ease::Linear);
    EndStartFrame();
    Step(1);
    EXPECT_EQ(target->position.y, 33.0f);  // 33.33 rounded
}

// A run is 15 updates, so updates 3 and 18 are the same point, x = 2. The 300 after that are 20
// whole runs, and the tween must still be going.
TEST_F(TweenTest, InfiniteLoopsRestartFromTheStartValues) {
    auto tween = Move(target, {10, 0, 0}, 0.5f);
    tween->SetLoops(-1).SetEase(Ease::Linear);
    EndStartFrame();
    Step(3);
    const float firstRun = target->position.x;
    Step(15);
    EXPECT_NEAR(target->position.x, firstRun, 1e-3f);
    Step(300);
    EXPECT_TRUE(tween->IsActive());
    EXPECT_FALSE(tween->IsComplete());
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
    struct Case {
        bool complete;
        float x;
        int completions;
    };
    // Halfway along a linear path x is 5; a completing kill moves it on to 10 and calls complete
    // before kill.
    const Case cases[] = {{false, 5.0f, 0}, {true, 10.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "complete " << c.complete);
        auto subject = std::make_shared<FakeTarget>();
        std::vector<std::string> calls;
        auto tween = Move(subject, {10, 0, 0}, 1.0f);
        tween->SetEase(Ease::Linear)
            .OnComplete([&] { calls.push_back("complete"); })
            .OnKill([&] { calls.push_back("kill"); });
        EndStartFrame();
        Step(15);
        tween->Kill(c.complete);
        // Killing again must add no calls, so each callback appears at most once in the list
        // below.
        tween->Kill(c.complete);
        Step(30);
        EXPECT_NEAR(subject->position.x, c.x, 1e-3f);
        EXPECT_EQ(calls, c.complete ? (std::vector<std::string>{"complete", "kill"}) : std::vector<std::string>{"kill"});
        EXPECT_FALSE(tween->IsActive());
    }
}

// The callback ends the tween while the manager is still in the middle of updating it. No third
// call may follow, and the manager must have let go of the tween.
TEST_F(TweenTest, KillFromItsOwnUpdateIsSafe) {
    auto tween = Move(target, {10, 0, 0}, 1.0f);
    int updates = 0;
    tween->OnUpdate([&] {
        if (++updates == 2) tween->Kill();
    });
    EndStartFrame();
    Step(10);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(manager->ActiveCount(), 0u);
}

TEST_F(TweenTest, KillByTargetEndsEveryTweenOnItOnly) {
    auto other = std::make_shared<FakeTarget>();
    auto move = Move(target, {10, 0, 0}, 1.0f);
    // FakeTarget is both an alpha and a colour target, so the cast picks the Fade that is meant.
    // Kill must find this tween and the move by the same object, although they were given
    // different interfaces of it.
    auto fade = Fade(std::shared_ptr<IAlphaTarget>(target), 0.0f, 1.0f);
    auto elsewhere = Move(other, {10, 0, 0}, 1.0f);
    EndStartFrame();
    Step(3);
    EXPECT_EQ(Kill(target.get()), 2);
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(fade->IsActive());
    EXPECT_TRUE(elsewhere->IsActive());
}

// A target can go in two ways: its liveness switch is turned off while someone still holds it, or
// its last owner lets go. The second works only if the tween does not keep its target alive.
TEST_F(TweenTest, TweenWhoseTargetIsGoneEndsSilently) {
    struct Case {
        const char* how;
        bool release;  // freed, rather than destroyed but still held
    };
    for (const Case& c : {Case{"destroyed", false}, Case{"freed", true}}) {
        SCOPED_TRACE(c.how);
        auto subject = std::make_shared<FakeTarget>();
        std::weak_ptr<FakeTarget> watch = subject;
        std::vector<std::string> calls;
        auto tween = Move(subject, {10, 0, 0}, 1.0f);
        tween->OnComplete([&] { calls.push_back("complete"); }).OnKill([&] { calls.push_back("kill"); });
        EndStartFrame();
        Step(3);
        const int writes = subject->writes;
        if (c.release) {
            subject.reset();
        } else {
            subject->alive = false;
        }
        Step();
        EXPECT_FALSE(tween->IsActive());
        EXPECT_FALSE(tween->IsComplete());
        EXPECT_EQ(calls, std::vector<std::string>{"kill"});
        // A freed target has no count left to check; one that is dead but still held must have had
        // no write since the third update.
        if (auto still = watch.lock()) {
            EXPECT_EQ(still->writes, writes);
        }
        tween->Kill(true);  // nothing more happens
        EXPECT_EQ(calls.size(), 1u);
    }
}

TEST_F(TweenTest, ExceptionHandlerKeepsTheOtherTweensRunning) {
    std::vector<std::string> errors;
    manager->SetExceptionHandler([&](std::exception_ptr error) {
        // An exception_ptr cannot be read directly, so it is thrown again to get at the message.
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            errors.emplace_back(e.what());
        }
    });
    auto other = std::make_shared<FakeTarget>();
    Move(target, {10, 0, 0}, 0.1f)->OnComplete([] { throw std::runtime_error("complete failed"); });
    auto next = Move(other, {10, 0, 0}, 0.1f);
    EndStartFrame();
    // Both tweens end in the third update, so the throw from the first must not cost the second
    // its final step.
    Step(3);
    EXPECT_EQ(errors, std::vector<std::string>{"complete failed"});
    EXPECT_TRUE(next->IsComplete());
    EXPECT_EQ(other->position.x, 10.0f);
}

TEST_F(TweenTest, WithoutHandlerTheExceptionLeavesUpdate) {
    Move(target, {10, 0, 0}, 0.1f)->OnUpdate([] { throw std::runtime_error("boom"); });
    EndStartFrame();
    EXPECT_THROW(Step(), std::runtime_error);
    // The start frame and the step that threw make 2: a frame counts even when an exception leaves
    // its update.
    EXPECT_EQ(manager->FrameCount(), 2);
}

TEST_F(TweenTest, ShortestRotationAndFullTurnsTakeTheirOwnWay) {
    auto spinner = std::make_shared<FakeTarget>();
    LocalRotate(target, {0, 0, -90}, 1.0f)->SetEase(Ease::Linear);
    // 360 degrees in 4 s is 90 a second, the same speed as the short turn above, so both stand at
    // -90 after 30 updates.
    LocalRotate(spinner, {0, 0, -360}, 4.0f, RotateMode::FullTurns)->SetEase(Ease::Linear);
    EndStartFrame();
    Step(15);
    EXPECT_NEAR(ZDegrees(target->localRotation), -45.0f, 1e-2f);
    Step(15);
    EXPECT_NEAR(ZDegrees(target->localRotation), -90.0f, 1e-2f);
    // A quarter of the full turn: the short way to -360 would not have moved at all.
    EXPECT_NEAR(ZDegrees(spinner->localRotation), -90.0f, 1e-2f);
}

TEST_F(TweenTest, RotationToEulerAnglesEndsAtTheEngineRotationForThemInBothModes) {
    // Turns about all three axes: any other order of applying them ends elsewhere.
    const glm::vec3 end(30, 45, 60);
    for (RotateMode mode : {RotateMode::Shortest, RotateMode::FullTurns}) {
        SCOPED_TRACE(mode == RotateMode::Shortest ? "shortest" : "full turns");
        auto turned = std::make_shared<FakeTarget>();
        Rotate(turned, end, 0.1f, mode);
        LocalRotate(turned, end, 0.1f, mode);
        EndStartFrame();
        Step(3);
        EXPECT_TRUE(SameRotation(turned->rotation, Engine::Math::Euler(end)));
        EXPECT_TRUE(SameRotation(turned->localRotation, Engine::Math::Euler(end)));
    }
}

TEST_F(TweenTest, PunchSwingsAndEndsWhereItStarted) {
    PunchScale(target, {0.05f, 0.05f, 0.05f}, 0.5f, 10, 1.0f);
    EndStartFrame();
    float largest = 0;
    // The punch lasts 15 updates. The first 14 are watched for a swing of more than a fifth of its
    // 0.05, and the last must land on the start scale exactly.
    for (int i = 0; i < 14; ++i) {
        Step();
        largest = std::max(largest, std::abs(target->scale.x - 1.0f));
    }
    EXPECT_GT(largest, 0.01f);
    Step();
    EXPECT_EQ(target->scale, glm::vec3(1.0f));
}

TEST_F(TweenTest, ColourFadeChangesTheAlphaAlone) {
    target->color = {0.2f, 0.4f, 0.6f, 1.0f};
    Fade(std::shared_ptr<IColorTarget>(target), 0.0f, 0.2f);
    EndStartFrame();
    Step(6);
    EXPECT_EQ(target->color, glm::vec4(0.2f, 0.4f, 0.6f, 0.0f));
}

TEST_F(TweenTest, ValueTweenTiedToATargetEndsWithIt) {
    float value = 0;
    // A value tween has only a getter and a setter, so no object is tied to it until SetTarget
    // names one; after that, Kill by target finds it.
    auto tween = To<float>([&] { return value; }, [&](const float& v) { value = v; }, 1.0f, 1.0f);
    tween->SetTarget(target);
    EndStartFrame();
    Step(3);
    EXPECT_GT(value, 0.0f);
    EXPECT_EQ(Kill(target.get()), 1);
}
