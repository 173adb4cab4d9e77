/*
 * Subscribes each marked UI element's clicks to its own sound clip.
 */
#include "shell/audio/QarAudioUiPlayables.h"

#include <stdexcept>

namespace Shell {

void QarAudioUiPlayables::Initialize() {
    for (const auto& playable : _soundPlayables) {
        for (const UiSoundField& field : playable->UiSoundFields()) {
            if (!field.subscribeClicks)
                throw std::invalid_argument("Ui sound attribute can be applied only to UI.Button, UI.Toggle, sound playable: " +
                                            playable->TypeName());
            // The handler holds the audio weakly, so a subscription that outlives it neither keeps
            // it alive nor calls a dead object; such a click is silent.
            std::weak_ptr<IQarAudio> audio = _qarAudio;
            _subscriptions.push_back(field.subscribeClicks([audio, clip = field.Attribute.Clip] {
                if (auto player = audio.lock()) player->PlayUi(clip);
            }));
        }
    }
}

}  // namespace Shell
