#pragma once

#include <span>
#include <string>
#include <typeindex>

namespace Engine::Ecs {

// A context's description: its name (also its text form) and, per component index, the kind's
// name and class. The two arrays are views of the generated lookup's static arrays, shared by the
// context and every matcher, never copied; they must outlive the context.
struct ContextInfo {
  std::string name;
  std::span<const std::string> componentNames;
  std::span<const std::type_index> componentTypes;
};

}  // namespace Engine::Ecs
