/*
 * Owns the objects and components and drives loading, waking, callbacks, messages and destruction.
 * Components that go live wait in pendingStarts, from where RunPendingStarts puts them on the
 * three callback lists. Destruction has two stages: Remove empties the handles at once, while
 * ReleaseMemory frees the memory later, from FinishFrame or Clear, so that callbacks still on the
 * stack keep valid objects. Because a callback may destroy other entities, handles are tested
 * again before use.
 */
#include "engine/scene/scene.h"

#include <utility>

#include "engine/core/scope_exit.h"
#include "engine/core/type_name.h"

namespace {

// Dead handles go first, because reading a serial through one would throw.
void SortBySerial(std::vector<Handle<Component>>& components) {
  EraseDestroyed(components);
  const auto serial = [](Handle<Component> component) { return component->Serial(); };
  if (!std::ranges::is_sorted(components, {}, serial)) std::ranges::sort(components, {}, serial);
}

}  // namespace

Scene::Scene() = default;

Scene::~Scene() { Clear(); }

// Making objects

SceneObject& Scene::Make(std::string name, Handle<SceneObject> parent, bool underConstruction) {
  SceneObject& object = *objects.emplace_back(new SceneObject(std::move(name)));
  object.parent = parent;
  object.Siblings().emplace_back(object);
  object.isUnderConstruction = underConstruction;
  object.RefreshActivity();
  return object;
}

Component& Scene::Adopt(std::unique_ptr<Component> component) {
  Component& adopted = *component;
  adopted.serial = nextSerial++;
  // The typeid of a reference gives the most derived type, which picks the list. Moving the
  // pointer leaves the component in place, so adopted stays valid.
  componentsByType[typeid(adopted)].push_back(std::move(component));
  return adopted;
}

SceneObject& Scene::Create(std::string name) { return Current().Make(std::move(name), nullptr, Current().isLoading); }

SceneObject& Scene::Instantiate(const Template& source, const Placement& placement) {
  if (!source) throw std::logic_error("instantiated a missing template");
  return Build(source->name + "(Clone)", source->build, placement);
}

SceneObject& Scene::Build(std::string name, const Builder& build, const Placement& placement) {
  SceneObject& root = Current().Make(std::move(name), placement.parent, true);
  try {
    build(root);
  } catch (...) {
    // A throwing build leaves no half-made object behind: the root goes with what it already has,
    // and the error passes on.
    root.DestroyNow();
    throw;
  }
  if (placement.position) root.SetPosition(*placement.position);
  if (placement.rotation) root.SetRotation(*placement.rotation);
  if (!placement.active) root.isActiveSelf = false;

  root.isUnderConstruction = Current().isLoading && !root.parent;
  root.RefreshActivity();
  return root;
}

void Scene::Load(const std::function<void()>& build) {
  Scene& scene = Current();
  // Goes over a copy, since DestroyNow takes roots out of the list. A callback may already have
  // destroyed a later one, hence the test.
  for (const Handle<SceneObject> root : std::vector(scene.roots)) {
    if (root && !root->isKept) root->DestroyNow();
  }
  {
    scene.isLoading = true;
    // Resets the flag also when build throws; otherwise objects created later would stay under
    // construction.
    const ScopeExit loaded([&scene] { scene.isLoading = false; });
    build();
  }
  for (const auto& object : scene.objects) object->isUnderConstruction = false;
  std::vector<Handle<Component>> affected;
  for (const Handle<SceneObject> root : scene.roots) root->PropagateActivity(affected);
  WakeInOrder(affected);
}

/// Brings components in line with their objects' activity. Any callback may undo what an earlier one did.
void Scene::WakeInOrder(std::vector<Handle<Component>>& components) {
  SortBySerial(components);
  // Two passes, so that the OnCreate calls of this group come before its first OnEnable. The
  // handle is tested again after the routines stop, because destroying their frames can run game
  // code.
  for (const Handle<Component> component : components) {
    if (component && !component->Object().IsActive()) component->StopAllRoutines();
    if (component) component->Create();
  }
  for (const Handle<Component> component : components) {
    if (component) component->RefreshLiveness();
  }
}

// Layers

void Scene::NameLayer(int layer, std::string name) { Current().layerNames.at(layer) = std::move(name); }

std::optional<int> Scene::LayerNamed(std::string_view name) {
  const auto& names = Current().layerNames;
  const auto found = std::ranges::find(names, name);
  if (name.empty() || found == names.end()) return std::nullopt;
  return static_cast<int>(found - names.begin());
}

// Callbacks

void Scene::Report(const std::exception& error, const Component& component, std::string_view callback) {
  Log::Exception(error,
                 fmt::format("{} {}\non \"{}\"", TypeName(typeid(component)), callback, component.Object().name));
}

void Scene::RunPendingStarts() {
  if (pendingStarts.empty()) return;
  // OnStart may bring more components to life, which join pendingStarts; the loop takes batch
  // after batch until none is left.
  while (!pendingStarts.empty()) {
    std::vector<Handle<Component>> batch = std::exchange(pendingStarts, {});
    SortBySerial(batch);
    for (const Handle<Component> handle : batch) {
      Component* component = handle.Get();
      if (!component || !component->isLive || component->hasStarted) continue;
      component->hasStarted = true;
      for (auto* list : {&physicsStepList, &frameList, &afterFrameList}) list->push_back(handle);
      Guarded(*component, "OnStart", [component] { component->OnStart(); });
    }
  }
  // A late starter may be older than those listed: serial 4, enabled after serial 9 has started,
  // is appended behind it and must move ahead.
  for (auto* list : {&physicsStepList, &frameList, &afterFrameList}) SortBySerial(*list);
}

