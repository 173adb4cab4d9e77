#pragma once

#include <ranges>
#include <utility>
#include <vector>

namespace Plugins::Extensions::SpreadsheetUtil {

class LinqExtensions {
public:
    LinqExtensions() = delete;

    // The sequence cut into runs before every element the predicate holds for: every run but
    // perhaps the first begins with such an element, no run is empty, and an empty sequence gives
    // no runs.
    template <std::ranges::input_range Range, class Predicate>
    [[nodiscard]] static auto SplitBy(Range&& sequence, Predicate predicate) {
        using Element = std::ranges::range_value_t<Range>;
        std::vector<std::vector<Element>> runs;
        std::vector<Element> current;
        for (auto&& element : sequence) {
            if (predicate(element) && !current.empty()) runs.push_back(std::exchange(current, {}));
            current.push_back(element);
        }
        if (!current.empty()) runs.push_back(std::move(current));
        return runs;
    }
};

}  // namespace Plugins::Extensions::SpreadsheetUtil
