#pragma once

#include <stdexcept>
#include <string>

namespace Engine::Ecs {

// The framework's one error type: a message saying what went wrong and a hint saying what to do
// about it. what() is the message, a line break and the hint.
class EcsError : public std::runtime_error {
 public:
  EcsError(std::string message, std::string hint);

  [[nodiscard]] const std::string& message() const noexcept { return message_; }
  [[nodiscard]] const std::string& hint() const noexcept { return hint_; }

 private:
  std::string message_;
  std::string hint_;
};

}  // namespace Engine::Ecs
