#pragma once

#include <functional>
#include <string_view>

namespace Engine::Ecs {

// Where the framework writes the few things it reports instead of throwing (a reset that finds
// entities still retained). Defaults to standard error; the engine's log is plugged in here.
using LogSink = std::function<void(std::string_view line)>;

// Replaces the sink; an empty function restores the standard-error default. Main thread only.
void SetLogSink(LogSink sink);

// Writes one line, already formatted as "[ClassName] message", to the current sink.
void Log(std::string_view line);

}  // namespace Engine::Ecs
