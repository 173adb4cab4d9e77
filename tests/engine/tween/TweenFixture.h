#pragma once

#include "engine/tween/ITweenTarget.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace TweenTesting {

constexpr float FrameTime = 1.0f / 30.0f;

// A scene object stand-in: every property a tween can reach, a liveness switch and a
// count of writes, so a test sees whether a dead target was touched.
struct FakeTarget final : Engine::Tween::ITransformTarget, Engine::Tween::IColorTarget, Engine::Tween::IAlphaTarget {
    bool alive = true;
    int writes = 0;
    glm::vec3 position{0.0f};
    glm::vec3 localPosition{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    glm::quat localRotation{1, 0, 0, 0};
    glm::vec3 scale{1.0f};
    glm::vec4 color{1.0f};
    float alpha = 1.0f;

    bool IsAlive() const noexcept override { return alive; }
    glm::vec3 Position() const override { return position; }
    void Position(const glm::vec3& v) override { ++writes, position = v; }
    glm::vec3 LocalPosition() const override { return localPosition; }
    void LocalPosition(const glm::vec3& v) override { ++writes, localPosition = v; }
    glm::quat Rotation() const override { return rotation; }
    void Rotation(const glm::quat& q) override { ++writes, rotation = q; }
    glm::quat LocalRotation() const override { return localRotation; }
    void LocalRotation(const glm::quat& q) override { ++writes, localRotation = q; }
    glm::vec3 LocalScale() const override { return scale; }
    void LocalScale(const glm::vec3& v) override { ++writes, scale = v; }
    glm::vec4 Color() const override { return color; }
    void Color(const glm::vec4& c) override { ++writes, color = c; }
    float Alpha() const override { return alpha; }
    void Alpha(float a) override { ++writes, alpha = a; }
};

// Installs a fresh default manager per test, stepped at 30 frames a second.
class TweenFixture : public ::testing::Test {
protected:
    std::shared_ptr<Engine::Tween::TweenManager> manager = std::make_shared<Engine::Tween::TweenManager>();
    std::shared_ptr<FakeTarget> target = std::make_shared<FakeTarget>();

    void SetUp() override { Engine::Tween::TweenManager::SetDefault(manager); }
    void TearDown() override { Engine::Tween::TweenManager::SetDefault(nullptr); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) manager->Update(FrameTime);
    }
    // The update of the frame in which the tweens were started: it does not advance them.
    void EndStartFrame() { Step(); }
};

}  // namespace TweenTesting
