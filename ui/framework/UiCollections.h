#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "ui/framework/UiBindExtensions.h"
#include "ui/framework/UiCollectionInterfaces.h"
#include "ui/framework/UiView.h"

namespace Ui::Framework {

namespace Detail {

template <class TView>
std::vector<TView*> Pointers(const std::vector<Engine::Core::Handle<TView>>& handles) {
  std::vector<TView*> views;
  for (const auto& h : handles) views.push_back(h.Get());
  return views;
}

}  // namespace Detail

// Makes, holds and removes many views of one kind for a controller: each view is made from
// the view template `prefab` (with the container's injection when one is set), placed under
// `collectionRoot` (its world position not kept) and shown, then kept in the kind's store.
// Views of a collection are components of their own objects; removing one destroys its object
// (at the end of the frame), a pooled collection hides and keeps it instead.
template <class TView>
class UiCollectionBase : public Engine::Core::Behaviour, public virtual IUiCollectionBase<TView> {
  static_assert(std::is_base_of_v<UiView, TView>, "a collection holds views of the window framework");

 public:
  std::string prefab;
  Engine::Core::Handle<Engine::Core::Transform> collectionRoot;
  std::shared_ptr<Engine::Di::DiContainer> Container;
  UiBindExtensions::ViewInjector Injector;

  [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override { return nullptr; }

 protected:
  // A new view from the template, parametrized with args when there are any.
  template <class... TArgs>
  TView* Make(TArgs&&... args) {
    TView* view = Instantiate();
    Parametrize(view, std::forward<TArgs>(args)...);
    return view;
  }

  TView* Instantiate() {
    Engine::Core::Engine& engine = sceneObject().engine();
    Engine::Core::Engine::Injector inject;
    if (Injector && Container) inject = [this](Engine::Core::SceneObject& root) { Injector(*Container, root); };
    Engine::Core::SceneObject& root = engine.Instantiate(prefab, Engine::Core::Vectors::Zero,
                                                         Engine::Core::Quaternion(1, 0, 0, 0), nullptr, inject);
    auto* view = root.GetComponentInChildren<TView>(true);
    if (!view) {
      engine.Destroy(root);
      throw std::invalid_argument("[UiCollectionBase] The view template " + prefab + " has no view of the collection");
    }
    return view;
  }

  template <class... TArgs>
  static void Parametrize(TView* view, TArgs&&... args) {
    if constexpr (sizeof...(TArgs) > 0) {
      static_assert(std::is_base_of_v<IParametrizedView<std::decay_t<TArgs>...>, TView>,
                    "a view created with parameters implements IParametrizedView of them");
      static_cast<IParametrizedView<std::decay_t<TArgs>...>*>(view)->Parametrize(std::forward<TArgs>(args)...);
    }
  }

  // Parents the view under the root and shows it; each kind then stores it.
  virtual void OnCreated(TView* view) {
    view->SetParent(collectionRoot.Get());
    view->Show();
  }
};

// A list of views in creation order.
template <class TView, class... TArgs>
class UiListCollection : public UiCollectionBase<TView>, public virtual IUiListCollection<TView, TArgs...> {
 public:
  TView* Create(TArgs... args) override {
    TView* view = this->Make(std::move(args)...);
    OnCreated(view);
    return view;
  }
  [[nodiscard]] TView* operator[](int index) const override { return At(index); }
  void Remove(TView* view) override { RemoveAt(IndexOf(view)); }
  void RemoveAt(int index) override {
    TView* view = At(index);
    view->Destroy();
    _views.erase(_views.begin() + index);
  }
  void Clear() override {
    for (const auto& view : _views)
      if (TView* v = view.Get()) v->Destroy();
    _views.clear();
  }
  [[nodiscard]] int Count() const override { return static_cast<int>(_views.size()); }
  [[nodiscard]] std::vector<TView*> Enumerate() const override { return Detail::Pointers(_views); }

