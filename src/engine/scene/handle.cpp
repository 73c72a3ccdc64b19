/*
 * Gives each entity a slot in a shared table and reuses the slots of retired ones. Retiring raises
 * the slot's generation, so ids in old handles no longer match.
 */
#include "engine/scene/handle.h"

#include <stdexcept>

#include "engine/core/type_name.h"

std::vector<Entity::Slot> Entity::slots;
std::vector<uint32_t> Entity::freeSlots;

Entity::Entity() {
  if (freeSlots.empty()) {
    id.slot = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
  } else {
    id.slot = freeSlots.back();
    freeSlots.pop_back();
  }
  id.generation = slots[id.slot].generation;
  slots[id.slot].entity = this;
}

Entity::~Entity() { Retire(); }

void Entity::Retire() {
  // The destructor calls this again after an explicit Retire; without the test the slot would be
  // freed twice.
  if (!IsAlive()) return;
  slots[id.slot] = {nullptr, id.generation + 1};
  freeSlots.push_back(id.slot);
}

void Entity::ThrowEmptyHandle(const std::type_info& type) {
  throw std::logic_error("used an empty handle to a " + TypeName(type));
}
