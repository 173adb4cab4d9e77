#pragma once

#include <memory>
#include <vector>

#include "engine/di/Contracts.h"
#include "engine/di/Lifecycle.h"
#include "engine/rx/Disposable.h"
#include "shell/audio/IQarAudio.h"
#include "shell/audio/UiSoundAttribute.h"

namespace Shell {

// Gives the marked UI elements of every bound sound playable their click sound at start-up. A
// marked field that holds no selectable element fails the start-up with std::invalid_argument
// "Ui sound attribute can be applied only to UI.Button, UI.Toggle, sound playable: <type>";
// the playables after it get no click sounds.
class QarAudioUiPlayables : public Engine::Di::IInitializable {
public:
    using Contracts = Engine::Di::Contracts<Engine::Di::IInitializable>;
    using Inject = Engine::Di::Inject<std::vector<std::shared_ptr<IQarUiSoundPlayable>>, std::shared_ptr<IQarAudio>>;

    QarAudioUiPlayables(std::vector<std::shared_ptr<IQarUiSoundPlayable>> soundPlayables,
                        std::shared_ptr<IQarAudio> qarAudio)
        : _soundPlayables(std::move(soundPlayables)), _qarAudio(std::move(qarAudio)) {}

    void Initialize() override;

private:
    std::vector<std::shared_ptr<IQarUiSoundPlayable>> _soundPlayables;
    std::shared_ptr<IQarAudio> _qarAudio;
    // The elements end their subscriptions when destroyed; these are only kept alive here.
    std::vector<Engine::Rx::DisposablePtr> _subscriptions;
};

}  // namespace Shell