 protected:
  void OnCreated(TView* view) override {
    UiCollectionBase<TView>::OnCreated(view);
    _views.emplace_back(view);
  }
  [[nodiscard]] TView* At(int index) const {
    if (index < 0 || index >= Count()) throw std::out_of_range("[UiListCollection] No view at " + std::to_string(index));
    return _views[static_cast<std::size_t>(index)].Get();
  }
  [[nodiscard]] int IndexOf(TView* view) const {
    for (std::size_t i = 0; i < _views.size(); ++i)
      if (_views[i].Get() == view) return static_cast<int>(i);
    return -1;
  }

  std::vector<Engine::Core::Handle<TView>> _views;
};

// A list that makes its own views (without parameters) to reach a size, and drops the oldest
// ones to shrink.
template <class TView>
class UiResizableListCollection : public UiListCollection<TView>, public virtual IUiResizableListCollectionBase<TView> {
 public:
  void Resize(int size) override {
    while (this->Count() < size) this->Create();
    while (this->Count() > size) this->RemoveAt(0);
  }
};

// Live views and spare ones: a despawned view is hidden and kept, and the next Create takes it
// back (re-parented and shown again) before making a new one.
template <class TView, class... TArgs>
class UiPooledCollection : public UiCollectionBase<TView>, public virtual IUiPooledCollection<TView, TArgs...> {
 public:
  TView* Create(TArgs... args) override {
    TView* view = nullptr;
    while (!view && !_pool.empty()) {
      view = _pool.front().Get();
      _pool.erase(_pool.begin());
    }
    if (!view) view = this->Instantiate();
    this->Parametrize(view, std::move(args)...);
    OnCreated(view);
    return view;
  }
  void Despawn(TView* view) override {
    std::erase_if(_views, [view](const Engine::Core::Handle<TView>& v) { return v.Get() == view; });
    view->Hide();
    OnDespawn(view);
    _pool.emplace_back(view);
  }
  void Clear() override {
    while (!_views.empty()) Despawn(_views.front().Get());
  }
  [[nodiscard]] int Count() const override { return static_cast<int>(_views.size()); }
  [[nodiscard]] std::vector<TView*> Enumerate() const override { return Detail::Pointers(_views); }

 protected:
  virtual void OnDespawn(TView* /*view*/) {}
  void OnCreated(TView* view) override {
    UiCollectionBase<TView>::OnCreated(view);
    _views.emplace_back(view);
  }

  std::vector<Engine::Core::Handle<TView>> _views;
  std::vector<Engine::Core::Handle<TView>> _pool;
};

namespace Detail {

// A keyed store: the map's order, or the order of insertion.
template <class TKey, class TView, bool Ordered>
class KeyedViews {
 public:
  void Add(const TKey& key, TView* view) {
    if (Find(key)) throw std::invalid_argument("[UiUniqueCollection] A view with this key is already present");
    entries_.emplace_back(key, view);
    if constexpr (!Ordered)
      std::stable_sort(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  }
  [[nodiscard]] TView* Find(const TKey& key) const {
    for (const auto& [k, v] : entries_)
      if (k == key) return v.Get();
    return nullptr;
  }
  [[nodiscard]] bool Contains(const TKey& key) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
  }
  void Erase(const TKey& key) {
    std::erase_if(entries_, [&](const auto& e) { return e.first == key; });
  }
  void DestroyAll() {
    for (const auto& [k, v] : entries_)
      if (TView* view = v.Get()) view->Destroy();
    entries_.clear();
  }
  [[nodiscard]] int Count() const { return static_cast<int>(entries_.size()); }
  [[nodiscard]] std::vector<TView*> Enumerate() const {
    std::vector<TView*> views;
    for (const auto& e : entries_) views.push_back(e.second.Get());
    return views;
  }

 private:
  std::vector<std::pair<TKey, Engine::Core::Handle<TView>>> entries_;
};

}  // namespace Detail

// Views under their own keys (IUniqueView), made with the key as their first parameter. A key
// already present fails the Create after the view was shown.
template <class TKey, class TView, bool Ordered, class... TArgs>
class UiKeyedCollection : public UiCollectionBase<TView>, public virtual IUiUniqueCollection<TKey, TView, TArgs...> {
  static_assert(std::is_base_of_v<IUniqueView<TKey>, TView>, "a keyed collection holds views that know their key");

