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
// portrait (camera turned 270 degrees about y) the right is +z and the up -x. The top row holds
// the four foundations on the left, the upper deck's slots and the deck on the right; the seven
// stacks lie under it and fan down the screen.
struct TableLayout {
  static constexpr float CardHeight = 356.0F / 256.0F;
  static constexpr int Stacks = 7;
  static constexpr int Foundations = 4;
  static constexpr int UpperDeckSlots = 4;

  // Orthographic half heights of the two cameras.
  static constexpr float LandscapeCameraSize = 8.0F;
  static constexpr float PortraitCameraSize = 9.5F;

  // Across the screen: the distance between two columns.
  static constexpr float LandscapeColumn = 1.8F;
  static constexpr float PortraitColumn = 1.2F;
  // Down the screen from the camera's centre: the top row and the first card of each stack.
  static constexpr float TopRow = -7.3F;
  static constexpr float StackRow = -5.5F;
  // The three newest upper-deck cards fan towards the deck by this much each.
  static constexpr float UpperDeckFan = 0.35F;
  // Each slot lies this much above the one before it, so a newer card is drawn (and touched) over
  // the older one it covers, whatever order the card objects were made in.
  static constexpr float UpperDeckRise = 0.02F;

  // A place given as (across, down) from the camera's centre, in world space for the orientation.
  [[nodiscard]] static glm::vec3 Place(bool landscape, float across, float down) {
    return landscape ? glm::vec3(across, 0.0F, -down) : glm::vec3(down, 0.0F, across);
  }
  [[nodiscard]] static float Column(bool landscape, int column) {
    return (static_cast<float>(column) - 3.0F) * (landscape ? LandscapeColumn : PortraitColumn);
  }
};

// Registers every template above.
void RegisterTableTemplates(Engine::Core::ObjectTemplates& templates);

}  // namespace Ecs::Views
