#pragma once

#include <vector>

#include <nlohmann/json.hpp>

namespace Plugins::Extensions::SpreadsheetUtil {

// Table rows read as JSON: {"List": [row, ...]}.
template <class T>
struct JsonItems {
    std::vector<T> List;
};

template <class T>
void to_json(nlohmann::json& json, const JsonItems<T>& items) {
    json = nlohmann::json{{"List", items.List}};
}

// An absent "List" reads as no rows; one of the wrong type throws the reader's error.
template <class T>
void from_json(const nlohmann::json& json, JsonItems<T>& items) {
    items.List.clear();
    if (const auto list = json.find("List"); list != json.end()) list->get_to(items.List);
}

}  // namespace Plugins::Extensions::SpreadsheetUtil
