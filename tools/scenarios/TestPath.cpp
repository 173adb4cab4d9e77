/*
 * Looks up the text widget on its own object once, at start, and writes the engine's persistent
 * data path into it as a string.
 */
#include "tools/scenarios/TestPath.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace Tests::Playable {

void TestPath::Start() {
    auto* text = sceneObject().GetComponent<Engine::Ui::Text>();
    if (!text) {
        Engine::Core::Log::Error("[TestPath] No text widget on " + sceneObject().name());
        return;
    }
    text->text(engine().application().persistentDataPath().string());
}

}  // namespace Tests::Playable