void Scene::RunCallbacks(std::vector<Handle<Component>>& list, bool Component::*wanted, void (Component::*callback)(),
                         std::string_view callbackName) {
  RunPendingStarts();
  bool hasLeavers = false;
  // A component enabled by one of these callbacks goes to pendingStarts and not to this list, so
  // the loop's iterators stay valid.
  for (const Handle<Component> handle : list) {
    Component* component = handle.Get();
    if (component && component->isLive) Guarded(*component, callbackName, [=] { (component->*callback)(); });
    // The base callback clears the wanted flag, so a component that does not override it is called
    // once and then dropped. One that is merely disabled stays listed.
    hasLeavers |= !component || !(component->*wanted);
  }
  if (hasLeavers) std::erase_if(list, [wanted](Handle<Component> handle) { return !handle || !(*handle.*wanted); });
}

void Scene::RunPhysicsStepCallbacks() {
  RunCallbacks(physicsStepList, &Component::wantsPhysicsStep, &Component::OnPhysicsStep, "OnPhysicsStep");
}

void Scene::RunFrameCallbacks() { RunCallbacks(frameList, &Component::wantsFrame, &Component::OnFrame, "OnFrame"); }

void Scene::RunAfterFrameCallbacks() {
  RunCallbacks(afterFrameList, &Component::wantsAfterFrame, &Component::OnAfterFrame, "OnAfterFrame");
}

// Messages

template <class Call>
void Scene::Send(SceneObject& receiver, std::string_view callback, const Call& call) {
  // A receiver may add or remove components, so the place in the list is found anew after each call.
  const uint64_t firstNewcomer = Current().nextSerial;
  // Relies on the components being in order of serial. With 3, 5 and 7 present and nextSerial at
  // 8, if the call to 3 removes 5, the search above 3 finds 7; one added meanwhile gets 8 and is
  // not told.
  for (uint64_t told = 0; receiver.IsActive();) {
    const auto next = std::ranges::upper_bound(receiver.components, told, {}, &Component::Serial);
    if (next == receiver.components.end() || (*next)->serial >= firstNewcomer) return;
    Component& component = **next;
    told = component.serial;
    if (component.isCreated) Guarded(component, callback, [&] { call(component); });
  }
}

template <class Call>
void Scene::SendToAll(std::string_view callback, const Call& call) {
  for (const Handle<Component> component : FindAll<Component>()) {
    if (component && component->isCreated) Guarded(*component, callback, [&] { call(*component); });
  }
}

void Scene::SendContact(SceneObject& receiver, const Contact& contact) {
  Send(receiver, "OnContact", [&contact](Component& component) { component.OnContact(contact); });
}

void Scene::SendTriggerEnter(SceneObject& receiver, Collider& other) {
  Send(receiver, "OnTriggerEnter", [&other](Component& component) { component.OnTriggerEnter(other); });
}

void Scene::SendPause(bool paused) {
  SendToAll("OnPause", [paused](Component& component) { component.OnPause(paused); });
}

void Scene::SendFocus(bool focused) {
  SendToAll("OnFocus", [focused](Component& component) { component.OnFocus(focused); });
}

void Scene::SendLowMemory() {
  SendToAll("OnLowMemory", [](Component& component) { component.OnLowMemory(); });
}

// Destruction

void Scene::Remove(SceneObject& object) {
  if (object.isDying) return;
  // Set before any callback runs, so that a nested call for this object returns at once.
  object.isDying = true;
  object.RefreshActivity();
  for (const Handle<Component> component : object.GetAllInChildren<Component>(Inactive::Include)) {
    if (component) component->Die();
  }
  if (!object.IsAlive()) return;  // One of those callbacks destroyed an ancestor, and this object with it.

  std::erase(object.Siblings(), Handle<SceneObject>(object));
  std::vector<SceneObject*> family;
  // The family is gathered before any children are cleared, because the walk needs those links.
  object.Visit(Inactive::Include, [&family](SceneObject& member) { family.push_back(&member); });
  for (SceneObject* member : family) {
    member->isDying = true;
    member->children.clear();
    for (Component* component : member->components) component->Retire();
    member->Retire();
  }
  object.parent = nullptr;
  hasDeadEntities = true;
}

void Scene::Remove(Component& component) {
  if (component.isDying) return;
  component.Die();
  // Taken from the object only after Die, so OnDestroy still finds it there.
  std::erase(component.Object().components, &component);
  component.Retire();
  hasDeadEntities = true;
}

void Scene::FinishFrame() {
  std::erase_if(timedDestructions, [this](const TimedDestruction& timed) {
    const bool isDue = Time::Now() >= timed.time;
    // The object may be gone already; the empty handle is then skipped below.
    if (isDue) doomedObjects.push_back(timed.object);
    return isDue || !timed.object;
  });
  // Destroying one may doom others.
  while (!doomedComponents.empty() || !doomedObjects.empty()) {
    for (const Handle<Component> component : std::exchange(doomedComponents, {})) {
      if (component) Remove(*component);
    }
    for (const Handle<SceneObject> object : std::exchange(doomedObjects, {})) {
      if (object) Remove(*object);
    }
  }
  ReleaseMemory();
}

void Scene::ReleaseMemory() {
  if (!std::exchange(hasDeadEntities, false)) return;
  const auto isDead = [](const auto& entity) { return !entity->IsAlive(); };
  // Components are freed before objects, so their destructors run while the objects' memory still
  // exists.
  for (auto& [type, components] : componentsByType) std::erase_if(components, isDead);
  std::erase_if(objects, isDead);
}

// Roots that callbacks make meanwhile are removed too, as the loop looks at the list anew each
// time.
void Scene::Clear() {
  // Last made, first destroyed: what the others were built on is still there when they save their state.
  while (!roots.empty()) Remove(*roots.back());
  ReleaseMemory();
}
