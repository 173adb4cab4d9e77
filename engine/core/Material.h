#pragma once

#include "engine/core/Color.h"
#include "engine/core/Texture.h"

#include <memory>
#include <string>

namespace Engine::Core {

// How a surface is drawn: a main texture tinted by a colour. Held by value, so every renderer
// has its own instance and changing one card's face never changes another's.
struct Material {
    std::string name;
    std::shared_ptr<const Texture> mainTexture;
    Color color;
};

}  // namespace Engine::Core
