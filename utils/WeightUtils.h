#pragma once

#include "utils/IRandomProvider.h"

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace Utils {

class IWeight {
public:
    virtual ~IWeight() = default;
    [[nodiscard]] virtual float Weight() const = 0;
};

// Weighted random choice. The items may be IWeight objects or (smart) pointers to them.
namespace WeightUtils {

namespace Detail {
inline float WeightOf(const IWeight& item) { return item.Weight(); }
template <class Pointer>
    requires requires(const Pointer& item) { *item; }
float WeightOf(const Pointer& item) {
    return WeightOf(*item);
}
}  // namespace Detail

// The float sum of the weights, added in order.
template <class Items>
[[nodiscard]] float CalcWeightSum(const Items& weights) {
    float sum = 0.0f;
    for (const auto& item : weights) sum += Detail::WeightOf(item);
    return sum;
}

// Draws r in [0, total) and returns the first item whose running sum exceeds r: an item of
// weight 0 is never chosen and earlier items win the boundaries. Throws std::runtime_error
// "[ObjectService] Can't choose object" when nothing qualifies (no items, all weights 0, or a
// draw that reached the total).
template <class Items>
[[nodiscard]] const auto& GetByWeight(const Items& weights, IRandomProvider& randomProvider) {
    const float total = CalcWeightSum(weights);
    const float r = randomProvider.Range(0.0f, total);
    float running = 0.0f;
    for (const auto& item : weights) {
        running += Detail::WeightOf(item);
        if (r < running) return item;
    }
    throw std::runtime_error("[ObjectService] Can't choose object");
}

}  // namespace WeightUtils

}  // namespace Utils
