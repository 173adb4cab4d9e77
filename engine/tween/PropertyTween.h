#pragma once

#include "engine/tween/Tween.h"

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <utility>

namespace Engine::Tween {

namespace Detail {

template <class V>
V Mix(const V& from, const V& to, float t) {
    return from + (to - from) * t;
}
inline glm::quat Mix(const glm::quat& from, const glm::quat& to, float t) {
    return glm::slerp(from, to, t);  // the short way round
}

template <class V>
V Offset(const V& start, const V& by) {
    return start + by;
}
inline glm::quat Offset(const glm::quat& start, const glm::quat& by) { return start * by; }

}  // namespace Detail

// Tweens a value read through a getter and written through a setter: the start value is
// read when the tween starts, and every update writes the eased value between start and
// end. A mixer replaces the straight blend where a tween needs another path (punches,
// snapping to whole units); it gets the eased progress.
template <class V>
class PropertyTween final : public Tween {
public:
    using Getter = std::function<V()>;
    using Setter = std::function<void(const V&)>;
    using Mixer = std::function<V(const V& start, const V& end, float t)>;

    PropertyTween(Getter getter, Setter setter, V end, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(std::move(end)) {}

    PropertyTween& SetMixer(Mixer mixer) {
        mixer_ = std::move(mixer);
        return *this;
    }

    [[nodiscard]] const V& StartValue() const noexcept { return start_; }
    [[nodiscard]] const V& EndValue() const noexcept { return to_; }

protected:
    void Begin() override {
        start_ = getter_();
        to_ = relative_ ? Detail::Offset(start_, end_) : end_;
    }

    bool Render(double loopTime, int) override {
        const float t = EasedProgress(loopTime);
        setter_(mixer_ ? mixer_(start_, to_, t) : Detail::Mix(start_, to_, t));
        return true;
    }

private:
    Getter getter_;
    Setter setter_;
    Mixer mixer_;
    V end_;
    V start_{};
    V to_{};
};

template <class V>
using PropertyTweenPtr = std::shared_ptr<PropertyTween<V>>;

}  // namespace Engine::Tween
