/*
 * Checks the choice of an item by weight and the random providers that feed it. Where the exact
 * draw matters, a provider with a preset answer lets the border between two items be worked out by
 * hand. Where the spread matters, a seeded generator makes thousands of draws, and the fixed seed
 * keeps the result repeatable. The engine-backed provider is compared with a second engine
 * generator of the same seed, so both must be called in the same order.
 */
#include "engine/core/Random.h"
#include "utils/EngineRandomProvider.h"
#include "utils/Range.h"
#include "utils/SystemRandomProvider.h"
#include "utils/WeightUtils.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using Utils::IRandomProvider;
using Utils::IWeight;
using Utils::SystemRandomProvider;
namespace WeightUtils = Utils::WeightUtils;

// Answers every float range with the draw the test set.
class FixedDraw final : public IRandomProvider {
public:
    float draw = 0.0f;
    // Records the upper bound of the latest float range, which is how a test sees the total weight
    // that was asked for.
    float lastMax = 0.0f;
    float Value() override { return draw; }
    int Range(int min, int) override { return min; }
    float Range(float, float max) override {
        lastMax = max;
        return draw;
    }
    Engine::Core::Vector2 GetNormalizedVector2() override { return {1.0f, 0.0f}; }
};

struct Item final : IWeight {
    explicit Item(float w) : weight(w) {}
    float weight;
    float Weight() const override { return weight; }
};

TEST(WeightUtils, DrawPicksTheFirstItemWhoseRunningSumExceedsIt) {
    const std::vector<Item> items{Item(0), Item(1), Item(3)};
    struct Case {
        float draw;
        int expected;
    };
    // The running sums are 0, 1 and 4. A draw of 0 is not below the first sum, so the zero-weight
    // item is passed over and index 1 is chosen; a draw of exactly 1.0 no longer falls under the
    // sum 1 and goes to index 2.
    const Case cases[] = {{0.0f, 1}, {0.5f, 1}, {0.999f, 1}, {1.0f, 2}, {3.99f, 2}};
    FixedDraw random;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        random.draw = c.draw;
        // Addresses are compared, so the result must be a reference to the element in the vector
        // and not to a copy.
        EXPECT_EQ(&WeightUtils::GetByWeight(items, random), &items[static_cast<std::size_t>(c.expected)]);
        EXPECT_EQ(random.lastMax, 4.0f);
    }
}

TEST(WeightUtils, NothingToChooseFails) {
    FixedDraw random;
    const std::vector<Item> none;
    const std::vector<Item> zeros{Item(0), Item(0)};
    const std::vector<Item> some{Item(1), Item(1)};
    EXPECT_THROW((void)WeightUtils::GetByWeight(none, random), std::runtime_error);
    EXPECT_THROW((void)WeightUtils::GetByWeight(zeros, random), std::runtime_error);
    // The running sums are 1 and 2, and neither exceeds 2, so the search ends without an item. A
    // float range may return its upper bound, which makes this case possible.
    random.draw = 2.0f;  // a draw that reached the total
    try {
        (void)WeightUtils::GetByWeight(some, random);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "[ObjectService] Can't choose object");
    }
}

TEST(WeightUtils, SeededChoicesFollowTheWeights) {
    // The items are shared pointers here, while the tests above hold them by value; the choice
    // works on both. The weights sum to 8, so 8000 draws should give about 1000, 2000, 0 and 5000.
    std::vector<std::shared_ptr<Item>> items{std::make_shared<Item>(1.0f), std::make_shared<Item>(2.0f), std::make_shared<Item>(0.0f),
                                             std::make_shared<Item>(5.0f)};
    SystemRandomProvider random(20240611u);
    constexpr int draws = 8000;
    std::array<int, 4> counts{};
    for (int i = 0; i < draws; ++i) {
        const auto& chosen = WeightUtils::GetByWeight(items, random);
        for (std::size_t k = 0; k < items.size(); ++k)
            if (chosen == items[k]) ++counts[k];
    }
    EXPECT_EQ(counts[2], 0);
    // Chi-square over the three live items, 2 degrees of freedom: 30 is far beyond any chance level.
    const double expected[] = {draws / 8.0, draws * 2 / 8.0, 0, draws * 5 / 8.0};
    double chiSquare = 0;
    // The zero-weight item is left out because its expected count of 0 would be a divisor; it is
    // checked on its own above.
    for (std::size_t k : {0u, 1u, 3u}) chiSquare += std::pow(counts[k] - expected[k], 2) / expected[k];
    EXPECT_LT(chiSquare, 30.0);
}

TEST(SystemRandomProvider, RangesStayInsideTheirBounds) {
    SystemRandomProvider random(7u);
    for (int i = 0; i < 2000; ++i) {
        const float value = random.Value();
        EXPECT_GE(value, 0.0f);
        EXPECT_LT(value, 1.0f);
        // The int range leaves out its upper bound, so 3 must never come up, while the float range
        // below may reach 20.
        const int n = random.Range(-2, 3);
        EXPECT_GE(n, -2);
        EXPECT_LT(n, 3);
        const float f = random.Range(10.0f, 20.0f);
        EXPECT_GE(f, 10.0f);
        EXPECT_LE(f, 20.0f);
        EXPECT_NEAR(Engine::Core::magnitude(random.GetNormalizedVector2()), 1.0f, 1e-5f);
    }
    // An empty int range gives its lower bound instead of failing.
    EXPECT_EQ(random.Range(5, 5), 5);
}

TEST(SystemRandomProvider, SameSeedReplaysTheSequence) {
    SystemRandomProvider a(99u);
    SystemRandomProvider b(99u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(EngineRandomProvider, DrawsFromTheEngineGenerator) {
    Engine::Core::Random engineRandom(5u);
    // Both generators start from the same seed, and each draw moves its generator on. A comparison
    // added or reordered on one side only would put the two out of step for all later lines.
    Engine::Core::Random reference(5u);
    Utils::EngineRandomProvider random(engineRandom);
    EXPECT_EQ(random.Range(0, 100), reference.Range(0, 100));
    EXPECT_EQ(random.Range(1.0f, 2.0f), reference.Range(1.0f, 2.0f));
    EXPECT_EQ(random.Value(), reference.value());
    EXPECT_EQ(random.GetNormalizedVector2(), reference.insideUnitCircle());
}

TEST(Range, RandomUsesTheFloatRange) {
    FixedDraw random;
    random.draw = 1.5f;
    EXPECT_EQ((Utils::Range{1.0f, 2.0f}.Random(random)), 1.5f);
    EXPECT_EQ(random.lastMax, 2.0f);
}

}  // namespace
