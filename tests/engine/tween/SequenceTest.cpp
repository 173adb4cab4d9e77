/*
 * Runs sequences at 30 updates a second and checks when their parts begin, finish or are cut
 * short. Callbacks made by Record carry the number of the update they ran in, so one list shows
 * both order and timing. Each test builds its sequence, ends the start frame, which is not
 * counted, and then goes on with Advance; calling Step directly would leave the numbers behind.
 */
#include "engine/tween/Sequence.h"

#include "TweenFixture.h"
#include "engine/tween/Tweens.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine::Tween;
using TweenTesting::FakeTarget;
using TweenTesting::TweenFixture;

namespace {

// Records "what@update" for the callbacks of a sequence's timeline.
class SequenceTest : public TweenFixture {
protected:
    std::vector<std::string> calls;
    int updates = 0;

    void Advance(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the step, so a callback run by the first update already reads 1.
            ++updates;
            Step();
        }
    }
    auto Record(std::string what) {
        return [this, what = std::move(what)] { calls.push_back(what + "@" + std::to_string(updates)); };
    }
    using Strings = std::vector<std::string>;
};

}  // namespace

TEST_F(SequenceTest, AppendJoinIntervalAndCallbackLayOutOneTimeline) {
    auto sequence = Sequence::Create();
    auto move = Move(target, {10, 0, 0}, 0.5f);
    move->OnComplete(Record("move"));
    auto fade = Fade(std::shared_ptr<IAlphaTarget>(target), 0.0f, 0.3f);
    fade->OnComplete(Record("fade"));
    auto scale = Scale(target, 2.0f, 0.3f);
    scale->OnComplete(Record("scale"));
    // The move fills 0 to 0.5 s with the fade beside it, the gap lasts until 0.7 s, where the
    // callback fires and the scale begins, and the scale ends at 1.0 s. In updates that is 9, 15,
    // 21 and 30.
    sequence->Append(move).Join(fade).AppendInterval(0.2f).AppendCallback(Record("callback")).Append(scale);
    sequence->OnComplete(Record("sequence"));
    EXPECT_FLOAT_EQ(sequence->Duration(), 1.0f);
    EXPECT_EQ(manager->ActiveCount(), 1u);  // the tweens inside left the manager
    EndStartFrame();
    Advance(30);
    EXPECT_EQ(calls, (Strings{"fade@9", "move@15", "callback@21", "scale@30", "sequence@30"}));
    EXPECT_EQ(target->position, glm::vec3(10, 0, 0));
    EXPECT_EQ(target->alpha, 0.0f);
    EXPECT_EQ(target->scale, glm::vec3(2.0f));
}

TEST_F(SequenceTest, InfiniteLoopRestartsFromItsFirstStep) {
    // The glow pulse: up to the lit colour and back, over and over.
    target->color = {1, 1, 1, 0.2f};
    auto sequence = Sequence::Create();
    // One run lasts 1.8 s, or 54 updates, with the peak after 27.
    sequence->Append(Color(target, {1, 1, 1, 1}, 0.9f)).Append(Color(target, {1, 1, 1, 0.2f}, 0.9f)).SetLoops(-1);
    EndStartFrame();
    Advance(27);
    EXPECT_NEAR(target->color.a, 1.0f, 1e-4f);
    Advance(27);
    EXPECT_NEAR(target->color.a, 0.2f, 1e-4f);
    Advance(27 * 21);  // ten more runs and a half
    EXPECT_NEAR(target->color.a, 1.0f, 1e-4f);
    EXPECT_TRUE(sequence->IsActive());
    Advance(5);
    const float reached = target->color.a;
    // A plain kill leaves the colour where it stood, so it may neither jump to an end value nor
    // move on in the ten updates after.
    sequence->Kill();
    Advance(10);
    EXPECT_FLOAT_EQ(target->color.a, reached);
}

