/*
 * Turns the screen's aspect into a local depth for its own object and a uniform scale for the
 * root, if one is set.
 */
#include "presentation/utils/Object3dScaleController.h"

#include "engine/core/SceneObject.h"
#include "presentation/utils/ExtensionMethods.h"
#include "presentation/utils/ScreenAspect.h"

namespace Core::Utils {

void Object3dScaleController::SetScaleAndPosPoints() {
  const float aspect = ScreenAspect(engine());
  const float e = ExtensionMethods::Remap(aspect, 0.0F, -0.61F, 0.0F, 3.0F);
  const float k = aspect > 0.5F ? 1.1F : 0.9F;
  Engine::Core::Transform& own = transform();
  const glm::vec3 local = own.localPosition();
  // At aspect 0.5, e is about -2.46 and k is 0.9, so the depth is -2.46 with side set and 3.36
  // without.
  own.localPosition(glm::vec3(local.x, local.y, side ? e : k - e));
  if (Engine::Core::Transform* root = rootScale.Get()) {
    const float h = aspect > 0.5F ? 1.3F : (aspect > 0.45F ? 1.1F : 1.05F);
    root->localScale(glm::vec3(h));
  }
}

}  // namespace Core::Utils
