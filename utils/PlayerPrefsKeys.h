#pragma once

#include <string>

namespace Utils {

// The well-known switches. Only their key texts are stored, never the numbers.
enum class PlayerPrefsKeys { MusicOn = 0, SoundFxOn = 1, VibrationOn = 2 };

namespace PlayerPrefsKeysExtension {
// The member's name in lower case: "musicon", "soundfxon", "vibrationon".
[[nodiscard]] std::string Value(PlayerPrefsKeys key);
}  // namespace PlayerPrefsKeysExtension

}  // namespace Utils
