#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Analytics {

// One parameter value as the pipeline hands it to a sink; the sink decides how each kind is sent.
using ParameterValue = std::variant<bool, std::int32_t, std::int64_t, float, double, std::string>;

// The value's text as the sinks send it: "True"/"False" for a bool, the shortest decimal that reads
// back exactly for a float or double.
[[nodiscard]] std::string ToText(const ParameterValue& value);

// An event's parameters in the order they were added. Adding a name again replaces its value in
// place.
class EventParameters {
public:
    using Entry = std::pair<std::string, ParameterValue>;

    void Add(std::string name, ParameterValue value) {
        for (Entry& entry : entries_)
            if (entry.first == name) {
                entry.second = std::move(value);
                return;
            }
        entries_.emplace_back(std::move(name), std::move(value));
    }

    [[nodiscard]] const ParameterValue* Find(const std::string& name) const noexcept {
        for (const Entry& entry : entries_)
            if (entry.first == name) return &entry.second;
        return nullptr;
    }

    [[nodiscard]] bool empty() const noexcept { return entries_.empty(); }
    [[nodiscard]] std::size_t size() const noexcept { return entries_.size(); }
    [[nodiscard]] auto begin() const noexcept { return entries_.begin(); }
    [[nodiscard]] auto end() const noexcept { return entries_.end(); }
    friend bool operator==(const EventParameters&, const EventParameters&) = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace Analytics