 public:
  TView* Create(TKey key, TArgs... args) override {
    TView* view = this->Make(std::move(key), std::move(args)...);
    this->OnCreated(view);
    _views.Add(view->Key(), view);
    return view;
  }
  [[nodiscard]] TView* operator[](const TKey& key) const override {
    TView* view = _views.Find(key);
    if constexpr (!Ordered)
      if (!view) throw std::out_of_range("[UiUniqueCollection] No view with this key");
    return view;
  }
  void Remove(const TKey& key) override {
    TView* view = _views.Find(key);
    if (!view) throw std::out_of_range("[UiUniqueCollection] No view with this key");
    view->Destroy();
    _views.Erase(key);
  }
  [[nodiscard]] bool Contains(const TKey& key) const override { return _views.Contains(key); }
  void Clear() override { _views.DestroyAll(); }
  [[nodiscard]] int Count() const override { return _views.Count(); }
  [[nodiscard]] std::vector<TView*> Enumerate() const override { return _views.Enumerate(); }

 private:
  Detail::KeyedViews<TKey, TView, Ordered> _views;
};

template <class TKey, class TView, class... TArgs>
using UiUniqueCollection = UiKeyedCollection<TKey, TView, false, TArgs...>;
template <class TKey, class TView, class... TArgs>
using UiUniqueOrderedCollection = UiKeyedCollection<TKey, TView, true, TArgs...>;

// Views placed by hand (in the template) rather than made. Clear forgets them and leaves them on
// screen; removing one destroys it.
template <class TView>
class UiStaticCollection : public Engine::Core::Behaviour, public virtual IUiStaticCollection<TView> {
 public:
  std::vector<Engine::Core::Handle<TView>> Views;

  [[nodiscard]] TView* operator[](int index) const override {
    if (index < 0 || index >= Count()) throw std::out_of_range("[UiStaticCollection] No view at " + std::to_string(index));
    return Views[static_cast<std::size_t>(index)].Get();
  }
  void Remove(TView* view) override {
    for (std::size_t i = 0; i < Views.size(); ++i)
      if (Views[i].Get() == view) return RemoveAt(static_cast<int>(i));
    throw std::out_of_range("[UiStaticCollection] The view is not in the collection");
  }
  void RemoveAt(int index) override {
    (*this)[index]->Destroy();
    Views.erase(Views.begin() + index);
  }
  void Clear() override { Views.clear(); }
  [[nodiscard]] int Count() const override { return static_cast<int>(Views.size()); }
  [[nodiscard]] std::vector<TView*> Enumerate() const override { return Detail::Pointers(Views); }
  [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override { return nullptr; }
};

// Hand-placed views by their own keys, mapped when the collection wakes.
template <class TKey, class TView>
class UiUniqueStaticCollection : public Engine::Core::Behaviour, public virtual IUiUniqueStaticCollection<TKey, TView> {
  static_assert(std::is_base_of_v<IUniqueView<TKey>, TView>, "a keyed collection holds views that know their key");

 public:
  std::vector<Engine::Core::Handle<TView>> views;

  void Awake() override {
    for (const auto& v : views)
      if (TView* view = v.Get()) _views.Add(view->Key(), view);
  }
  [[nodiscard]] TView* operator[](const TKey& key) const override {
    TView* view = _views.Find(key);
    if (!view) throw std::out_of_range("[UiUniqueStaticCollection] No view with this key");
    return view;
  }
  void Remove(const TKey& key) override {
    TView* view = (*this)[key];
    std::erase_if(views, [view](const Engine::Core::Handle<TView>& v) { return v.Get() == view; });
    view->Destroy();
    _views.Erase(key);
  }
  [[nodiscard]] bool Contains(const TKey& key) const override { return _views.Contains(key); }
  void Clear() override {
    _views.DestroyAll();
    views.clear();
  }
  [[nodiscard]] int Count() const override { return _views.Count(); }
  [[nodiscard]] std::vector<TView*> Enumerate() const override { return _views.Enumerate(); }
  [[nodiscard]] std::shared_ptr<Engine::Core::Component> Clone() const override { return nullptr; }

 private:
  Detail::KeyedViews<TKey, TView, true> _views;
};

}  // namespace Ui::Framework
