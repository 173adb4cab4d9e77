/*
 * Checks that three angles in degrees turn into the right rotation and can be read back from it.
 * Rotations are compared as quaternions regardless of sign, because different angles may describe
 * the same rotation; angles are compared within a tolerance.
 */
#include "engine/math/EulerAngles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using Engine::Math::Euler;
using Engine::Math::EulerAngles;

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// q and -q are the same rotation.
bool SameRotation(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 1.0f - 1e-6f; }

std::string Text(const glm::vec3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

glm::quat AngleAxis(float degrees, const glm::vec3& axis) { return glm::angleAxis(glm::radians(degrees), axis); }

const glm::vec3 Right(1, 0, 0);
const glm::vec3 Up(0, 1, 0);
const glm::vec3 Forward(0, 0, 1);

}  // namespace

TEST(Math, EulerAppliesZThenXThenY) {
    // A quaternion product acts from right to left on a vector, so the Z factor stands last to be
    // applied first.
    const glm::quat composed = AngleAxis(30, Up) * AngleAxis(20, Right) * AngleAxis(10, Forward);
    EXPECT_TRUE(SameRotation(Euler(20, 30, 10), composed));
    // Z first: the roll of +x to +y is then tilted by X (no change to +y's x) and turned by Y.
    ExpectNear(Euler(0, 90, 90) * Right, Up);
}

TEST(Math, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        glm::vec3 given, readBack;
    };
    // Read-back angles are brought into one turn: -10 returns as 350 and 360 as 0.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},          {{10, 20, 30}, {10, 20, 30}},   {{-10, 0, 0}, {350, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},      {{45, 180, 270}, {45, 180, 270}}, {{0, 360, 0}, {0, 0, 0}},
        {{80, 200, 10}, {80, 200, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.given));
        const glm::vec3 angles = EulerAngles(Euler(c.given));
        // These are degrees of up to 360 that went through float trigonometry, hence a wider
        // tolerance than for unit vectors.
        ExpectNear(angles, c.readBack, 2e-3f);
        EXPECT_TRUE(SameRotation(Euler(angles), Euler(c.given)));
    }
}

TEST(Math, EulerAnglesAtAStraightTiltPutTheTurnIntoY) {
    // With X at 90 the Y and Z turns share one axis and only Y minus Z matters: (90, 40, 10) is
    // the same rotation as (90, 30, 0). The reading settles this by giving Z as 0.
    const glm::vec3 angles = EulerAngles(Euler(90, 30, 0));
    EXPECT_NEAR(angles.z, 0.0f, 1e-3f);
    EXPECT_TRUE(SameRotation(Euler(angles), Euler(90, 30, 0)));
}
