#pragma once

#include <string>

namespace Shell {

// Music, effects and interface sounds. Main thread only.
class IQarAudio {
public:
    virtual ~IQarAudio() = default;

    // When music is on: puts track num of the track list on the music source and starts it.
    // A number outside the list throws std::out_of_range.
    virtual void PlayMusic(int num) = 0;
    virtual void StopMusic() = 0;
    // Pause and resume the global listener (every source but the effects source).
    virtual void PauseMusic() = 0;
    virtual void UnpauseMusic() = 0;
    // When effects are on: plays "Sound/Fx/" + clip once on the effects source. A clip that does
    // not exist throws std::invalid_argument
    // "Ui clip with name " + clip + " in path Sound/Fx does not exist".
    virtual void PlayFx(const std::string& clip) = 0;
    // The same for "Sound/Ui/" + clip; the effects switch governs it too.
    virtual void PlayUi(const std::string& clip) = 0;
    // 0 to 1.
    virtual void SetMusicVolume(float val) = 0;
    virtual void SetFxAndUiVolume(float val) = 0;
};

}  // namespace Shell
