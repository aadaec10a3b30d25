#include "services/native/store_catalogue.h"

#include <algorithm>
#include <optional>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/io/json_records.h"
#include "engine/scene/resource_library.h"

namespace Kerbside {
namespace {

struct Entry {
  std::string Id;
  std::optional<ProductType> Type;
  std::string Title;
  std::string Description;
  std::string Price;
};
BOOST_DESCRIBE_STRUCT(Entry, (), (Id, Type, Title, Description, Price))

std::string NameOf(const Json& element, size_t index) {
  const std::optional<Json> id =
      element.Kind() == JsonKind::Object ? element.Find("Id") : std::nullopt;
  if (id && id->Kind() == JsonKind::String && !id->AsText().empty()) return id->AsText();
  return Format("Products[{0}]", index);
}

}  // namespace

StoreCatalogue StoreCatalogue::Load() {
  StoreCatalogue catalogue;
  std::vector<Json> elements;
  try {
    const std::optional<Json> json = ResourceLibrary::FindSettings(ResourcePath);
    if (!json) {
      Log::Error("The store has no catalogue, so it sells nothing.");
      return catalogue;
    }
    if (const std::optional<Json> code = json->Find("CurrencyCode")) {
      catalogue.CurrencyCode = code->AsText();
    }
    if (const std::optional<Json> products = json->Find("Products"))
      elements = products->Elements();
  } catch (const std::runtime_error& error) {
    Log::Error(
        Format("The store's catalogue cannot be read, so it sells nothing. {0}", error.what()));
    return catalogue;
  }

  for (size_t i = 0; i < elements.size(); ++i) {
    const std::string name = NameOf(elements[i], i);
    std::string fault;
    try {
      const auto entry = ReadRecord<Entry>(elements[i]);
      if (entry.Id.empty()) {
        fault = "It has no id.";
      } else if (!entry.Type) {
        fault = "It has no type.";
      } else if (catalogue.Find(entry.Id)) {
        fault = "Another product has the same id.";
      } else {
        catalogue.Products.push_back(
            {{entry.Id, *entry.Type}, entry.Title, entry.Description, entry.Price});
        continue;
      }
    } catch (const JsonError& error) {
      fault = error.what();
    }
    Log::Warning(Format("The store leaves out the product {0}. {1}", name, fault));
    catalogue.InvalidEntries.push_back(name);
  }
  return catalogue;
}

const StoreCatalogue::Product* StoreCatalogue::Find(std::string_view id) const {
  const auto product = std::ranges::find(
      Products, id, [](const Product& it) { return std::string_view(it.Definition.Id); });
  return product == Products.end() ? nullptr : &*product;
}

}  // namespace Kerbside
