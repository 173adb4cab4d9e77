#pragma once

// Forward declarations of the tween layer, for headers that only pass its types along.

#include <memory>

namespace Engine::Tween {

enum class Ease;
class ITweenTarget;
class ITransformTarget;
class IColorTarget;
class IAlphaTarget;
class Tween;
using TweenPtr = std::shared_ptr<Tween>;
template <class V> class PropertyTween;
class Sequence;
using SequencePtr = std::shared_ptr<Sequence>;
class TweenManager;

}  // namespace Engine::Tween
