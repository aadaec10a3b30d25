#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/facility.h"
#include "engine/io/json.h"
#include "engine/scene/object_template.h"

namespace Kerbside {

struct Catalog;
class Texture;

// Templates, textures and settings assets by resource path.
class ResourceLibrary : public Facility<ResourceLibrary> {
 public:
  // Empty when there is none. Its objects are named after the last part of the path.
  static ObjectTemplate FindTemplate(std::string_view path);
  // Throws UnknownResource when there is none.
  static ObjectTemplate GetTemplate(std::string_view path);

  // Null when there is none.
  static std::shared_ptr<const Texture> FindTexture(std::string_view path);

  // The asset's content, for ReadRecord; nothing when the catalog has no such asset. Throws, naming
  // the file, when that cannot be read.
  static std::optional<Json> FindSettings(std::string_view path);

  explicit ResourceLibrary(const Catalog& catalog) : _catalog(catalog) {}

 private:
  const Catalog& _catalog;
};

}  // namespace Kerbside
