#pragma once

#include <memory>

namespace Shell {

// One record kept as one stored object. Save and Remove never throw (a failure is logged); Load
// gives null when nothing is stored.
template <class T>
class IDao {
public:
    virtual ~IDao() = default;

    virtual void Save(std::shared_ptr<T> entity) = 0;
    [[nodiscard]] virtual std::shared_ptr<T> Load() = 0;
    virtual void Remove() = 0;
    // Something is stored, readable or not: a Load that then gives null met a damaged record.
    [[nodiscard]] virtual bool Exists() { return false; }
};

}  // namespace Shell
