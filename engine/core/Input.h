#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace Engine::Core {

// The pointer facts behaviours read in a frame: named axes ("Mouse X", "Mouse Y": the pointer's
// movement this frame) and the mouse buttons held (0 left, 1 right, 2 middle). The host sets
// them in the frame's Input phase, before the behaviours' Update; a value stays until the host
// sets it again, so a host that feeds movement sets the axes every frame. An axis never set reads
// 0, a button never set reads as not held. Main thread only.
class Input {
public:
    [[nodiscard]] float GetAxis(std::string_view axisName) const {
        const auto found = axes_.find(axisName);
        return found == axes_.end() ? 0.0f : found->second;
    }
    [[nodiscard]] bool GetMouseButton(int button) const { return held_.contains(button); }

    // Host side.
    void SetAxis(std::string axisName, float value) { axes_[std::move(axisName)] = value; }
    void SetMouseButton(int button, bool held) {
        if (held) held_.insert(button);
        else held_.erase(button);
    }

private:
    std::map<std::string, float, std::less<>> axes_;
    std::set<int> held_;
};

}  // namespace Engine::Core
