/*
 * Gives a test a temporary folder, a capture of the engine's log and an engine that uses the
 * folder. The recorder is the log's sink from its constructor to its destructor, and its readers
 * work on copies. The harness declares log and folder before the engine, so the engine is
 * destroyed first, while both still exist.
 */
#include "tests/support/EngineHarness.h"

#include <atomic>
#include <random>
#include <string>
#include <unistd.h>

namespace TestSupport {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    std::random_device source;
    // The counter separates folders within a process, the process id separates processes running
    // at once, and the random number covers leftovers under a reused id.
    path_ = std::filesystem::temp_directory_path() /
            ("solitaire-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
             std::to_string(source()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

LogRecorder::LogRecorder() {
    Engine::Core::Log::SetSink([this](const Engine::Core::LogMessage& m) {
        std::lock_guard lock(mutex_);
        messages_.push_back(m);
    });
}

LogRecorder::~LogRecorder() { Engine::Core::Log::SetSink(nullptr); }

std::vector<Engine::Core::LogMessage> LogRecorder::messages() const {
    std::lock_guard lock(mutex_);
    return messages_;
}

std::vector<Engine::Core::LogMessage> LogRecorder::OfType(Engine::Core::LogType type) const {
    std::vector<Engine::Core::LogMessage> found;
    // messages() takes the lock itself, and std::mutex is not recursive, so no lock is held here.
    for (auto& m : messages())
        if (m.type == type) found.push_back(m);
    return found;
}

bool LogRecorder::Contains(Engine::Core::LogType type, const std::string& text) const {
    for (auto& m : OfType(type))
        if (m.message.find(text) != std::string::npos) return true;
    return false;
}

EngineHarness::EngineHarness(std::uint32_t seed) : seed_(seed) { Build(); }

void EngineHarness::Restart() {
    // The old engine goes before the new one opens the same folder; references got from engine()
    // and audio() end here.
    engine_.reset();
    Build();
}

void EngineHarness::Build() {
    auto audio = std::make_unique<Engine::Core::NullAudioBackend>();
    audio_ = audio.get();
    Engine::Core::EngineOptions options;
    options.persistentDataPath = data_.path();
    options.audio = std::move(audio);
    options.randomSeed = seed_;
    engine_ = std::make_unique<Engine::Core::Engine>(std::move(options));
}

}  // namespace TestSupport
