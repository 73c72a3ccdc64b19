#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <typeinfo>
#include <vector>

/// Names a place in the table of live entities. A generation is never used twice, so an old id stays dead for good.
struct EntityId {
  uint32_t slot = 0;
  uint32_t generation = 0;

  friend auto operator<=>(EntityId, EntityId) = default;
};

/// What a `Handle` can refer to: a scene object or a component.
class Entity {
 public:
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  EntityId Id() const { return id; }
  bool IsAlive() const { return Find(id) != nullptr; }

  static Entity* Find(EntityId id) {
    return id.slot < slots.size() && slots[id.slot].generation == id.generation ? slots[id.slot].entity : nullptr;
  }
  [[noreturn]] static void ThrowEmptyHandle(const std::type_info& type);

 protected:
  Entity();
  /// Empties every handle to this entity. Its memory stays valid until the end of the frame.
  void Retire();

 private:
  struct Slot {
    Entity* entity = nullptr;
    uint32_t generation = 1;
  };
  static std::vector<Slot> slots;
  static std::vector<uint32_t> freeSlots;

  EntityId id;
};

template <class Derived, class Base>
concept KindOf = std::convertible_to<Derived*, Base*>;

/// A checked reference to a scene object or component. It reads as empty once its target is destroyed, and using an
/// empty handle throws. `T` may be incomplete wherever the handle is only stored, copied or tested.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <KindOf<T> U>
  Handle(U* target) : id(target ? target->Id() : EntityId{}) {}
  template <KindOf<T> U>
  Handle(U& target) : id(target.Id()) {}
  template <KindOf<T> U>
  Handle(Handle<U> other) : id(other.Id()) {}

  explicit operator bool() const { return Entity::Find(id) != nullptr; }
  T* Get() const { return static_cast<T*>(Entity::Find(id)); }  ///< Null when empty. Never keep the pointer.
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) Entity::ThrowEmptyHandle(typeid(T));
    return *target;
  }

  EntityId Id() const { return id; }

  /// Two handles are equal when they were made from the same target, dead or alive. Test emptiness with `!handle`.
  friend bool operator==(Handle a, Handle b) { return a.id == b.id; }
  friend bool operator==(Handle, std::nullptr_t) = delete;

 private:
  EntityId id;
};

template <class T>
struct std::hash<Handle<T>> {  // NOLINT(bugprone-std-namespace-modification): it is for a type of our own.
  size_t operator()(Handle<T> handle) const { return handle.Id().slot; }
};

/// Drops the handles whose targets are gone.
template <class T>
void EraseDestroyed(std::vector<Handle<T>>& handles) {
  std::erase_if(handles, [](Handle<T> handle) { return !handle; });
}
