/*
 * Times one update of a tween manager holding a thousand running tweens, first plain moves, then
 * sequences of a move and a rotation. Each benchmark installs its own manager as the default
 * before it creates tweens, because the calls that create them name no manager, and clears the
 * default at the end. The targets only store values, so hardly anything but tween work is
 * measured.
 */
#include "engine/tween/TweenManager.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace Engine::Tween;

namespace {

// A target that only stores what it is given.
struct PlainTarget final : ITransformTarget {
    // World and local values are separate fields, and setting one leaves the other alone.
    glm::vec3 position{0.0f}, localPosition{0.0f}, scale{1.0f};
    // glm takes w first, so {1, 0, 0, 0} is no rotation.
    glm::quat rotation{1, 0, 0, 0}, localRotation{1, 0, 0, 0};
    bool IsAlive() const noexcept override { return true; }
    glm::vec3 Position() const override { return position; }
    void Position(const glm::vec3& v) override { position = v; }
    glm::vec3 LocalPosition() const override { return localPosition; }
    void LocalPosition(const glm::vec3& v) override { localPosition = v; }
    glm::quat Rotation() const override { return rotation; }
    void Rotation(const glm::quat& q) override { rotation = q; }
    glm::quat LocalRotation() const override { return localRotation; }
    void LocalRotation(const glm::quat& q) override { localRotation = q; }
    glm::vec3 LocalScale() const override { return scale; }
    void LocalScale(const glm::vec3& v) override { scale = v; }
};

}  // namespace

// One manager update with 1,000 running moves (endless, so the count stays put).
static void BM_UpdateWithActiveMoves(benchmark::State& state) {
    auto manager = std::make_shared<TweenManager>();
    TweenManager::SetDefault(manager);
    std::vector<std::shared_ptr<PlainTarget>> targets;
    for (int i = 0; i < state.range(0); ++i) {
        targets.push_back(std::make_shared<PlainTarget>());
        Move(targets.back(), {10, 0, 0}, 0.5f)->SetLoops(-1);
    }
    // At a thirtieth of a second per update a 0.5 s move ends after about 15 updates, so
    // restarting loops is part of the measured cost.
    for (auto _ : state) manager->Update(1.0f / 30.0f);
    benchmark::DoNotOptimize(targets.front()->position);
    TweenManager::SetDefault(nullptr);
}
BENCHMARK(BM_UpdateWithActiveMoves)->Arg(1000);

// The same number of tweens, each a sequence of a move joined by a rotation, looping.
static void BM_UpdateWithActiveSequences(benchmark::State& state) {
    auto manager = std::make_shared<TweenManager>();
    TweenManager::SetDefault(manager);
    std::vector<std::shared_ptr<PlainTarget>> targets;
    for (int i = 0; i < state.range(0); ++i) {
        targets.push_back(std::make_shared<PlainTarget>());
        // Join starts the rotation together with the move, so a round lasts 0.5 s, not 1 s. The
        // looping is set on the sequence, not on its parts.
        Sequence::Create()
            ->Append(Move(targets.back(), {10, 0, 0}, 0.5f))
            .Join(LocalRotate(targets.back(), {0, 0, 180}, 0.5f))
            .SetLoops(-1);
    }
    for (auto _ : state) manager->Update(1.0f / 30.0f);
    benchmark::DoNotOptimize(targets.front()->position);
    TweenManager::SetDefault(nullptr);
}
BENCHMARK(BM_UpdateWithActiveSequences)->Arg(1000);
