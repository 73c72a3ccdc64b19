/*
 * Answers searches by component type, tag and name by walking the scene's own lists. Object
 * searches follow the order of `objects`. Component searches visit one list for each exact type
 * and settle the order by serial number, because the order of a hash map means nothing. Entries
 * that are no longer alive can still be in the lists and are passed over.
 */
#include "engine/scene/scene.h"

namespace {

bool IsSearched(const SceneObject& object, Inactive inactive) {
  return object.IsAlive() && (object.IsActive() || inactive == Inactive::Include);
}

// Both the component and its object must be alive. Whether the component is enabled is not looked
// at.
bool IsSearched(const Component& component, Inactive inactive) {
  return component.IsAlive() && IsSearched(component.Object(), inactive);
}

template <class Test>
Handle<SceneObject> FirstActive(const std::vector<std::unique_ptr<SceneObject>>& objects, const Test& test) {
  for (const auto& object : objects) {
    if (IsSearched(*object, Inactive::Skip) && test(*object)) return object.get();
  }
  return {};
}

}  // namespace

// Components are kept by their exact type, so testing one tells about all of that type.

Component* Scene::FindFirst(TypeTest isMatch, Inactive inactive) const {
  Component* first = nullptr;
  for (const auto& [type, components] : componentsByType) {
    // A base class can match several lists. The check for emptiness must come first, as `front`
    // needs an element.
    if (components.empty() || !isMatch(*components.front())) continue;
    const auto found = std::ranges::find_if(components, [inactive](const auto& c) { return IsSearched(*c, inactive); });
    // Only the first eligible component of each list competes, which relies on each list being in
    // serial order. If two lists offer serials 7 and 4, the one with 4 is returned.
    if (found != components.end() && (!first || (*found)->serial < first->serial)) first = found->get();
  }
  return first;
}

std::vector<Component*> Scene::FindEvery(TypeTest isMatch, Inactive inactive) const {
  std::vector<Component*> found;
  for (const auto& [type, components] : componentsByType) {
    if (components.empty() || !isMatch(*components.front())) continue;
    for (const auto& component : components) {
      if (IsSearched(*component, inactive)) found.push_back(component.get());
    }
  }
  // Merges the lists of different types into one order of making.
  std::ranges::sort(found, {}, &Component::Serial);
  return found;
}

Handle<SceneObject> Scene::FindWithTag(std::string_view tag) {
  return FirstActive(Current().objects, [tag](const SceneObject& object) { return object.tag == tag; });
}

Handle<SceneObject> Scene::FindNamed(std::string_view name) {
  return FirstActive(Current().objects, [name](const SceneObject& object) { return object.name == name; });
}

std::vector<Handle<SceneObject>> Scene::FindAllWithTag(std::string_view tag) {
  // Starts from the active objects only, so a tagged but inactive object is not found.
  std::vector<Handle<SceneObject>> found = Objects();
  std::erase_if(found, [tag](Handle<SceneObject> object) { return object->tag != tag; });
  return found;
}

std::vector<Handle<SceneObject>> Scene::Objects(Inactive inactive) {
  std::vector<Handle<SceneObject>> found;
  for (const auto& object : Current().objects) {
    if (IsSearched(*object, inactive)) found.emplace_back(object.get());
  }
  return found;
}
