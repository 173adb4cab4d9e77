/*
 * Plain mail data, held unescaped; the mail service escapes each part.
 */
#pragma once

#include <string>

namespace Utils {

struct Mail {
    std::string Email;
    std::string Subject;
    std::string Body;
};

}  // namespace Utils
