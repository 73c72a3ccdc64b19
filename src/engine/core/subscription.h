#pragma once

#include <functional>
#include <utility>

/// Keeps a listener registered until it is destroyed or assigned over.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> onCancel) : cancel(std::move(onCancel)) {}
  Subscription(Subscription&& other) noexcept : cancel(std::exchange(other.cancel, nullptr)) {}
  Subscription& operator=(Subscription other) noexcept {
    std::swap(cancel, other.cancel);
    return *this;
  }
  ~Subscription() {
    if (cancel) cancel();
  }

 private:
  std::function<void()> cancel;
};
