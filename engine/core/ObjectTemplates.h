#pragma once

#include "engine/core/Fwd.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Engine::Core {

// Named object templates. With no editor, a template is a function that builds the object's
// parts under a root the engine made (the root already carries the template's name);
// Engine::Instantiate places and injects the result before anything in it wakes.
class ObjectTemplates {
public:
    using Builder = std::function<void(SceneObject& root)>;

    void Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }
    [[nodiscard]] bool Has(std::string_view name) const { return builders_.find(name) != builders_.end(); }
    // Throws std::out_of_range("[ObjectTemplates] No template named ...") for an unknown name.
    [[nodiscard]] const Builder& Get(std::string_view name) const;

private:
    std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace Engine::Core
