#include "utils/loading/LoadingProcessor.h"

#include <stdexcept>
#include <utility>

namespace Utils::Loading {

float LoadingProcessor::Progress() const {
    if (_progressables.empty()) return 0.0f;
    float sum = 0.0f;
    for (const auto& progressable : _progressables) sum += progressable->Progress();
    return sum / static_cast<float>(_progressables.size());
}

LoadingProcessor& LoadingProcessor::AddProcess(std::shared_ptr<IProcess> process) {
    if (auto progressable = std::dynamic_pointer_cast<IProgressable>(process)) _progressables.push_back(progressable);
    _processes.push_back(std::move(process));
    return *this;
}

void LoadingProcessor::DoProcess() {
    if (_processes.empty()) throw std::out_of_range("Queue empty.");
    std::shared_ptr<IProcess> process = std::move(_processes.front());
    _processes.pop_front();
    // The running step holds its processor until it completes, whoever else lets go of it, and
    // lets go at its completion (a step that keeps its callback would otherwise keep the chain).
    process->Do([self = shared_from_this()]() mutable {
        if (auto processor = std::exchange(self, nullptr)) processor->OnComplete();
    });
}

void LoadingProcessor::OnComplete() {
    if (!_processes.empty()) DoProcess();
}

}  // namespace Utils::Loading
