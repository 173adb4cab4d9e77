#pragma once

// Writes the entity model's repetitive code from the checked descriptions: the component classes,
// listener interfaces and entity interfaces shared by all contexts, and per context its attribute,
// component lookup, typed entity, matcher class and context class, with one source file that
// defines them all.

#include <map>
#include <string>
#include <vector>

#include "model/generator/Description.h"

namespace EntityGen {

// File name (relative to the output folder) to content.
using Files = std::map<std::string, std::string>;

// The files Emit writes for these context names, so the build can list them before generating.
[[nodiscard]] std::vector<std::string> OutputNames(const std::vector<std::string>& contextNames);

[[nodiscard]] Files Emit(const std::vector<ContextDescription>& contexts, const TypeTable& types);

}  // namespace EntityGen
