/*
 * Turns the stored Euler angles into a rotation beside the position.
 */
#include "shell/data/TransformVo.h"

namespace Shell {

Core::Utils::TransformInfo TransformVo::Info() const {
    return Core::Utils::TransformInfo(Position, Engine::Core::Euler(Rotation));
}

}  // namespace Shell
