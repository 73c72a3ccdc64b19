#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

/// A binary heap of fixed capacity, whose first item is the one that compares lowest.
template <class T>
class PriorityQueue {
 public:
  /// Negative when the first argument comes first, positive when the second does.
  using Comparer = std::function<int(const T&, const T&)>;

  PriorityQueue(int maxSize, Comparer comparer) : _comparer(std::move(comparer)), capacity(maxSize) {
    if (maxSize < 0) throw std::invalid_argument("the queue's size is negative");
    _heap.reserve(maxSize);
  }

  /// By the items' own order: `type` 0 puts the largest first, any other the smallest.
  PriorityQueue(int maxSize, int type)
      : PriorityQueue(maxSize,
                      [sign = type == 0 ? -1 : 1](const T& a, const T& b) { return sign * ((b < a) - (a < b)); }) {}

  void Push(T x) {
    if (Count() == capacity) throw std::length_error("the queue is full");
    _heap.push_back(std::move(x));
    std::ranges::push_heap(_heap, [this](const T& a, const T& b) { return _comparer(a, b) > 0; });
  }

  T Pop() {
    RequireItems();
    std::swap(_heap.front(), _heap.back());
    T first = std::move(_heap.back());
    _heap.pop_back();
    SiftRootDown();
    return first;
  }

  const T& Peek() const {
    RequireItems();
    return _heap.front();
  }

  int Count() const { return static_cast<int>(_heap.size()); }
  bool Contains(const T& x) const { return std::ranges::find(_heap, x) != _heap.end(); }
  void Clear() { _heap.clear(); }

  /// The items in the order in which they would be popped.
  std::vector<T> ToArray() const {
    std::vector<T> items;
    for (PriorityQueue rest = *this; rest.Count() > 0;) items.push_back(rest.Pop());
    return items;
  }

  /// A range over a copy, so that walking it, to the end or not, leaves the queue as it was.
  std::vector<T> GetEnumerator() const { return ToArray(); }

 private:
  /// Not `std::pop_heap`, which leaves the order of equal items to the library.
  void SiftRootDown() {
    for (size_t parent = 0, child = 1; child < _heap.size(); parent = child, child = 2 * child + 1) {
      if (child + 1 < _heap.size() && _comparer(_heap[child + 1], _heap[child]) < 0) ++child;
      if (_comparer(_heap[child], _heap[parent]) >= 0) return;
      std::swap(_heap[parent], _heap[child]);
    }
  }

  void RequireItems() const {
    if (_heap.empty()) throw std::out_of_range("the queue is empty");
  }

  Comparer _comparer;
  std::vector<T> _heap;
  int capacity;
};
