#include "presentation/templates/TableTemplates.h"

#include <memory>
#include <string>

#include "engine/core/Animator.h"
#include "engine/core/BoxCollider.h"
#include "engine/core/Camera.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "presentation/animation/CardAnimators.h"
#include "presentation/templates/TablePictures.h"
#include "presentation/views/CameraView.h"
#include "presentation/views/CardView.h"
#include "presentation/views/DeckView.h"
#include "presentation/views/TableView.h"
#include "rules/utils/Layers.h"

namespace Ecs::Views {
namespace {

using Engine::Core::SceneObject;
using Engine::Core::Sprite;
using Engine::Core::Texture;
using Layout = TableLayout;

// Quads and sprites are authored in their local x-y plane; turned this way they lie flat on the
// table with their +z side down and their y along the screen's up in landscape.
const glm::vec3 FlatOnTable(90.0F, 0.0F, 0.0F);

// The places are sized for a card at the views' scales: 1.1 / 0.45 for a stack or foundation
// place, 1.1 / 1.0 for the deck.
constexpr float PlaceWidth = 1.1F / 0.45F;
constexpr float DeckWidth = 1.1F;
// The side of the square foreground, in world units: past the widest landscape screen (aspect
// 1 / 0.45 at a half height of 9) in every direction.
constexpr float ForegroundSize = 48.0F;

SceneObject& Child(SceneObject& parent, const std::string& name) {
  SceneObject& child = parent.world().Create(name, parent.sceneHandle());
  child.transform().SetParent(&parent.transform(), false);
  return child;
}

std::shared_ptr<const Sprite> Picture(const char* name, int width, int height, float worldWidth, float worldHeight) {
  return std::make_shared<const Sprite>(name, std::make_shared<const Texture>(name, width, height), worldWidth, worldHeight);
}

// A flat picture under the object, drawn below the cards.
Engine::Core::SpriteRenderer& FlatSprite(SceneObject& parent, const std::string& name, std::shared_ptr<const Sprite> sprite,
                                         float height, int sortingOrder) {
  SceneObject& child = Child(parent, name);
  child.transform().localPosition(glm::vec3(0.0F, height, 0.0F));
  child.transform().localEulerAngles(FlatOnTable);
  auto& renderer = child.AddComponent<Engine::Core::SpriteRenderer>();
  renderer.sprite(std::move(sprite));
  renderer.sortingOrder(sortingOrder);
  return renderer;
}

// A card-shaped quad of two materials (face, back) under the object.
Engine::Core::MeshRenderer& CardQuad(SceneObject& parent, const std::string& name) {
  SceneObject& model = Child(parent, name);
  model.transform().localEulerAngles(FlatOnTable);
  auto& renderer = model.AddComponent<Engine::Core::MeshRenderer>();
  renderer.size(glm::vec2(1.0F, Layout::CardHeight));
  renderer.materials().push_back(Engine::Core::Material{"Face", nullptr, Engine::Core::Color{}});
  renderer.materials().push_back(Engine::Core::Material{"Back", nullptr, Engine::Core::Color{}});
  return renderer;
}

void Touchable(SceneObject& root, int layer, const glm::vec3& center, const glm::vec3& size) {
  root.layer(layer);
  root.AddComponent<Engine::Core::BoxCollider>(center, size);
}

void BuildCard(SceneObject& root) {
  Touchable(root, ::Core::Utils::Layers::CardLayer(), glm::vec3(0.0F), glm::vec3(1.0F, 0.02F, Layout::CardHeight));
  CardQuad(root, "Model");
  // The glow: larger than the card, its colour's alpha below 1 so the pulse to full alpha shows.
  auto& glow = FlatSprite(root, "BackLight",
                          Picture(TablePictures::Glow, TablePictures::GlowWidth, TablePictures::GlowHeight, 1.25F,
                                  1.25F * TablePictures::GlowHeight / TablePictures::GlowWidth),
                          -0.01F, -1);
  glow.color(Engine::Core::Color{1.0F, 0.86F, 0.35F, 0.45F});
  glow.sceneObject().SetActive(false);
  auto& view = root.AddComponent<CardView>();
  view.backLight = glow.sceneObject();
}

void BuildPlace(SceneObject& root, int layer, const char* outline, float width) {
  const float height = width * Layout::CardHeight;
  Touchable(root, layer, glm::vec3(0.0F, -0.05F, 0.0F), glm::vec3(width, 0.02F, height));
  FlatSprite(root, "Outline",
             Picture(outline, TablePictures::OutlineWidth, TablePictures::OutlineHeight, width, height), -0.06F, -5);
}

void BuildTable(SceneObject& root, bool landscape) {
  // Under everything and far past the screen's edges, so that every touch of the game lands somewhere.
  Touchable(root, ::Core::Utils::Layers::TableLayer(), glm::vec3(0.0F, -1.0F, 0.0F), glm::vec3(120.0F, 0.1F, 120.0F));
  // The foreground covers the widest screen of either orientation. A sprite spans its width() by
  // height() in local units, and the foreground pictures are 1024 pixels square.
  auto& foreground = FlatSprite(root, "Foreground", nullptr, -0.5F, -10);
  foreground.sceneObject().transform().localScale(glm::vec3(ForegroundSize / 1024.0F));
  auto& view = root.AddComponent<TableView>();
  view._frontMaterial = foreground;
  const auto anchor = [&](const std::string& name, Layout::Spot spot) {
    SceneObject& place = Child(root, name);
    place.transform().localPosition(Layout::Place(landscape, spot));
    place.transform().localEulerAngles(glm::vec3(0.0F, landscape ? 0.0F : -90.0F, 0.0F));
    return Engine::Core::Handle<Engine::Core::Transform>(place.transform());
  };
  for (int i = 0; i < Layout::Stacks; ++i) {
    view.cardPlaces.push_back(anchor("Stack" + std::to_string(i + 1), Layout::StackSpot(landscape, i)));
  }
  for (int i = 0; i < Layout::Foundations; ++i) {
    view.foundations.push_back(anchor("Foundation" + std::to_string(i + 1), Layout::FoundationSpot(landscape, i)));
  }
  for (int i = 0; i < Layout::UpperDeckSlots; ++i) {
    auto slot = anchor("UpperDeck" + std::to_string(i), Layout::UpperDeckSpot(landscape, i));
    slot->localPosition(slot->localPosition() + glm::vec3(0.0F, Layout::UpperDeckRise * static_cast<float>(i), 0.0F));
    view.fromDeckPlaces.push_back(slot);
  }
  view.deckPlace = anchor("Deck", Layout::DeckSpot(landscape));
}

void BuildCamera(SceneObject& root, float size) {
  root.AddComponent<CameraView>();
  auto& camera = root.AddComponent<Engine::Core::Camera>();
  camera.orthographic(true);
  camera.orthographicSize(size);
  camera.nearClipPlane(0.3F);
  camera.farClipPlane(100.0F);
}

}  // namespace

void RegisterTableTemplates(Engine::Core::ObjectTemplates& templates) {
  templates.Register("Card", BuildCard);
  templates.Register("Deck", [](SceneObject& root) {
    BuildPlace(root, ::Core::Utils::Layers::DeckLayer(), TablePictures::DeckOutline, DeckWidth);
    root.AddComponent<DeckView>();
  });
  templates.Register("Foundation", [](SceneObject& root) {
    BuildPlace(root, ::Core::Utils::Layers::FoundationLayer(), TablePictures::FoundationOutline, PlaceWidth);
    root.AddComponent<FoundationView>();
  });
  templates.Register("Stack", [](SceneObject& root) {
    BuildPlace(root, ::Core::Utils::Layers::StackLayer(), TablePictures::StackOutline, PlaceWidth);
    root.AddComponent<StackView>();
  });
  templates.Register("Table", [](SceneObject& root) { BuildTable(root, true); });
  templates.Register("Table_Vert", [](SceneObject& root) { BuildTable(root, false); });
  templates.Register("Camera", [](SceneObject& root) { BuildCamera(root, Layout::LandscapeCameraSize); });
  templates.Register("Camera_Vert", [](SceneObject& root) { BuildCamera(root, Layout::PortraitCameraSize); });

  // The trick-taking game's animators: four card backs dealt from the centre, and a break banner
  // that plays for 80 frames.
  templates.Register("Deal4Cards", [](SceneObject& root) {
    auto& animator = root.AddComponent<Engine::Core::Animator>();
    animator.clipLength(0.5F);
    auto& deal = root.AddComponent<::Game::Services::CardAnimation::Animators::Deal4CardsAnimator>();
    deal.Animator = animator;
    for (int i = 0; i < 4; ++i) deal.renderers.emplace_back(CardQuad(root, "Card" + std::to_string(i + 1)));
  });
  templates.Register("SpadeBreak", [](SceneObject& root) {
    auto& animator = root.AddComponent<Engine::Core::Animator>();
    animator.clipLength(80.0F / 30.0F);
    auto& banner = root.AddComponent<::Game::Services::CardAnimation::Animators::SpadeBreakAnimator>();
    banner.Animator = animator;
  });
}

}  // namespace Ecs::Views
