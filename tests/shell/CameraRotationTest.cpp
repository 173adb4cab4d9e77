/*
 * Feeds fixed mouse input to a camera for one or two frames and checks the rotation that
 * CameraRotation leaves on it, including its vertical limits.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "shell/CameraRotation.h"
#include "tests/support/EngineHarness.h"

namespace {

using ContainerUtil::CameraRotation;
using Engine::Core::Euler;

TEST(CameraRotation, TurnsByTheMouseWhileTheRightButtonIsHeld) {
    struct Case {
        const char* name;
        float sensitivity;
        bool rightHeld;
        float mouseX, mouseY;  // every frame
        int frames;
        float vertical, horizontal;
    };
    // Mouse y turns the camera the opposite way, and each frame adds to the last. Two frames of
    // -50 would give 100 and stop at 85, while two frames of 60 sideways give the full 120.
    const Case cases[] = {
        {"released: the start rotation is dropped", 1.0f, false, 3.0f, 2.0f, 2, 0.0f, 0.0f},
        {"held: down the y axis, along the x axis", 1.0f, true, 3.0f, 2.0f, 1, -2.0f, 3.0f},
        {"scaled by the sensitivity", 2.0f, true, 3.0f, 2.0f, 1, -4.0f, 6.0f},
        {"vertical kept under the maximum", 1.0f, true, 0.0f, -50.0f, 2, 85.0f, 0.0f},
        {"vertical kept over the minimum", 1.0f, true, 0.0f, 50.0f, 2, -85.0f, 0.0f},
        {"horizontal not limited", 1.0f, true, 60.0f, 0.0f, 2, 0.0f, 120.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::EngineHarness harness;
        auto& camera = harness.engine().CreateObject("Camera");
        // A start rotation other than zero shows that the component counts from its own zero
        // angles and not from the camera's.
        camera.transform().rotation(Euler(30.0f, 40.0f, 0.0f));
        camera.AddComponent<CameraRotation>(c.sensitivity);
        auto& input = harness.engine().input();
        input.SetMouseButton(1, c.rightHeld);
        input.SetAxis("Mouse X", c.mouseX);
        input.SetAxis("Mouse Y", c.mouseY);
        harness.StepFrames(c.frames);
        // Rotations are compared because Euler angles are ambiguous: -2 and 358 degrees are the
        // same turn.
        EXPECT_TRUE(Engine::Core::Approximately(camera.transform().rotation(), Euler(c.vertical, c.horizontal, 0.0f)))
            << Engine::Core::ToString(camera.transform().eulerAngles());
    }
}

}  // namespace
