/*
 * Lets an object be started without knowing its concrete type.
 */
#pragma once

namespace Utils {

class IStartable {
public:
    virtual ~IStartable() = default;
    virtual void Start() = 0;
};

}  // namespace Utils
