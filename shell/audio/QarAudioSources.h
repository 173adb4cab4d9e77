#pragma once

#include <string_view>

#include "engine/core/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectTemplates.h"
#include "shell/audio/IQarAudioSources.h"

namespace Shell {

// The game's two audio sources on one scene object that survives scene loads, so music goes on
// across the splash and game scenes. Made from the "QarAudioSources" template.
class QarAudioSources final : public Engine::Core::Behaviour, public IQarAudioSources {
public:
    static constexpr std::string_view TemplateName = "QarAudioSources";

    QarAudioSources(Engine::Core::AudioSource& musicAudioSource, Engine::Core::AudioSource& uiAndFxAudioSource)
        : musicAudioSource(&musicAudioSource), uiAndFxAudioSource(&uiAndFxAudioSource) {}

    // The template: one object with a looping music source, a source for one-shots and this
    // component, which names them.
    static void RegisterTemplate(Engine::Core::ObjectTemplates& templates);

    [[nodiscard]] Engine::Core::AudioSource& MusicAudioSource() const override { return *musicAudioSource; }
    [[nodiscard]] Engine::Core::AudioSource& UiAndFxAudioSource() const override { return *uiAndFxAudioSource; }

    void Awake() override;
    // A copy would point at the original's sources; the template makes each one whole.
    [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override { return nullptr; }

private:
    Engine::Core::AudioSource* musicAudioSource;
    Engine::Core::AudioSource* uiAndFxAudioSource;
};

}  // namespace Shell
