#pragma once

#include <stdexcept>
#include <string>

namespace Engine::Di {

// Every failure of the container and the signal bus: wrong bindings, missing types, cycles, undeclared signals.
class DiException : public std::runtime_error {
public:
    explicit DiException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine::Di
