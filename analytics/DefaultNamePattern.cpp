/*
 * Turns type and field names into snake-case names by cutting the name into views at capitals,
 * then writing the lower-cased pieces into a shared buffer that is cleared on every call.
 */
#include "analytics/DefaultNamePattern.h"

#include <vector>

namespace Analytics {

namespace {

// Only ASCII letters count, whatever the locale.
bool IsCapital(char c) noexcept { return c >= 'A' && c <= 'Z'; }
char Lower(char c) noexcept { return IsCapital(c) ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string DefaultNamePattern::GetEventNameBySignal(std::string_view signalTypeName) {
    return Outcome(signalTypeName, "Signal");
}

std::string DefaultNamePattern::GetEventParameterByField(std::string_view fieldName) { return Outcome(fieldName, {}); }

std::string DefaultNamePattern::Outcome(std::string_view name, std::string_view ignoredWord) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // Starting at 1 avoids an empty first piece. "ABTest" is cut at 1 and 2 into "A", "B" and
    // "Test", which gives "a_b_test".
    for (std::size_t i = 1; i < name.size(); ++i)
        if (IsCapital(name[i])) {
            pieces.push_back(name.substr(start, i - start));
            start = i;
        }
    if (!name.empty()) pieces.push_back(name.substr(start));

    _stringBuilder.clear();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // The ignored piece goes together with its "_".
        if (!ignoredWord.empty() && pieces[i] == ignoredWord) continue;
        for (char c : pieces[i]) _stringBuilder.push_back(Lower(c));
        if (i + 1 != pieces.size()) _stringBuilder.push_back('_');
    }
    return _stringBuilder;
}

}  // namespace Analytics
