#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Kerbside {

class SceneObject;
class Texture;

// Makes a scene's objects with SceneObject::Create.
using SceneBuilder = std::function<void()>;
// Fills in a new object.
using TemplateBuilder = std::function<void(SceneObject& root)>;

// Everything that can be asked for by name. Builders run inside an Assemble.
struct Catalog {
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  // Throws UnknownResource, listing the scenes there are.
  void RequireScene(std::string_view name) const;

  ByName<SceneBuilder> Scenes;
  // By resource path.
  ByName<TemplateBuilder> Templates;
  ByName<std::function<std::shared_ptr<const Texture>()>> Textures;
  // By resource path: JSON files, relative to the asset folder.
  ByName<std::filesystem::path> SettingsFiles;
  // Run in order, after the static resets and before the first scene loads.
  std::vector<std::function<void()>> StartupHooks;
};

// A scene or resource was asked for that the catalog does not have.
class UnknownResource : public std::invalid_argument {
 public:
  using invalid_argument::invalid_argument;
};

}  // namespace Kerbside
