#pragma once

#include <string>
#include <string_view>

namespace Analytics {

// How type and field names become event and parameter names.
class INamePattern {
public:
    virtual ~INamePattern() = default;
    [[nodiscard]] virtual std::string GetEventNameBySignal(std::string_view signalTypeName) = 0;
    [[nodiscard]] virtual std::string GetEventParameterByField(std::string_view fieldName) = 0;
};

// Splits a name before every capital but the first, lower-cases the pieces and joins them with "_";
// event names drop the piece "Signal" ("SignalGameStart" gives "game_start", "AdType" "ad_type").
// Reuses one text builder, so it is for one thread.
class DefaultNamePattern final : public INamePattern {
public:
    [[nodiscard]] std::string GetEventNameBySignal(std::string_view signalTypeName) override;
    [[nodiscard]] std::string GetEventParameterByField(std::string_view fieldName) override;

private:
    [[nodiscard]] std::string Outcome(std::string_view name, std::string_view ignoredWord);
    std::string _stringBuilder;
};

}  // namespace Analytics
