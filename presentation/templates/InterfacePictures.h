#pragma once

// The pictures the windows and the splash draw: the game's logo and the icons of the menu's
// buttons. The picture generator writes each under its name with ".png"; the sizes are in pixels.
namespace Ecs::Views::InterfacePictures {

// A fanned pair of cards over the game's title, on a clear background.
inline constexpr const char* Logo = "Interface/Logo";
inline constexpr int LogoWidth = 768;
inline constexpr int LogoHeight = 480;

// Square icons in the menu's dark ink on a clear background.
inline constexpr const char* ThemesIcon = "Interface/Icons/Themes";
inline constexpr const char* SettingsIcon = "Interface/Icons/Settings";
inline constexpr const char* NewGameIcon = "Interface/Icons/NewGame";
inline constexpr const char* HintIcon = "Interface/Icons/Hint";
inline constexpr const char* UndoIcon = "Interface/Icons/Undo";
inline constexpr const char* WandIcon = "Interface/Icons/Wand";
inline constexpr const char* ShuffleIcon = "Interface/Icons/Shuffle";
inline constexpr int IconSize = 128;

}  // namespace Ecs::Views::InterfacePictures
