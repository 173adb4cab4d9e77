/*
 * Gives each switch its fixed key text; changing a text would orphan values saved under the old
 * one.
 */
#include "utils/PlayerPrefsKeys.h"

#include <stdexcept>

namespace Utils::PlayerPrefsKeysExtension {

std::string Value(PlayerPrefsKeys key) {
    switch (key) {
        case PlayerPrefsKeys::MusicOn: return "musicon";
        case PlayerPrefsKeys::SoundFxOn: return "soundfxon";
        case PlayerPrefsKeys::VibrationOn: return "vibrationon";
    }
    // Reached only by a number cast to the enum.
    throw std::out_of_range("PlayerPrefsKeys has no member " + std::to_string(static_cast<int>(key)));
}

}  // namespace Utils::PlayerPrefsKeysExtension
