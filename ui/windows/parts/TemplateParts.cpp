/*
 * Builds the pieces that window templates are put together from. Child creates and places an
 * object under a parent, Panel gives an object a coloured image, and the labels, pictures and
 * buttons are combinations of these two. The functions return references to what they made, so a
 * template can go on adjusting it or keep its address in a view.
 */
#include "ui/windows/parts/TemplateParts.h"

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Texture.h"

namespace Ui::Windows::Parts {

Engine::Ui::RectTransform& Stretch(Engine::Core::SceneObject& object) {
  auto& rect = Engine::Ui::RectTransform::Of(object);
  // Anchors in opposite corners tie the rectangle to the parent's edges, and the zero size below
  // is then the difference from the parent: a positive value would make it larger than the parent,
  // a negative one smaller.
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect.pivot({0.5f, 0.5f});
  rect.sizeDelta({0.0f, 0.0f});
  rect.anchoredPosition({0.0f, 0.0f});
  return rect;
}

Engine::Core::SceneObject& Child(Engine::Core::SceneObject& parent, const std::string& name, Engine::Core::Vector2 anchorMin,
                                 Engine::Core::Vector2 anchorMax, Engine::Core::Vector2 pivot, Engine::Core::Vector2 size,
                                 Engine::Core::Vector2 position) {
  Engine::Core::SceneObject& object = parent.engine().CreateObject(name);
  object.transform().SetParent(&parent.transform(), false);
  auto& rect = Engine::Ui::RectTransform::Of(object);
  rect.SetAnchors(anchorMin, anchorMax);
  rect.pivot(pivot);
  rect.sizeDelta(size);
  rect.anchoredPosition(position);
  return object;
}

// Adds a new Image at each call, so call it once for an object; Picture and both buttons already
// do so for theirs.
Engine::Ui::Image& Panel(Engine::Core::SceneObject& object, const Engine::Core::Color& color) {
  auto& image = object.AddComponent<Engine::Ui::Image>();
  image.color(color);
  return image;
}

Engine::Ui::Text& Label(Engine::Core::SceneObject& parent, const std::string& text, int fontSize,
                        const Engine::Core::Color& color, bool bold) {
  Engine::Core::SceneObject& object = Child(parent, "Label", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  auto& label = object.AddComponent<Engine::Ui::Text>();
  label.text(text);
  label.fontSize(fontSize);
  label.color(color);
  label.bold(bold);
  // The label covers its whole parent, so as a touch target it would take the presses meant for a
  // button's face.
  label.raycastTarget(false);
  return label;
}

void Lines(Engine::Core::SceneObject& parent, const std::string& text, int fontSize, const Engine::Core::Color& color) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Empty pieces are kept: "A\n\nB" gives "A", "" and "B", a trailing '\n' adds an empty last
  // line, and an empty text still gives one line.
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  const float lineHeight = static_cast<float>(fontSize) * 1.4f;
  // Half the block's height, which centres it on the parent. With three lines at fontSize 20,
  // lineHeight is 28 and top is 42, so the lines start at 42, 14 and -14 and the last one ends at
  // -42.
  const float top = lineHeight * static_cast<float>(lines.size()) * 0.5f;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The pivot at the upper edge makes the position the top of the line; the anchors stretch it
    // across the parent's width at mid-height.
    Engine::Core::SceneObject& line = Child(parent, "Line" + std::to_string(i + 1), {0.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 1.0f},
                                            {0.0f, lineHeight}, {0.0f, top - lineHeight * static_cast<float>(i)});
    Label(line, lines[i], fontSize, color);
  }
}

Engine::Ui::Image& Picture(Engine::Core::SceneObject& object, const char* name, int width, int height) {
  auto texture = std::make_shared<const Engine::Core::Texture>(name, width, height);
  // White is the neutral tint, so the picture keeps its own colours.
  auto& image = Panel(object, Colors::Light);
  image.sprite(std::make_shared<const Engine::Core::Sprite>(name, std::move(texture), static_cast<float>(width),
                                                            static_cast<float>(height)));
  image.raycastTarget(false);
  return image;
}

Engine::Ui::Button& IconButton(Engine::Core::SceneObject& object, const std::string& label, int fontSize, const char* icon,
                               int iconPixels, float iconSide) {
  auto& face = Panel(object, Colors::Button);
  auto& button = object.AddComponent<Engine::Ui::Button>();
  // The face must exist before this, as the button keeps a pointer to it as its target graphic.
  button.targetGraphic(&face);
  // Both anchors are the same point, 62% up the button, so the icon's size is iconSide whatever
  // the button's size.
  Engine::Core::SceneObject& picture =
      Child(object, "Icon", {0.5f, 0.62f}, {0.5f, 0.62f}, {0.5f, 0.5f}, {iconSide, iconSide}, {0.0f, 0.0f});
  Picture(picture, icon, iconPixels, iconPixels);
  // The caption's strip follows the button's size: on a button 100 high it runs from 4 to 32, and
  // the label fills it.
  Engine::Core::SceneObject& caption = Child(object, "Caption", {0.0f, 0.04f}, {1.0f, 0.32f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  Label(caption, label, fontSize, Colors::Label, true);
  return button;
}

Engine::Ui::Button& LabelledButton(Engine::Core::SceneObject& object, const std::string& label, int fontSize,
                                   const Engine::Core::Color& face) {
  auto& image = Panel(object, face);
  auto& button = object.AddComponent<Engine::Ui::Button>();
  button.targetGraphic(&image);
  Label(object, label, fontSize, Colors::Label, true);
  return button;
}

}  // namespace Ui::Windows::Parts
