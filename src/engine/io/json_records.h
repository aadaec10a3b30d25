#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/json.h"

// Maps JSON to and from records described with BOOST_DESCRIBE_STRUCT or BOOST_DESCRIBE_CLASS. A
// field is a bool, an integer, a float, a string, a named enum, a record, or a vector or optional
// of those. Its key is its name. Enums are written by name, and read by name or number.
namespace Kerbside {

template <class T>
concept JsonRecord = boost::describe::has_describe_members<T>::value;

namespace JsonMapping {

template <class T, template <class...> class Template>
constexpr bool Is = false;
template <template <class...> class Template, class... Arguments>
constexpr bool Is<Template<Arguments...>, Template> = true;

template <JsonRecord T, class Visit>
void ForEachField(Visit visit) {
  namespace Describe = boost::describe;
  boost::mp11::mp_for_each<
      Describe::describe_members<T, Describe::mod_any_access | Describe::mod_inherited>>(visit);
}

template <class T>
T ReadPlain(const Json& json, LetterCase letterCase) {
  if constexpr (std::same_as<T, bool>) {
    return json.AsBoolean();
  } else if constexpr (std::same_as<T, std::string>) {
    return json.AsText();
  } else if constexpr (std::integral<T>) {
    if (!std::in_range<T>(json.AsInteger())) throw JsonError("The number is out of range.");
    return static_cast<T>(json.AsInteger());
  } else if constexpr (std::floating_point<T>) {
    const auto number = static_cast<T>(json.AsNumber());
    if (!std::isfinite(number)) throw JsonError("The number is out of range.");
    return number;
  } else {
    const std::optional<T> member = json.Kind() == JsonKind::String
                                        ? EnumFromName<T>(json.AsText(), letterCase)
                                        : EnumFromNumber<T>(json.AsInteger());
    if (!member) throw JsonError("The value is none of the choices.");
    return *member;
  }
}

// When this throws, `path` is left naming the value at fault.
template <class T>
void Read(const Json& json, T& value, LetterCase letterCase, std::string& path) {
  const size_t pathLength = path.size();
  if constexpr (Is<T, std::optional>) {
    if (json.IsNull()) return value.reset();
    Read(json, value ? *value : value.emplace(), letterCase, path);
  } else if (json.IsNull()) {
    return;
  } else if constexpr (Is<T, std::vector>) {
    value.clear();
    for (const Json& element : json.Elements()) {
      path += '[' + std::to_string(value.size()) + ']';
      typename T::value_type entry{};
      Read(element, entry, letterCase, path);
      value.push_back(std::move(entry));
      path.resize(pathLength);
    }
  } else if constexpr (JsonRecord<T>) {
    ForEachField<T>([&](auto field) {
      const std::optional<Json> member = json.Find(field.name, letterCase);
      if (!member) return;
      path.append(pathLength > 0 ? "." : "").append(field.name);
      Read(*member, value.*field.pointer, letterCase, path);
      path.resize(pathLength);
    });
  } else {
    value = ReadPlain<T>(json, letterCase);
  }
}

}  // namespace JsonMapping

// `record` with the JSON laid over it. Unknown keys are ignored. An absent key leaves its field as
// it is, and so does null, except that it empties an optional. Lists are replaced whole. A value of
// the wrong kind or out of its field's range throws a JsonError that names the field.
template <class T>
T ReadRecord(const Json& json, LetterCase letterCase = LetterCase::Exact, T record = T()) {
  std::string path;
  try {
    JsonMapping::Read(json, record, letterCase, path);
  } catch (const JsonError& error) {
    throw JsonError(path.empty() ? error.what() : path + ": " + error.what());
  }
  return record;
}

// Fields come in the order of their description; an empty optional is null.
template <class T>
Json WriteRecord(const T& value) {
  if constexpr (JsonMapping::Is<T, std::optional>) {
    return value ? WriteRecord(*value) : Json();
  } else if constexpr (JsonMapping::Is<T, std::vector>) {
    std::vector<Json> elements;
    for (const typename T::value_type& element : value) elements.push_back(WriteRecord(element));
    return Json::Array(elements);
  } else if constexpr (JsonRecord<T>) {
    std::vector<Json::Member> members;
    JsonMapping::ForEachField<T>(
        [&](auto field) { members.emplace_back(field.name, WriteRecord(value.*field.pointer)); });
    return Json::Object(members);
  } else if constexpr (NamedEnum<T>) {
    return EnumName(value);
  } else {
    return value;
  }
}

}  // namespace Kerbside
