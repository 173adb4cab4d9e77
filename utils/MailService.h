#pragma once

#include "utils/Mail.h"

namespace Engine::Core {
class Application;
}

namespace Utils {

class IMailService {
public:
    virtual ~IMailService() = default;
    virtual void Open(const Mail& mail) = 0;
};

// Opens the mail composer through a "mailto:" link. Each part is escaped by the engine's URL
// escaping with "+" then written as "%20", since mail programs read a plus as a plus.
class MailService final : public IMailService {
public:
    explicit MailService(Engine::Core::Application& application) noexcept : application_(application) {}
    void Open(const Mail& mail) override;

private:
    Engine::Core::Application& application_;
};

}  // namespace Utils
