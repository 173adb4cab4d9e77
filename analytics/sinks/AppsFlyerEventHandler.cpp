/*
 * Turns every parameter value into text, since the attribution SDK takes only string pairs, and
 * logs the event name after the SDK call returns.
 */
#include "analytics/sinks/AppsFlyerEventHandler.h"

#include "engine/core/Log.h"

namespace Analytics {

void AppsFlyerEventHandler::SendEvent(const std::string& eventName, const EventParameters& parameters) {
    TextParameters texts;
    texts.reserve(parameters.size());
    for (const auto& [name, value] : parameters) texts.emplace_back(name, ToText(value));
    sdk_->SendEvent(eventName, texts);
    Engine::Core::Log::Message("[AppsFlyerEventHandler] Send event: " + eventName);
}

}  // namespace Analytics
