#pragma once

#include "engine/rx/IObservable.h"
#include "engine/rx/Subject.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Rx {

template <class T>
struct CollectionAddEvent {
    int Index;
    T Value;
};

template <class T>
struct CollectionRemoveEvent {
    int Index;
    T Value;
};

template <class T>
struct CollectionReplaceEvent {
    int Index;
    T OldValue;
    T NewValue;
};

// A list that reports its changes. Each change is made first and reported after, so an
// observer sees the list as it is after the change: add, remove and replace carry the
// index and value(s); Clear reports a reset; every change of size also reports the new
// count, after the change's own event. Replacing an item with an equal one still reports.
// Main thread only.
template <class T>
class ReactiveCollection {
public:
    ReactiveCollection() = default;
    ReactiveCollection(std::initializer_list<T> items) : items_(items) {}
    ReactiveCollection(const ReactiveCollection&) = delete;  // observers belong to one collection
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;

    void Add(T item) { Insert(Count(), std::move(item)); }

    void Insert(int index, T item) {
        if (index < 0 || index > Count()) throw OutOfRange("Insert", index);
        items_.insert(items_.begin() + index, item);
        add_.OnNext(CollectionAddEvent<T>{index, std::move(item)});
        countChanged_.OnNext(Count());
    }

    // Removes the first item equal to `item`; false when there is none.
    bool Remove(const T& item) {
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it == items_.end()) return false;
        RemoveAt(static_cast<int>(it - items_.begin()));
        return true;
    }

    void RemoveAt(int index) {
        CheckIndex("RemoveAt", index);
        T removed = std::move(items_[index]);
        items_.erase(items_.begin() + index);
        remove_.OnNext(CollectionRemoveEvent<T>{index, std::move(removed)});
        countChanged_.OnNext(Count());
    }

    // Replaces the item at `index` (the C# indexer's setter).
    void SetItem(int index, T item) {
        CheckIndex("SetItem", index);
        T old = std::exchange(items_[index], item);
        replace_.OnNext(CollectionReplaceEvent<T>{index, std::move(old), std::move(item)});
    }

    void Clear() {
        const bool hadItems = !items_.empty();
        items_.clear();
        reset_.OnNext(Unit{});
        if (hadItems) countChanged_.OnNext(0);
    }

    [[nodiscard]] const T& operator[](int index) const {
        CheckIndex("operator[]", index);
        return items_[index];
    }
    [[nodiscard]] int Count() const noexcept { return static_cast<int>(items_.size()); }
    [[nodiscard]] auto begin() const noexcept { return items_.begin(); }
    [[nodiscard]] auto end() const noexcept { return items_.end(); }

    [[nodiscard]] IObservable<CollectionAddEvent<T>> ObserveAdd() const { return add_.AsObservable(); }
    [[nodiscard]] IObservable<CollectionRemoveEvent<T>> ObserveRemove() const { return remove_.AsObservable(); }
    [[nodiscard]] IObservable<CollectionReplaceEvent<T>> ObserveReplace() const { return replace_.AsObservable(); }
    [[nodiscard]] IObservable<Unit> ObserveReset() const { return reset_.AsObservable(); }
    [[nodiscard]] IObservable<int> ObserveCountChanged() const { return countChanged_.AsObservable(); }

private:
    static std::out_of_range OutOfRange(const char* operation, int index) {
        return std::out_of_range(std::string("[ReactiveCollection] ") + operation + ": index " +
                                 std::to_string(index) + " is out of range");
    }
    void CheckIndex(const char* operation, int index) const {
        if (index < 0 || index >= Count()) throw OutOfRange(operation, index);
    }

    std::vector<T> items_;
    Subject<CollectionAddEvent<T>> add_;
    Subject<CollectionRemoveEvent<T>> remove_;
    Subject<CollectionReplaceEvent<T>> replace_;
    Subject<Unit> reset_;
    Subject<int> countChanged_;
};

}  // namespace Engine::Rx
