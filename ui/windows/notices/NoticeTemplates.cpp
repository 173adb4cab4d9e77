/*
 * Registers the builders of the block screen and the can't-use notice under their template names.
 * Each builder receives a root object, adds the view component to it and fills in what the view
 * needs.
 */
#include "ui/windows/notices/NoticeTemplates.h"

#include "ui/windows/dialogs/DialogParts.h"
#include "ui/windows/notices/BlockScreenWindow.h"
#include "ui/windows/notices/CantUseWindow.h"
#include "ui/windows/parts/TemplateParts.h"

namespace Ui::Windows {

using namespace Parts;
using Engine::Core::SceneObject;

void NoticeTemplates::Register(Engine::Core::ObjectTemplates& templates) {
  templates.Register(BlockScreen, [](SceneObject& root) {
    Stretch(root);
    // The panel cannot be seen, but its image is what takes the touches.
    Panel(root, Colors::Clear);
    root.AddComponent<BlockScreenView>();
  });
  templates.Register(CantUse, [](SceneObject& root) {
    namespace Dialog = Dialogs::Parts;
    auto& view = root.AddComponent<CantUseView>();
    view.canvasGroup = &Dialog::DialogRoot(root);
    Dialog::PortraitSized(root);
    view.body = &Dialog::Body(root, {560, 340});
    // The texts and the button are placed on the body, which is the part SetScale resizes, so they
    // scale together with the panel.
    SceneObject& body = view.body->sceneObject();
    Dialog::Label(body, "Title", "CAN'T USE", {0, 110}, {500, 60}, 40, Dialog::Colors::Frame, true);
    Dialog::Label(body, "Line1", "No card on the table", {0, 34}, {500, 40}, 28);
    Dialog::Label(body, "Line2", "can take it now.", {0, -4}, {500, 40}, 28);
    view.Ok = &Dialog::LabelledButton(body, "Ok", "OK", {0, -100}, {200, 80}, Dialog::Colors::Confirm);
  });
}

}  // namespace Ui::Windows
