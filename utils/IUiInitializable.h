#pragma once

namespace Utils {

// A user-interface controller that is initialised on request rather than at container start.
class IUiInitializable {
public:
    virtual ~IUiInitializable() = default;
    virtual void Initialize() = 0;
};

}  // namespace Utils
