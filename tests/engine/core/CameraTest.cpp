/*
 * Converts points between screen and world for a camera that looks straight down on the table. The
 * tests use round trips and known distances, with tolerances for float rounding.
 */
#include "engine/core/Camera.h"
#include "engine/core/SceneObject.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

using namespace Engine::Core;

namespace {

struct CameraTest : testing::Test {
    TestSupport::EngineHarness harness;
    // The camera hangs at height 30 and is turned 90 degrees about x, so its view runs along -y.
    // With an orthographic size of 12 on a 1080 by 1920 screen it sees 24 units in height and 13.5
    // in width.
    Camera& LookingDown(bool orthographic) {
        harness.engine().screen().SetSize(1080, 1920);
        SceneObject& o = harness.engine().CreateObject("Camera");
        o.transform().SetPositionAndRotation({1, 30, -2}, Euler(90, 0, 0));
        auto& camera = o.AddComponent<Camera>();
        camera.orthographic(orthographic);
        camera.orthographicSize(12);
        return camera;
    }
};

}  // namespace

TEST_F(CameraTest, ScreenPointToRayThenWorldToScreenGivesTheSamePixel) {
    for (bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera& camera = LookingDown(orthographic);
        for (const Vector3 pixel : {Vector3(0, 0, 0), Vector3(540, 960, 0), Vector3(1000, 123, 0)}) {
            const Ray ray = camera.ScreenPointToRay(pixel);
            // A point at any distance along the ray must project back to its pixel; 17 is just one
            // such distance.
            const Vector3 back = camera.WorldToScreenPoint(ray.GetPoint(17.0f));
            EXPECT_NEAR(back.x, pixel.x, 0.05f);
            EXPECT_NEAR(back.y, pixel.y, 0.05f);
        }
    }
}

TEST_F(CameraTest, OrthographicCameraLooksStraightDownSoALiftedCardStaysUnderTheFinger) {
    Camera& camera = LookingDown(true);
    const Vector3 onTable = camera.WorldToScreenPoint({3, 0, 4});
    const Vector3 lifted = camera.WorldToScreenPoint({3, 10, 4});
    EXPECT_NEAR(onTable.x, lifted.x, 1e-3f);
    EXPECT_NEAR(onTable.y, lifted.y, 1e-3f);
    // The z of a screen point is the distance from the camera: 30 to the table and 20 to the
    // lifted card.
    EXPECT_NEAR(onTable.z - lifted.z, 10.0f, 1e-3f);
    const Ray ray = camera.ScreenPointToRay({540, 960, 0});
    EXPECT_NEAR(ray.direction.y, -1.0f, 1e-5f);
}

TEST_F(CameraTest, ScreenOriginIsBottomLeftWithYUp) {
    Camera& camera = LookingDown(true);
    // Looking down with the camera's up along +z: the top of the screen is further along +z.
    const Vector3 bottomLeft = camera.ScreenToWorldPoint({0, 0, 30});
    // The z of 30 puts both corners on the table plane. Around the camera's x of 1 and z of -2
    // they lie at about (-5.75, -14) and (7.75, 10).
    const Vector3 topRight = camera.ScreenToWorldPoint({1080, 1920, 30});
    EXPECT_LT(bottomLeft.x, topRight.x);
    EXPECT_LT(bottomLeft.z, topRight.z);
    EXPECT_NEAR(topRight.z - bottomLeft.z, 24.0f, 1e-3f);  // twice the orthographic size
    EXPECT_NEAR(bottomLeft.y, 0.0f, 1e-3f);
}
