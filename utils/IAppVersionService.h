/*
 * Lets callers ask for a Version without knowing what supplies it.
 */
#pragma once

#include "utils/Version.h"

namespace Utils {

class IAppVersionService {
public:
    virtual ~IAppVersionService() = default;
    [[nodiscard]] virtual Version GetVersion() = 0;
};

}  // namespace Utils
