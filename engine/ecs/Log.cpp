/*
 * Holds the one sink as a function-local static, built on first use, so it is ready even during
 * static initialisation.
 */
#include "engine/ecs/Log.h"

#include <iostream>
#include <utility>

namespace Engine::Ecs {

namespace {

LogSink& Sink() {
  static LogSink sink;
  return sink;
}

}  // namespace

void SetLogSink(LogSink sink) { Sink() = std::move(sink); }

void Log(std::string_view line) {
  if (const LogSink& sink = Sink()) {
    sink(line);
  } else {
    std::cerr << line << '\n';
  }
}

}  // namespace Engine::Ecs
