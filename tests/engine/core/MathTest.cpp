/*
 * Pins down the vector and quaternion conventions that other code relies on: rotation direction,
 * the cut-off for normalizing, text forms and the JSON layout. Most tests run small tables of
 * cases, with SCOPED_TRACE naming the failing row. Results that went through trigonometry or a
 * square root are compared within a tolerance, while text and the JSON round trip must match
 * exactly.
 */
#include "engine/core/Math.h"
#include "engine/core/VectorJson.h"

#include <gtest/gtest.h>

using namespace Engine::Core;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST(Math, PositiveRotationsFollowTheLeftHandedFrame) {
    struct Case {
        Vector3 euler, input, expected;
    };
    const Case cases[] = {
        {{0, 90, 0}, Vectors::Forward, Vectors::Right},
        {{90, 0, 0}, Vectors::Up, Vectors::Forward},
        {{0, 0, 90}, Vectors::Right, Vectors::Up},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.euler));
        ExpectNear(Euler(c.euler) * c.input, c.expected);
    }
}

TEST(Math, NormalizedOfATinyVectorIsZero) {
    struct Case {
        Vector3 v, expected;
    };
    // A length of 1e-6 gives zero instead of (1, 0, 0), so callers get no unit vector out of
    // rounding noise. (3, 0, 4) has length 5, hence (0.6, 0, 0.8).
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}}, {{1e-6f, 0, 0}, {0, 0, 0}}, {{3, 0, 4}, {0.6f, 0, 0.8f}}, {{0, -2, 0}, {0, -1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.v));
        ExpectNear(normalized(c.v), c.expected, 1e-6f);
    }
    EXPECT_FLOAT_EQ(magnitude(Vector3(3, 0, 4)), 5.0f);
    EXPECT_FLOAT_EQ(sqrMagnitude(Vector3(3, 0, 4)), 25.0f);
}

TEST(Math, DefaultTextForms) {
    EXPECT_EQ(ToString(Vector3(1, 2.5f, -3)), "(1.00, 2.50, -3.00)");
    // 0.125 lies exactly between 0.12 and 0.13, and the tie goes to the even digit.
    EXPECT_EQ(ToString(Vector2(0.125f, 4)), "(0.12, 4.00)");
    // The constructor takes w first, but the text puts it last.
    EXPECT_EQ(ToString(Quaternion(1, 0, 0, 0)), "(0.00000, 0.00000, 0.00000, 1.00000)");
}

TEST(VectorJson, NestingStopsAtAVectorAlreadyBeingWritten) {
    const auto written = VectorJson(Vector3(3, 0, 4));
    const std::string expected =
        R"({"x":3.0,"y":0.0,"z":4.0,"normalized":{"x":0.6,"y":0.0,"z":0.8,"magnitude":1.0,"sqrMagnitude":1.0},)"
        R"("magnitude":5.0,"sqrMagnitude":25.0})";
    EXPECT_EQ(written.dump(), expected);
    // Unit and zero vectors are their own normalized value: no nesting at all.
    EXPECT_FALSE(VectorJson(Vectors::Up).contains("normalized"));
    EXPECT_FALSE(VectorJson(Vectors::Zero).contains("normalized"));
}

TEST(VectorJson, ReaderTakesXYZAndIgnoresDerivedValues) {
    const Vector3 original(-1.5f, 2.25f, 10.0f);
    // These three numbers are exact in binary, so the trip through text can be compared without a
    // tolerance.
    EXPECT_EQ(VectorFromJson(nlohmann::json::parse(VectorJson(original).dump())), original);
}