// The inner tween would begin only at 1.0 s, yet at update 3 it is already found by its target.
// Its end takes the sequence along, and the two count as one.
TEST_F(SequenceTest, KillByTargetEndsSequencesHoldingATweenOnIt) {
    auto other = std::make_shared<FakeTarget>();
    auto sequence = Sequence::Create();
    auto inner = Move(target, {1, 0, 0}, 1.0f);
    inner->OnKill(Record("inner killed"));
    sequence->Append(Move(other, {1, 0, 0}, 1.0f)).Append(inner);
    EndStartFrame();
    Advance(3);
    EXPECT_EQ(Kill(target.get()), 1);
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_EQ(calls, Strings{"inner killed@3"});
}

// Update 4 is the first to see the dead target. It must end the sequence without a completion and
// before writing to the target that still lives.
TEST_F(SequenceTest, DeadTargetInsideEndsTheWholeSequenceSilently) {
    auto other = std::make_shared<FakeTarget>();
    auto sequence = Sequence::Create();
    sequence->Append(Move(target, {1, 0, 0}, 0.5f)).Join(Move(other, {1, 0, 0}, 0.5f));
    sequence->OnComplete(Record("complete")).OnKill(Record("kill"));
    EndStartFrame();
    Advance(3);
    target->alive = false;
    const float otherX = other->position.x;
    Advance(3);
    EXPECT_EQ(calls, Strings{"kill@4"});
    EXPECT_EQ(other->position.x, otherX);
}

TEST_F(SequenceTest, InnerCompletionMayDestroyItsTargetAndStartTheNextShow) {
    // The hint ghost: the move destroys the ghost when done, and the sequence's completion
    // starts the next show, whose first advance is in the next frame.
    auto sequence = Sequence::Create();
    auto ghost = std::make_shared<FakeTarget>();
    auto move = Move(ghost, {0, 0, 2}, 0.5f);
    // The target goes away while the sequence is still inside the update that finished the move,
    // so nothing may touch the ghost after this callback.
    move->OnComplete([&] { ghost.reset(); });
    sequence->Append(move);
    TweenPtr next;
    auto nextGhost = std::make_shared<FakeTarget>();
    sequence->OnComplete([&] {
        calls.push_back("complete@" + std::to_string(updates));
        next = Move(nextGhost, {5, 0, 0}, 0.5f);
    });
    EndStartFrame();
    Advance(15);
    EXPECT_EQ(calls, Strings{"complete@15"});
    EXPECT_EQ(ghost, nullptr);
    EXPECT_EQ(nextGhost->writes, 0);
    Advance(1);
    EXPECT_EQ(nextGhost->writes, 1);
}

// Completing at update 3 skips the waiting, not the work: the callback due at 1.0 s and the scale
// that has not begun still take effect before the completion.
TEST_F(SequenceTest, KillWithCompleteRunsTheRestOfTheTimeline) {
    auto sequence = Sequence::Create();
    sequence->Append(Move(target, {1, 0, 0}, 1.0f)).AppendCallback(Record("callback")).Append(Scale(target, 3.0f, 1.0f));
    sequence->OnComplete(Record("complete"));
    EndStartFrame();
    Advance(3);
    sequence->Kill(true);
    EXPECT_EQ(calls, (Strings{"callback@3", "complete@3"}));
    EXPECT_EQ(target->position, glm::vec3(1, 0, 0));
    EXPECT_EQ(target->scale, glm::vec3(3.0f));
}

// A part must have an end, belong to one sequence only and not be null, and nothing can be
// appended once the sequence has been advanced.
TEST_F(SequenceTest, RefusesWhatCannotBeLaidOut) {
    auto sequence = Sequence::Create();
    auto forever = Move(target, {1, 0, 0}, 1.0f);
    forever->SetLoops(-1);
    EXPECT_THROW(sequence->Append(forever), std::logic_error);
    auto shared = Move(target, {1, 0, 0}, 1.0f);
    sequence->Append(shared);
    EXPECT_THROW(Sequence::Create()->Append(shared), std::logic_error);
    EXPECT_THROW(sequence->Append(nullptr), std::invalid_argument);
    EndStartFrame();
    Advance(1);
    EXPECT_THROW(sequence->Append(Move(target, {1, 0, 0}, 1.0f)), std::logic_error);
}
