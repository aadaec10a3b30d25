/*
 * Finds templates, textures and settings in the catalog by path, which must match the entry's key
 * exactly. The catalog is held by reference and must outlive the library.
 */
#include "engine/scene/resource_library.h"

#include "engine/core/format.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/scene/catalog.h"

namespace Kerbside {

ObjectTemplate ResourceLibrary::FindTemplate(std::string_view path) {
  const auto& templates = Current()._catalog.Templates;
  const auto entry = templates.find(path);
  if (entry == templates.end()) return {};
  // For "props/crate" the name is "crate". Without a slash, rfind gives npos, and adding 1 wraps
  // to 0, which keeps the whole path.
  return {std::string(path.substr(path.rfind('/') + 1)), entry->second};
}

ObjectTemplate ResourceLibrary::GetTemplate(std::string_view path) {
  ObjectTemplate found = FindTemplate(path);
  if (!found) throw UnknownResource(Format("There is no template at '{0}'.", path));
  return found;
}

std::shared_ptr<const Texture> ResourceLibrary::FindTexture(std::string_view path) {
  const auto& textures = Current()._catalog.Textures;
  const auto entry = textures.find(path);
  // Each lookup runs the catalog's function for that path.
  return entry == textures.end() ? nullptr : entry->second();
}

std::optional<Json> ResourceLibrary::FindSettings(std::string_view path) {
  const auto& files = Current()._catalog.SettingsFiles;
  const auto entry = files.find(path);
  if (entry == files.end()) return std::nullopt;
  return ReadJsonFile(Folders::Assets() / entry->second);
}

}  // namespace Kerbside
