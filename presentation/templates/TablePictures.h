#pragma once

// The pictures the table's templates draw besides the card faces, backs and table foregrounds
// (those are listed in the card set's and the foregrounds' data files). The picture generator
// writes each under its name with ".png"; the sizes are in pixels.
namespace Ecs::Views::TablePictures {

inline constexpr const char* Glow = "Cards/Glow";
inline constexpr int GlowWidth = 320;
inline constexpr int GlowHeight = 416;

inline constexpr const char* StackOutline = "Table/StackOutline";
inline constexpr const char* FoundationOutline = "Table/FoundationOutline";
inline constexpr const char* DeckOutline = "Table/DeckOutline";
inline constexpr int OutlineWidth = 256;
inline constexpr int OutlineHeight = 356;

}  // namespace Ecs::Views::TablePictures
