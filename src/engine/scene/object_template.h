#pragma once

#include <functional>
#include <memory>
#include <string>

class SceneObject;

/// Fills a new root object with its components and children. Nothing in it is created or enabled until it returns.
using Builder = std::function<void(SceneObject& root)>;

/// A recipe for a scene object.
struct ObjectTemplate {
  std::string name;
  Builder build;
};

/// Null when there is none. Two loads of one path give the same template.
using Template = std::shared_ptr<const ObjectTemplate>;

/// A template that needs no load path, because whoever uses it is handed it directly.
inline Template MakeTemplate(std::string name, Builder build) {
  return std::make_shared<const ObjectTemplate>(ObjectTemplate{std::move(name), std::move(build)});
}
