/*
 * Converts pipeline parameters to the forms the analytics SDK takes and logs the event name after
 * sending.
 */
#include "analytics/sinks/FirebaseEventHandler.h"

#include "engine/core/Log.h"

namespace Analytics {

void FirebaseEventHandler::SendEvent(const std::string& eventName, const EventParameters& parameters) {
    if (parameters.empty()) {
        sdk_->LogEvent(eventName);
    } else {
        std::vector<FirebaseParameter> list;
        list.reserve(parameters.size());
        for (const auto& [name, value] : parameters) {
            // get_if gives null when the variant holds another type, so numbers keep their kind
            // and the rest falls through to ToText.
            if (const double* d = std::get_if<double>(&value)) list.push_back({name, *d});
            else if (const std::int64_t* i = std::get_if<std::int64_t>(&value)) list.push_back({name, *i});
            else list.push_back({name, ToText(value)});
        }
        sdk_->LogEvent(eventName, list);
    }
    Engine::Core::Log::Message("[FirebaseEventHandler] Send event: " + eventName);
}

}  // namespace Analytics
