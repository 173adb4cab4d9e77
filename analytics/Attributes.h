#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/di/SignalTypeInfo.h"

// The marks that rename, drop or restrict analytics events and their parameters, per sink. A mark
// that names a sink type applies only while that sink's handler works; one without applies to all.
namespace Analytics::Attributes {

// A mark that may be limited to one kind of event handler.
class SinkMark : public Engine::Di::Mark {
public:
    SinkMark() = default;
    explicit SinkMark(const std::type_info& analyticServiceType) : AnalyticServiceType(analyticServiceType) {}

    std::optional<std::type_index> AnalyticServiceType;

    // True when the mark is not limited, or limited to the run-time type of handler.
    [[nodiscard]] bool Matches(const std::type_info& handlerType) const noexcept {
        return !AnalyticServiceType.has_value() || *AnalyticServiceType == std::type_index(handlerType);
    }
};

// The event is sent only on a listed platform, whichever sink handles it.
class PlatformOnlyAttribute : public Engine::Di::Mark {
public:
    explicit PlatformOnlyAttribute(std::vector<Engine::Core::RuntimePlatform> platforms) : Platforms(std::move(platforms)) {}
    std::vector<Engine::Core::RuntimePlatform> Platforms;
};

// Drops the event (on a type or method) or the parameter (on a field).
class IgnoreAttribute : public SinkMark {
public:
    using SinkMark::SinkMark;
};

// Names a bool field of the event: when it holds false the event is not sent.
class SendIfAttribute : public SinkMark {
public:
    explicit SendIfAttribute(std::string fieldIsTrue) : FieldIsTrue(std::move(fieldIsTrue)) {}
    SendIfAttribute(const std::type_info& analyticServiceType, std::string fieldIsTrue)
        : SinkMark(analyticServiceType), FieldIsTrue(std::move(fieldIsTrue)) {}
    std::string FieldIsTrue;
};

// Replaces the event's name or the parameter's name; of several that match, the last one wins.
class OverrideAttribute : public SinkMark {
public:
    explicit OverrideAttribute(std::string name) : Name(std::move(name)) {}
    OverrideAttribute(const std::type_info& analyticServiceType, std::string name)
        : SinkMark(analyticServiceType), Name(std::move(name)) {}
    std::string Name;
};

// Only calls of proxied methods that carry it become events.
class AnalyticAttribute : public Engine::Di::Mark {};

// Declared for the proxied services' descriptions; nothing reads them yet.
class AAnalyticAttribute : public Engine::Di::Mark {
public:
    AAnalyticAttribute() = default;
    AAnalyticAttribute(std::string event, std::string sendEventConditionFieldName)
        : Event(std::move(event)), SendEventConditionFieldName(std::move(sendEventConditionFieldName)) {}
    AAnalyticAttribute(std::string event, std::vector<std::string> params, std::string returnValueParameter)
        : Event(std::move(event)), Params(std::move(params)), ReturnValueParameter(std::move(returnValueParameter)) {}
    AAnalyticAttribute(std::string event, std::vector<std::string> params, bool returnValueParameterAsClass)
        : Event(std::move(event)), Params(std::move(params)), ReturnValueParameterAsClass(returnValueParameterAsClass) {}
    AAnalyticAttribute(std::string event, bool returnValueParameterAsClass)
        : Event(std::move(event)), ReturnValueParameterAsClass(returnValueParameterAsClass) {}

    std::string Event;
    std::string SendEventConditionFieldName;
    std::vector<std::string> Params;
    std::string ReturnValueParameter;
    bool ReturnValueParameterAsClass = false;
};

class SendEventConditionAttribute : public Engine::Di::Mark {
public:
    explicit SendEventConditionAttribute(bool expectedValue = true) : ExpectedValue(expectedValue) {}
    bool ExpectedValue;
};

class RevenueEventAttribute : public Engine::Di::Mark {
public:
    explicit RevenueEventAttribute(std::string sendEventConditionFieldName = {})
        : SendEventConditionFieldName(std::move(sendEventConditionFieldName)) {}
    std::string SendEventConditionFieldName;
};

class SettingsAttribute : public Engine::Di::Mark {
public:
    explicit SettingsAttribute(std::string parameter = {}) : Parameter(std::move(parameter)) {}
    std::string Parameter;
};

class UpdateUsernameAttribute : public Engine::Di::Mark {};

class UiEventAttribute : public Engine::Di::Mark {
public:
    explicit UiEventAttribute(std::string event) : Event(std::move(event)), ApplyPreviousWindowsNames(true) {}
    UiEventAttribute(std::string event, bool applyPreviousWindowsNames, bool publishEventWithDelay)
        : Event(std::move(event)),
          ApplyPreviousWindowsNames(applyPreviousWindowsNames),
          PublishEventWithDelay(publishEventWithDelay) {}
    std::string Event;
    bool ApplyPreviousWindowsNames = false;
    bool PublishEventWithDelay = false;
};

}  // namespace Analytics::Attributes
