#pragma once

#include <vector>

namespace Utils {

// A keyed store of items; declared for callers, implemented by none yet.
template <class TKey, class TItem>
class IRepository {
public:
    virtual ~IRepository() = default;
    [[nodiscard]] virtual std::vector<TItem> GetAllItems() = 0;
    virtual void Add(const TKey& id, const TItem& item) = 0;
    [[nodiscard]] virtual TItem Get(const TKey& id) = 0;
    [[nodiscard]] virtual bool HasItem(const TKey& id) = 0;
    virtual void Update(const TKey& id, const TItem& item) = 0;
    virtual void Delete(const TKey& id) = 0;
};

}  // namespace Utils
