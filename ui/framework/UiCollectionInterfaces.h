#pragma once

#include <cstddef>
#include <vector>

namespace Ui::Framework {

// The contracts of view collections. C#-style arities become parameter packs: a factory or a
// parametrized view of N parameter types is the one with N types in its pack.

template <class TView>
class IUiCollectionBase {
 public:
  virtual ~IUiCollectionBase() = default;
  [[nodiscard]] virtual int Count() const = 0;
  virtual void Clear() = 0;
  // The views in the collection's order.
  [[nodiscard]] virtual std::vector<TView*> Enumerate() const = 0;
};

template <class TView>
class IUiListCollectionBase : public virtual IUiCollectionBase<TView> {
 public:
  // Throws std::out_of_range for an index not present.
  [[nodiscard]] virtual TView* operator[](int index) const = 0;
  virtual void Remove(TView* view) = 0;
  virtual void RemoveAt(int index) = 0;
};

template <class TView>
class IUiPooledCollectionBase : public virtual IUiCollectionBase<TView> {
 public:
  virtual void Despawn(TView* view) = 0;
};

template <class TView>
class IUiResizableListCollectionBase : public virtual IUiListCollectionBase<TView> {
 public:
  virtual void Resize(int size) = 0;
};

template <class TKey, class TView>
class IUiUniqueCollectionBase : public virtual IUiCollectionBase<TView> {
 public:
  // Throws std::out_of_range for a missing key (the ordered kind answers null instead).
  [[nodiscard]] virtual TView* operator[](const TKey& key) const = 0;
  virtual void Remove(const TKey& key) = 0;
  [[nodiscard]] virtual bool Contains(const TKey& key) const = 0;
};

template <class TView>
class IUiStaticCollection : public virtual IUiListCollectionBase<TView> {};

template <class TKey, class TView>
class IUiUniqueStaticCollection : public virtual IUiUniqueCollectionBase<TKey, TView> {};

template <class TView, class... TArgs>
class IUiFactory {
 public:
  virtual ~IUiFactory() = default;
  virtual TView* Create(TArgs... args) = 0;
};

template <class TView, class... TArgs>
class IUiCollection : public virtual IUiCollectionBase<TView>, public IUiFactory<TView, TArgs...> {};

template <class TView, class... TArgs>
class IUiListCollection : public virtual IUiListCollectionBase<TView>, public IUiFactory<TView, TArgs...> {};

template <class TView, class... TArgs>
class IUiPooledCollection : public virtual IUiPooledCollectionBase<TView>, public IUiFactory<TView, TArgs...> {};

template <class TKey, class TView, class... TArgs>
class IUiUniqueCollection : public virtual IUiUniqueCollectionBase<TKey, TView>, public IUiFactory<TView, TKey, TArgs...> {};

// A view that takes parameters when a collection creates it.
template <class... TArgs>
class IParametrizedView {
 public:
  virtual ~IParametrizedView() = default;
  virtual void Parametrize(TArgs... args) = 0;
};

// A view held in a keyed collection under its own key.
template <class TKey>
class IUniqueView {
 public:
  virtual ~IUniqueView() = default;
  [[nodiscard]] virtual TKey Key() const = 0;
};

}  // namespace Ui::Framework
