#pragma once

#include "engine/core/Math.h"

#include <string_view>

namespace Utils::GizmosUtil {

// Labels for the editor's scene view; the headless engine draws no gizmos, so this does nothing.
inline void DrawText(const Engine::Core::Vector3& /*position*/, std::string_view /*text*/) {}

}  // namespace Utils::GizmosUtil
