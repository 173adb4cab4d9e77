/*
 * Turns a signal, or the return value of a marked proxied call, into one named event. Both paths
 * run the same steps: check the marks, pick the condition field and the name, scan the object's
 * fields into parameters, then hand the result to SendEvent. ScanParameters calls itself for
 * nested objects and adds to the same parameter list. Marks decide what is left out or renamed,
 * and where no override matches, _namePattern supplies the name.
 */
#include "analytics/AEventHandler.h"

#include <algorithm>
#include <typeinfo>
#include <variant>

#include "analytics/Attributes.h"

namespace Analytics {

using namespace Attributes;
using Engine::Di::Marks;
using Engine::Di::MarksOf;

bool AEventHandler::Allowed(const Marks& marks) const {
    // Every platform mark must list platform_, so two marks with different lists admit only the
    // platforms they share; no mark admits all.
    for (const PlatformOnlyAttribute* only : MarksOf<PlatformOnlyAttribute>(marks))
        if (std::find(only->Platforms.begin(), only->Platforms.end(), platform_) == only->Platforms.end()) return false;
    for (const IgnoreAttribute* ignore : MarksOf<IgnoreAttribute>(marks))
        if (ignore->Matches(typeid(*this))) return false;
    return true;
}

std::string AEventHandler::ConditionField(const Marks& marks) const {
    // The first matching mark wins here, whereas OverriddenName lets the last one win.
    for (const SendIfAttribute* sendIf : MarksOf<SendIfAttribute>(marks))
        if (sendIf->Matches(typeid(*this))) return sendIf->FieldIsTrue;
    return {};
}

std::string AEventHandler::OverriddenName(const Marks& marks) const {
    std::string name;
    for (const OverrideAttribute* over : MarksOf<OverrideAttribute>(marks))
        if (over->Matches(typeid(*this))) name = over->Name;
    return name;
}

void AEventHandler::HandleSignal(const Engine::Di::SignalRef& signal) {
    if (signal.signal == nullptr || signal.type == nullptr) return;
    const Engine::Di::SignalTypeInfo& type = *signal.type;
    if (!Allowed(type.marks)) return;
    const std::string condition = ConditionField(type.marks);
    std::string eventName = OverriddenName(type.marks);
    if (eventName.empty()) eventName = _namePattern->GetEventNameBySignal(type.name);
    EventParameters parameters;
    if (ScanParameters(signal.signal, type, condition, parameters)) SendEvent(eventName, parameters);
}

void AEventHandler::HandleSignalProxyBefore(const Proxifier::IMethodMessage& /*methodMessage*/) {}

void AEventHandler::HandleSignalProxyAfter(const Proxifier::IReturnMessage& methodMessage) {
    const Proxifier::MethodInfo& method = methodMessage.MethodInfo();
    if (method.MarksOf<AnalyticAttribute>().empty()) return;
    // The method's own marks decide admission and the event name; only the condition comes from
    // the marks of the return type.
    if (!Allowed(method.Marks())) return;
    const Engine::Di::SignalRef result = method.ReadReturnValue(methodMessage.ReturnValue());
    if (result.signal == nullptr || result.type == nullptr) return;
    const std::string condition = ConditionField(method.ReturnTypeMarks());
    std::string eventName = OverriddenName(method.Marks());
    if (eventName.empty()) eventName = _namePattern->GetEventNameBySignal(Engine::Di::ShortTypeName(method.ReturnTypeName()));
    EventParameters parameters;
    if (ScanParameters(result.signal, *result.type, condition, parameters)) SendEvent(eventName, parameters);
}

void AEventHandler::HandleAnalyticables(const std::vector<std::shared_ptr<IAnalyticable>>& /*analyticables*/) {}

bool AEventHandler::ScanParameters(const void* object, const Engine::Di::SignalTypeInfo& type,
                                   const std::string& conditionField, EventParameters& parameters) {
    for (const Engine::Di::SignalFieldInfo& field : type.fields) {
        const Engine::Di::FieldValue value = field.get(object);
        // A field without a value is skipped before the condition test, so an absent condition
        // field does not stop the event.
        if (std::holds_alternative<std::monostate>(value)) continue;
        // Tested before the ignore marks, so an ignored field can still hold the event back. With
        // the fields id = 5 and active = false and the condition "active", id is added, then false
        // is returned and the caller sends nothing.
        if (field.name == conditionField) {
            if (const bool* flag = std::get_if<bool>(&value); flag != nullptr && !*flag) return false;
        }
        bool ignored = false;
        for (const IgnoreAttribute* ignore : MarksOf<IgnoreAttribute>(field.marks))
            ignored = ignored || ignore->Matches(typeid(*this));
        if (ignored) continue;
        std::string name = OverriddenName(field.marks);
        if (name.empty()) name = _namePattern->GetEventParameterByField(field.name);

        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, Engine::Di::NestedValue>) {
                    if (v.object == nullptr || v.type == nullptr) return;
                    // The nested object's condition is the holder's own, whichever sink it names; a
                    // false one only ends the nested scan.
                    const auto holderConditions = MarksOf<SendIfAttribute>(type.marks);
                    const std::string nestedCondition =
                        holderConditions.empty() ? std::string() : holderConditions.front()->FieldIsTrue;
                    (void)ScanParameters(v.object, *v.type, nestedCondition, parameters);
                } else if constexpr (!std::is_same_v<V, std::monostate>) {
                    // Fields of nested objects land here too, in the same list under their own
                    // names; the name of the field holding the object is not used.
                    parameters.Add(std::move(name), ParameterValue(v));
                }
            },
            value);
    }
    return true;
}

}  // namespace Analytics
