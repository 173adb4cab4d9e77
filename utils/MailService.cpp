#include "utils/MailService.h"

#include "engine/core/Application.h"

namespace Utils {

namespace {

std::string Escape(const std::string& text) {
    // The escaping writes a literal "+" as "%2B", so every "+" left in its result was a space.
    std::string escaped = Engine::Core::Application::EscapeURL(text);
    std::string result;
    for (char c : escaped) {
        if (c == '+') result += "%20";
        else result += c;
    }
    return result;
}

}  // namespace

void MailService::Open(const Mail& mail) {
    application_.OpenURL("mailto:" + Escape(mail.Email) + "?subject=" + Escape(mail.Subject) + "&body=" + Escape(mail.Body));
}

}  // namespace Utils
