#pragma once

#include <array>

#include <glm/vec3.hpp>

#include "engine/core/ObjectTemplates.h"

namespace Ecs::Views {

// The object templates of the table, built in code under the names the template table lists:
// "Card", "Deck", "Foundation", "Stack", "Table" (landscape), "Table_Vert" (portrait), "Camera",
// "Camera_Vert", and the card set's deal-cards and break animators.
//
// Shapes. A card is a quad 1 wide and CardHeight long (the pictures' proportions) lying flat, long
// side along the screen's up; its face is material 0, drawn on the side the quad's local +z points
// to, which faces down while the card is unturned and up at the card's 180 degree turn about z.
// The views scale the objects to the screen's shape (cards 0.9 or 1.1, the deck 0.8 or 1.0, the
// places 0.375 or 0.45), so the deck and place shapes are sized for the same card at those scales.
// Colliders sit on the root objects that carry the views; the table's lies under everything and
// covers the whole screen in both orientations and hand modes.
//
// Layout. The camera looks straight down, centred on the mirror plane of the left-hand mode (x = 0
// in landscape, z = 0 in portrait). In landscape the screen's right is +x and its up +z; in
// portrait (camera turned 270 degrees about y) the right is +z and the up -x.
// Portrait: the top row holds the four foundations on the left, the upper deck's slots and the
// deck on the right; the seven stacks lie under it and fan down the screen.
// Landscape: the screen is short, so the seven stacks take its whole height under the top panel,
// and the foundations (a column on the left) and the deck with the upper deck under it (a column on
// the right) stand beside them. The cards are as large as the height allows for a stack fanned to
// the most cards a game can lay on it.
struct TableLayout {
  static constexpr float CardHeight = 356.0F / 256.0F;
  static constexpr int Stacks = 7;
  static constexpr int Foundations = 4;
  static constexpr int UpperDeckSlots = 4;

  // Orthographic half heights of the two cameras.
  static constexpr float LandscapeCameraSize = 7.0F;
  static constexpr float PortraitCameraSize = 9.5F;

  // Across the screen: the distance between two stacks.
  static constexpr float LandscapeColumn = 1.75F;
  static constexpr float PortraitColumn = 1.2F;
  // Portrait, down the screen from the camera's centre: the top row and the first card of each stack.
  static constexpr float TopRow = -7.3F;
  static constexpr float StackRow = -5.5F;
  // Landscape, down the screen from the table's centre (the camera sits one unit up the screen
  // from it): the first card of every column, just under the top panel.
  static constexpr float LandscapeTopRow = -5.95F;
  // Landscape: from the outer stacks to the side columns, and between two cards of a side column.
  static constexpr float LandscapeSideGap = 2.5F;
  static constexpr float LandscapeSideRow = 1.75F;
  // The three newest upper-deck cards fan by this much each: towards the deck in portrait, down
  // the screen in landscape.
  static constexpr float UpperDeckFan = 0.35F;
  static constexpr float LandscapeUpperDeckFan = 0.45F;

  // A point given as (across, down) from the table's centre.
  struct Spot {
    float across;
    float down;
  };
  // Each slot lies this much above the one before it, so a newer card is drawn (and touched) over
  // the older one it covers, whatever order the card objects were made in.
  static constexpr float UpperDeckRise = 0.02F;

  // A place given as (across, down) from the camera's centre, in world space for the orientation.
  [[nodiscard]] static glm::vec3 Place(bool landscape, float across, float down) {
    return landscape ? glm::vec3(across, 0.0F, -down) : glm::vec3(down, 0.0F, across);
  }
  [[nodiscard]] static glm::vec3 Place(bool landscape, Spot spot) { return Place(landscape, spot.across, spot.down); }
  [[nodiscard]] static float Column(bool landscape, int column) {
    return (static_cast<float>(column) - 3.0F) * (landscape ? LandscapeColumn : PortraitColumn);
  }

  [[nodiscard]] static Spot StackSpot(bool landscape, int stack) {
    return {Column(landscape, stack), landscape ? LandscapeTopRow : StackRow};
  }
  [[nodiscard]] static Spot FoundationSpot(bool landscape, int foundation) {
    if (!landscape) return {Column(false, foundation), TopRow};
    return {-SideColumn(), LandscapeTopRow + LandscapeSideRow * static_cast<float>(foundation)};
  }
  // Slot 0 holds the older cards under slot 1; slots 1 to 3 fan the three newest.
  [[nodiscard]] static Spot UpperDeckSpot(bool landscape, int slot) {
    const float fan = static_cast<float>(slot < 2 ? 0 : slot - 1);
    if (!landscape) return {Column(false, 4) + fan * UpperDeckFan, TopRow};
    return {SideColumn(), LandscapeTopRow + LandscapeSideRow + fan * LandscapeUpperDeckFan};
  }
  [[nodiscard]] static Spot DeckSpot(bool landscape) {
    return landscape ? Spot{SideColumn(), LandscapeTopRow} : Spot{Column(false, 6), TopRow};
  }

 private:
  [[nodiscard]] static float SideColumn() { return Column(true, Stacks - 1) + LandscapeSideGap; }
};

// Registers every template above.
void RegisterTableTemplates(Engine::Core::ObjectTemplates& templates);

}  // namespace Ecs::Views
