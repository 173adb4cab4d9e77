#pragma once

#include <string_view>

// Marks a component class as belonging to a context, by the context's name. The generated
// component classes list theirs in a Contexts type; nothing reads them while the game runs.
class ContextAttribute {
 public:
  constexpr explicit ContextAttribute(std::string_view contextName) : _contextName(contextName) {}

  [[nodiscard]] constexpr std::string_view contextName() const noexcept { return _contextName; }

 private:
  std::string_view _contextName;
};
