#pragma once

#include <functional>
#include <vector>

#include "engine/scene/handle.h"

/// The functions to call when something happens, in the order in which they were added.
template <class... Args>
class Listeners {
 public:
  void Add(std::function<void(Args...)> listener) { listeners.push_back(std::move(listener)); }

  /// Calls a component's method for as long as the component exists: `onClick.Add(*this, &Shop::Open)`.
  template <class T, class Method>
  void Add(T& component, Method method) {
    Add([target = Handle<T>(component), method](Args... args) {
      if (target) std::invoke(method, *target, args...);
    });
  }

  void Clear() { listeners.clear(); }

  /// Listeners may add and clear listeners; that holds from the next call on.
  void operator()(Args... args) const {
    for (const auto& listener : std::vector(listeners)) listener(args...);
  }

 private:
  std::vector<std::function<void(Args...)>> listeners;
};
