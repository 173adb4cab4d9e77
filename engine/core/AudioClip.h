#pragma once

#include <string>

namespace Engine::Core {

// A sound asset by resource path, with its length in seconds. The sound backend holds the samples.
struct AudioClip {
    std::string name;
    float length = 0.0f;
};

}  // namespace Engine::Core
