#pragma once

// Writes the entity model's repetitive code from the checked descriptions: the component classes,
// listener interfaces and entity interfaces shared by all contexts, and per context its attribute,
// component lookup, typed entity, matcher class and context class, with one source file that
// defines them all, or, for a context with many kinds, one for the lookup, matchers and context and
// several that share the entity's accessors out among them, so that they compile in parallel.

#include <map>
#include <string>
#include <vector>

#include "model/generator/Description.h"

namespace EntityGen {

// File name (relative to the output folder) to content.
using Files = std::map<std::string, std::string>;

// Context name to the number of sources <Ctx>Entity1.cpp ... <Ctx>EntityN.cpp that hold its
// entity's accessors, runs of kinds in index order. A context not named keeps them in <Ctx>.cpp.
// The build fixes the number, not the run length, so that it can list the outputs before
// generating and a description that grows needs no change to the build.
using SourceSplit = std::map<std::string, int, std::less<>>;

// The files Emit writes for these context names, so the build can list them before generating.
[[nodiscard]] std::vector<std::string> OutputNames(const std::vector<std::string>& contextNames,
                                                   const SourceSplit& split = {});

// Throws DescriptionError when split names a context that is not described or asks for fewer
// than one source.
[[nodiscard]] Files Emit(const std::vector<ContextDescription>& contexts, const TypeTable& types,
                         const SourceSplit& split = {});

}  // namespace EntityGen
