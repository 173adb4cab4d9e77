#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/EngineHarness.h"

namespace TestSupport {

// A locale whose numbers use a decimal comma (de_DE.UTF-8), compiled by localedef into a folder of
// the test's own and made visible through LOCPATH, so tests of locale-proof number text run on
// every machine, whatever locales it has installed. ok() is false only where localedef itself is
// missing. The C library reads LOCPATH at each setlocale; the variable is restored at the end.
class DecimalCommaLocale {
public:
    static constexpr const char* Name = "de_DE.UTF-8";

    DecimalCommaLocale() {
        const std::string made = "localedef -i de_DE -f UTF-8 " + (folder_.path() / Name).string() + " >/dev/null 2>&1";
        ok_ = std::system(made.c_str()) == 0;
        if (const char* old = std::getenv("LOCPATH")) previous_ = old;
        if (ok_) setenv("LOCPATH", folder_.path().c_str(), 1);
    }
    ~DecimalCommaLocale() {
        if (!ok_) return;
        if (previous_.empty()) unsetenv("LOCPATH");
        else setenv("LOCPATH", previous_.c_str(), 1);
    }
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;  // owns the environment change
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

    [[nodiscard]] bool ok() const noexcept { return ok_; }

private:
    TempDir folder_;
    bool ok_ = false;
    std::string previous_;
};

}  // namespace TestSupport
