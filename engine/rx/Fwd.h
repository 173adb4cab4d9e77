#pragma once

// Forward declarations of the reactive layer, for headers that only pass its types along.

#include <memory>

namespace Engine::Rx {

class IDisposable;
using DisposablePtr = std::shared_ptr<IDisposable>;
class Disposable;
class CompositeDisposable;
struct Unit;
template <class T> struct Observer;
template <class T> class IObservable;
template <class T> class Subject;
template <class T> class ReactiveProperty;
template <class T> class ReactiveCommand;
template <class T> class ReactiveCollection;
class MainThreadScheduler;
class Observable;

}  // namespace Engine::Rx
