/*
 * Records the order in which the engine calls a component back. Every callback passes through one
 * function, so probes that share a journal show how their calls interleave.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

/// Notes each of its lifecycle callbacks as "<name>.<callback>", and lets a test act inside one.
class Probe : public Component {
 public:
  std::string name;
  // Not owned. It must outlive the probe, whose destruction is noted too.
  std::vector<std::string>* journal = nullptr;
  std::function<void(Probe&, std::string_view callback)> action;

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnPhysicsStep() override { Note("step"); }
  void OnFrame() override { Note("frame"); }
  void OnAfterFrame() override { Note("after"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }

  void Note(const std::string& callback) {
    // Written before the action runs, so whatever the action sets off is noted after it.
    if (journal) journal->push_back(name + "." + callback);
    if (action) action(*this, callback);
  }
};
