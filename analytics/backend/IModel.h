#pragma once

#include <cstdint>

namespace Analytics::Backend {

// A model kept in the store: Id is the key of its record, 0 until it is stored.
class IModel {
public:
    virtual ~IModel() = default;
    virtual void SetId(std::int64_t id) = 0;
    [[nodiscard]] virtual std::int64_t GetId() const = 0;
};

}  // namespace Analytics::Backend
