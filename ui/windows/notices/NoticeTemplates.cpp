#include "ui/windows/notices/NoticeTemplates.h"

#include "engine/ui/CanvasGroup.h"
#include "ui/windows/notices/BlockScreenWindow.h"
#include "ui/windows/notices/CantUseWindow.h"
#include "ui/windows/parts/TemplateParts.h"

namespace Ui::Windows {

using namespace Parts;
using Engine::Core::SceneObject;

void NoticeTemplates::Register(Engine::Core::ObjectTemplates& templates) {
  templates.Register(BlockScreen, [](SceneObject& root) {
    Stretch(root);
    Panel(root, Colors::Clear);
    root.AddComponent<BlockScreenView>();
  });
  templates.Register(CantUse, [](SceneObject& root) {
    Stretch(root);
    Panel(root, Colors::Shade);
    auto& view = root.AddComponent<CantUseView>();
    view.canvasGroup = &root.AddComponent<Engine::Ui::CanvasGroup>();
    SceneObject& body = Child(root, "Body", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {560.0f, 340.0f}, {0.0f, 0.0f});
    Panel(body, Colors::Panel);
    view.body = body.GetComponent<Engine::Ui::RectTransform>();
    SceneObject& title = Child(body, "Title", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 80.0f}, {0.0f, -24.0f});
    Label(title, "CAN'T USE", 44, Colors::Accent, true);
    SceneObject& message = Child(body, "Message", {0.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 0.5f}, {-48.0f, 120.0f}, {0.0f, 10.0f});
    Lines(message, "No card on the table\ncan take it now.", 30);
    SceneObject& ok = Child(body, "Ok", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {200.0f, 80.0f}, {0.0f, 28.0f});
    view.Ok = &LabelledButton(ok, "OK", 36, Colors::Accent);
  });
}

}  // namespace Ui::Windows
