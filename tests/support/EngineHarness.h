#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/NullAudioBackend.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace TestSupport {

// A fresh folder under the system's temporary directory, removed with everything in it when
// the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }

private:
    std::filesystem::path path_;
};

// Catches what the engine's log writes (instead of standard error) for the test to read.
// Thread-safe; restores standard error when it goes.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    [[nodiscard]] std::vector<Engine::Core::LogMessage> messages() const;
    [[nodiscard]] std::vector<Engine::Core::LogMessage> OfType(Engine::Core::LogType type) const;
    // True when some message of that type contains the text.
    [[nodiscard]] bool Contains(Engine::Core::LogType type, const std::string& text) const;

private:
    mutable std::mutex mutex_;
    std::vector<Engine::Core::LogMessage> messages_;
};

// An engine over a temporary data folder with a seeded random source and the recording audio
// backend, stepped by hand: every frame lasts exactly 1/30 s unless a test says otherwise.
class EngineHarness {
public:
    explicit EngineHarness(std::uint32_t seed = 12345);

    [[nodiscard]] Engine::Core::Engine& engine() noexcept { return *engine_; }
    [[nodiscard]] Engine::Core::NullAudioBackend& audio() noexcept { return *audio_; }
    [[nodiscard]] const std::filesystem::path& dataPath() const noexcept { return data_.path(); }
    [[nodiscard]] LogRecorder& log() noexcept { return log_; }

    void StepFrames(int frames) { engine_->StepFrames(frames); }
    void Step(float seconds) { engine_->Step(seconds); }
    // Throws away the engine and builds a new one over the same data folder: a restart.
    void Restart();

private:
    void Build();
    LogRecorder log_;
    TempDir data_;
    std::uint32_t seed_;
    Engine::Core::NullAudioBackend* audio_ = nullptr;
    std::unique_ptr<Engine::Core::Engine> engine_;
};

}  // namespace TestSupport
