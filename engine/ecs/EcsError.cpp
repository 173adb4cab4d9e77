/*
 * Builds the joined what() text from both strings before moving them into members.
 */
#include "engine/ecs/EcsError.h"

#include <utility>

namespace Engine::Ecs {

EcsError::EcsError(std::string message, std::string hint)
    : std::runtime_error(message + "\n" + hint), message_(std::move(message)), hint_(std::move(hint)) {}

}  // namespace Engine::Ecs
