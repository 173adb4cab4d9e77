/*
 * Checks that the table's layout can be played on: places lie on screen, stacks keep apart,
 * touches find the right layer and left-handed mode is an exact mirror. SetUpTable spawns the
 * camera and the table from the game's settings and hands back the camera with the places the
 * table view worked out. The tests then project points to the screen with that camera, or send
 * rays back from the screen into the scene. Player settings have to be written before SetUpTable,
 * since the views read them while being linked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "model/generated/GameEntity.h"
#include "presentation/views/CameraView.h"
#include "presentation/views/TableView.h"
#include "rules/utils/EcsCardUtils.h"
#include "rules/utils/Layers.h"
#include "shell/data/GameSettingsBase.h"
#include "tests/presentation/views/ViewFixture.h"

namespace {

using Core::Utils::Layers;
using Core::Utils::TransformInfo;
using Ecs::Views::TableLayout;
using Engine::Core::SceneObject;
using PresentationSupport::ViewFixture;

// The camera belongs to the fixture's scene and must not be used once the fixture is gone. The
// layout is held by value, and the mirror test reads it after its fixture has ended.
struct Table {
  Engine::Core::Camera* camera = nullptr;
  Core::Models::TableSettings layout;
};

// The game's camera and table for an orientation, as the set-up places them from the settings.
Table SetUpTable(ViewFixture& f, const Shell::GameSettings& settings, bool landscape) {
  f.playerSettings->settings->OrientationType =
      landscape ? Shell::EOrientationType::Horizontal : Shell::EOrientationType::Vertical;
  GameEntity* camera = f.game().CreateEntity();
  // The settings hold a camera transform per orientation, while the table's transform is shared by
  // both; the orientations differ there in the template.
  const TransformInfo view = (landscape ? settings.CameraHorizTransform : settings.CameraVertTransform).Info();
  camera->AddPosition(view.Position);
  camera->AddRotation(view.Rotation);
  SceneObject& cameraObject = f.Spawn(landscape ? "Camera" : "Camera_Vert", *camera);
  GameEntity* table = f.game().CreateEntity();
  const TransformInfo place = settings.TableTransform.Info();
  table->AddPosition(place.Position);
  table->AddRotation(place.Rotation);
  // The texture index is on the entity before the spawn, and a later ReplaceTexture is what the
  // view follows.
  table->AddTexture(0);
  f.Spawn(landscape ? "Table" : "Table_Vert", *table);
  // The table view leaves the layout on its entity while being linked, so it can be read here
  // without stepping a frame.
  return Table{cameraObject.GetComponent<Ecs::Views::CameraView>()->Camera(), table->tableSettings()->Value};
}

// The four corners of a card lying at a place, at the card views' scale for the screen.
std::vector<glm::vec3> Corners(const glm::vec3& centre, bool landscape, float scale) {
  // A card is 1 wide and CardHeight high at scale 1, so these are half extents: scale 0.9 gives
  // 0.45 to either side of the centre. Place turns across and down into table axes for the
  // orientation.
  const float across = 0.5F * scale;
  const float down = 0.5F * scale * TableLayout::CardHeight;
  std::vector<glm::vec3> corners;
  for (float a : {-across, across}) {
    for (float d : {-down, down}) corners.push_back(centre + TableLayout::Place(landscape, a, d));
  }
  return corners;
}

std::string Where(const glm::vec3& p) { return Engine::Core::ToString(p); }

}  // namespace

TEST(TableLayout, EveryPlaceAndEveryStackFannedTo19CardsLiesOnScreenAtEveryAspect) {
  const auto settings = Shell::GameSettingsBase::Load(SOLITAIRE_ASSETS_DIR)->Settings();
  for (bool landscape : {false, true}) {
    for (float aspect : {0.45F, 0.5625F, 0.75F}) {
      for (bool leftHand : {false, true}) {
        SCOPED_TRACE(std::string(landscape ? "landscape" : "portrait") + " " + std::to_string(aspect) +
                     (leftHand ? " left-handed" : ""));
        ViewFixture f;
        // Portrait screens are aspect wide for 1 high; landscape ones the inverse.
        const int w = landscape ? 2400 : static_cast<int>(2400.0F * aspect);
        // An aspect of 0.5625 gives 1350 x 2400 in portrait and 2400 x 1350 in landscape.
        const int h = landscape ? static_cast<int>(2400.0F * aspect) : 2400;
        f.engine().screen().SetSize(w, h);
        f.playerSettings->settings->LeftHandMode = leftHand;
        const Table table = SetUpTable(f, *settings, landscape);
        ASSERT_NE(table.camera, nullptr);
        ASSERT_EQ(table.layout.CardPlaces->size(), 7U);
        ASSERT_EQ(table.layout.Foundations->size(), 4U);
        ASSERT_EQ(table.layout.FromDeckPlaces->size(), 4U);

        // Must agree with the scale the card views choose for the screen. A portrait aspect of
        // 0.45 falls under the limit and gives 0.9; the wider portrait screens and all the
        // landscape ones, at 1.33 or more, give 1.1.
        const float cardScale = static_cast<float>(w) / static_cast<float>(h) <= 0.5F ? 0.9F : 1.1F;
        const auto onScreen = [&](const glm::vec3& centre) {
          for (const glm::vec3& corner : Corners(centre, landscape, cardScale)) {
            const glm::vec3 s = table.camera->WorldToScreenPoint(corner);
            EXPECT_TRUE(s.x >= 0.0F && s.x <= static_cast<float>(w) && s.y >= 0.0F && s.y <= static_cast<float>(h))
                << Where(corner) << " shows at " << Where(s);
          }
        };
        for (std::size_t i = 0; i < 7; ++i) {
          const glm::vec3 place = (*table.layout.CardPlaces)[i].Position;
          // Nineteen is the longest a stack can grow: six hidden cards in the seventh stack with a
          // full run of thirteen on top. Every step of the fan is tested, with k from 0 to 18.
          for (int k = 0; k < 19; ++k) onScreen(place + Ecs::Utils::EcsCardUtils::StackOffset(*settings, landscape, k));
          // Neighbouring stacks do not overlap.
          if (i > 0) {
            const glm::vec3 step = place - (*table.layout.CardPlaces)[i - 1].Position;
            // The distance between neighbouring centres has to exceed one card's width, which
            // equals the scale. Stacks lie side by side along x in landscape and along z in
            // portrait.
            EXPECT_GT(std::abs(landscape ? step.x : step.z), cardScale) << i;
          }
        }
        for (const auto& place : *table.layout.Foundations) onScreen(place.Position);
        for (const auto& place : *table.layout.FromDeckPlaces) onScreen(place.Position);
        onScreen(table.layout.DeckPlace.Position);

        // A touch anywhere on the screen lands on the table at least.
        for (float x : {0.0F, static_cast<float>(w)}) {
          for (float y : {0.0F, static_cast<float>(h)}) {
            const auto hit = f.engine().physics().Raycast(table.camera->ScreenPointToRay(glm::vec3(x, y, 0.0F)));
            ASSERT_TRUE(hit.has_value()) << x << ", " << y;
            EXPECT_EQ(hit->sceneObject->layer(), Layers::TableLayer());
          }
        }
      }
    }
  }
}

TEST(TableLayout, LeftHandModeMirrorsThePlacesAcrossTheOrientationsPlaneAndKeepsRotations) {
  const auto settings = Shell::GameSettingsBase::Load(SOLITAIRE_ASSETS_DIR)->Settings();
  for (bool landscape : {false, true}) {
    SCOPED_TRACE(landscape ? "landscape" : "portrait");
    Core::Models::TableSettings right;
    Core::Models::TableSettings left;
    for (bool leftHand : {false, true}) {
      // A new fixture for each hand, because the mode is read when the table is linked and the
      // earlier entities have to be gone.
      ViewFixture f;
      f.playerSettings->settings->LeftHandMode = leftHand;
      (leftHand ? left : right) = SetUpTable(f, *settings, landscape).layout;
    }
    const auto mirrored = [&](const TransformInfo& r, const TransformInfo& l) {
      // Left-handed mode negates the axis that runs across the screen and leaves the other two
      // alone: in landscape (2, 0, 1) becomes (-2, 0, 1), in portrait (2, 0, -1). Negation is
      // exact, so the comparison needs no tolerance.
      const glm::vec3 expected = landscape ? glm::vec3(-r.Position.x, r.Position.y, r.Position.z)
                                           : glm::vec3(r.Position.x, r.Position.y, -r.Position.z);
      EXPECT_EQ(l.Position, expected);
      EXPECT_EQ(l.Rotation, r.Rotation);
    };
    for (std::size_t i = 0; i < 7; ++i) mirrored((*right.CardPlaces)[i], (*left.CardPlaces)[i]);
    for (std::size_t i = 0; i < 4; ++i) mirrored((*right.Foundations)[i], (*left.Foundations)[i]);
    for (std::size_t i = 0; i < 4; ++i) mirrored((*right.FromDeckPlaces)[i], (*left.FromDeckPlaces)[i]);
    mirrored(right.DeckPlace, left.DeckPlace);
    // Right-handed, the foundations start at the left and the deck is the rightmost place.
    const auto across = [&](const glm::vec3& p) { return landscape ? p.x : p.z; };
    EXPECT_LT(across((*right.Foundations)[0].Position), across(right.DeckPlace.Position));
    // UnderDeck keeps the value of an unset transform, whose rotation is all zeros and not the
    // identity.
    EXPECT_EQ(right.UnderDeck, TransformInfo(glm::vec3(0.0F), glm::quat(0.0F, 0.0F, 0.0F, 0.0F)));
    EXPECT_EQ(left.UnderDeck.Rotation, glm::quat(0.0F, 0.0F, 0.0F, 0.0F));
  }
}

TEST(TableLayout, TheForegroundFollowsTheTablesTexture) {
  ViewFixture f;
  f.playerSettings->settings->TableForegroundIndex = 2;
  const auto settings = Shell::GameSettingsBase::Load(SOLITAIRE_ASSETS_DIR)->Settings();
  SetUpTable(f, *settings, false);
  // Relies on SetUpTable creating the table's entity after the camera's, so the table is the last
  // one; an entity added after it would break this lookup.
  GameEntity* table = f.game().GetEntities().back();
  auto* view = dynamic_cast<Ecs::Views::TableView*>(table->link()->View);
  ASSERT_NE(view, nullptr);
  // The entity's texture is 0 at this point while the player's setting is 2: binding shows the
  // setting, and the component counts from its first change onwards.
  EXPECT_EQ(view->_frontMaterial->sprite(), f.foregrounds->TableForegrounds()[2]);
  table->ReplaceTexture(1);
  f.Frame();
  EXPECT_EQ(view->_frontMaterial->sprite(), f.foregrounds->TableForegrounds()[1]);
}

TEST(TableLayout, ARayAtADeckCardReachesTheDeck) {
  ViewFixture f;
  const auto settings = Shell::GameSettingsBase::Load(SOLITAIRE_ASSETS_DIR)->Settings();
  const Table table = SetUpTable(f, *settings, false);
  GameEntity* deck = f.game().CreateEntity();
  deck->AddPosition(table.layout.DeckPlace.Position);
  f.Spawn("Deck", *deck);
  GameEntity* card = f.game().CreateEntity();
  card->AddCardKey(Core::Cards::CardKey{Core::Cards::ECardSuit::Clubs, Core::Cards::ECardRank::A});
  // The card lies just above the deck, in the way of the ray. It is not available yet, so its
  // collider is off and the ray passes through to the deck beneath.
  card->AddPosition(table.layout.DeckPlace.Position + glm::vec3(0.0F, 0.02F, 0.0F));
  f.Spawn("Card", *card);
  const glm::vec3 screen = table.camera->WorldToScreenPoint(table.layout.DeckPlace.Position);
  // The deck's place is projected to the screen and a ray sent back through that same point, as a
  // touch on the deck would be.
  const auto hit = f.engine().physics().Raycast(table.camera->ScreenPointToRay(screen));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->sceneObject->layer(), Layers::DeckLayer());
  // Once available (an upper-deck card), the card takes the touch.
  card->isAvailable(true);
  // The collider is switched by the available event, so the second ray has to wait for a frame.
  f.Frame();
  const auto cardHit = f.engine().physics().Raycast(table.camera->ScreenPointToRay(screen));
  ASSERT_TRUE(cardHit.has_value());
  EXPECT_EQ(cardHit->sceneObject->layer(), Layers::CardLayer());
}
