/*
 * Builds the scene object that carries both audio sources and keeps it across scene loads.
 */
#include "shell/audio/QarAudioSources.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace Shell {

void QarAudioSources::RegisterTemplate(Engine::Core::ObjectTemplates& templates) {
    templates.Register(std::string(TemplateName), [](Engine::Core::SceneObject& root) {
        auto& music = root.AddComponent<Engine::Core::AudioSource>();
        music.loop(true);
        auto& uiAndFx = root.AddComponent<Engine::Core::AudioSource>();
        // Both sources must exist before this step, because the component keeps pointers to them.
        root.AddComponent<QarAudioSources>(music, uiAndFx);
    });
}

void QarAudioSources::Awake() { engine().DontDestroyOnLoad(sceneObject()); }

}  // namespace Shell
