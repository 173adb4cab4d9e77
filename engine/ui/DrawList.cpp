/*
 * Flattens the active canvases into a list of images and texts that can be painted without looking
 * at the hierarchy again. Each canvas is refreshed before its graphics are walked, so corners and
 * font sizes match the current screen. The items are appended in walking order, and that order
 * alone decides what covers what.
 */
#include "engine/ui/DrawList.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicWalk.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Ui {

std::vector<DrawItem> BuildDrawList(const Core::World& world) {
    std::vector<DrawItem> items;
    for (Canvas* canvas : Canvas::ActiveCanvases(world)) {
        canvas->Refresh();
        ForEachGraphicInDrawOrder(canvas->sceneObject(), [&](Graphic& graphic) {
            const Core::SceneObject& object = graphic.sceneObject();
            const Core::Color& c = graphic.color();
            const Core::Color& tint = graphic.tint();
            const Core::Color color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * CanvasGroup::AlphaAt(object)};
            // Written as a negation so that a NaN alpha is dropped along with zero and negative
            // ones.
            if (!(color.a > 0.0f)) return;
            DrawItem item;
            item.color = color;
            // A plain pointer: it is valid only while the object lives.
            item.object = &object;
            const RectTransform& rect = graphic.rectTransform();
            const auto corners = rect.GetWorldCorners();
            for (std::size_t i = 0; i < corners.size(); ++i) item.corners[i] = Core::Vector2(corners[i]);
            if (auto* image = dynamic_cast<Image*>(&graphic)) {
                item.kind = DrawItem::Kind::Image;
                item.sprite = image->sprite();
            } else if (auto* text = dynamic_cast<Text*>(&graphic)) {
                item.kind = DrawItem::Kind::Text;
                item.text = text->text();
                // The font size is in canvas units, and the vertical world scale turns it into
                // pixels: size 40 under a scale of 0.5 is drawn at 20.
                item.fontSize = static_cast<float>(text->fontSize()) * graphic.transform().lossyScale().y;
                item.alignment = text->alignment();
                item.bold = text->bold();
            } else {
                // Graphics that are neither an image nor a text have nothing to paint and add no
                // item.
                return;
            }
            items.push_back(std::move(item));
        });
    }
    return items;
}

}  // namespace Engine::Ui
