#pragma once

#include <memory>

/// The result of work that finishes in a later frame. It turns done on the main thread, between frames.
template <class T>
class Pending {
 public:
  bool IsDone() const { return state->isDone; }
  const T& Result() const { return state->result; }  ///< Empty until it is done.

  /// For whoever does the work.
  void Finish(T result) const { *state = {std::move(result), true}; }

 private:
  struct State {
    T result{};
    bool isDone = false;
  };
  std::shared_ptr<State> state = std::make_shared<State>();
};
