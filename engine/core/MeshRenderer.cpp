/*
 * Returns the front material by reference, valid until the vector reallocates.
 */
#include "engine/core/MeshRenderer.h"

namespace Engine::Core {

Material& MeshRenderer::material() {
    if (materials_.empty()) materials_.emplace_back();
    return materials_.front();
}

}  // namespace Engine::Core
