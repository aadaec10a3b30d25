#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/enum_names.h"

namespace Kerbside {

// Text that is not JSON, or JSON that does not fit what was asked of it. The message never quotes a
// value, since documents hold keys and signatures.
class JsonError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

BOOST_DEFINE_ENUM_CLASS(JsonKind, Null, Boolean, Integer, Float, String, Array, Object)

enum class JsonLayout { OneLine, Indented };

// A JSON value that never changes, and is cheap to copy. Objects keep their members in order.
// Asking a value for what its kind does not have throws JsonError.
class Json {
 public:
  using Member = std::pair<std::string, Json>;

  static constexpr int DeepestNesting = 64;
  static constexpr int MostValues = 50'000;
  static constexpr int MostMembers = 1024;  // in one object

  static Json Parse(std::string_view text);
  static Json Array(const std::vector<Json>& elements);
  static Json Object(const std::vector<Member>& members);

  Json();  // null
  Json(std::string_view text);
  Json(const std::string& text) : Json(std::string_view(text)) {}
  Json(const char* text) : Json(std::string_view(text)) {}
  // Written in its shortest form; as null when it is not finite.
  Json(float number);
  Json(double number);
  Json(std::same_as<bool> auto flag) : Json(FromBoolean(flag)) {}
  template <std::integral T>
  Json(T number) requires(!std::same_as<T, bool>)
      : Json(std::in_range<int64_t>(number) ? FromInteger(number)
                                            : Json(static_cast<double>(number))) {}

  JsonKind Kind() const;
  bool IsNull() const { return Kind() == JsonKind::Null; }

  bool AsBoolean() const;
  // 3.0 is a whole number; 1.9 is not.
  int64_t AsInteger() const;
  double AsNumber() const;
  const std::string& AsText() const;
  std::vector<Json> Elements() const;
  std::vector<Member> Members() const;
  // With letter case ignored, an exact match still comes first.
  std::optional<Json> Find(std::string_view key, LetterCase letterCase = LetterCase::Exact) const;

  // Indented by two spaces a level. Invalid UTF-8 is written as replacement characters.
  std::string ToText(JsonLayout layout = JsonLayout::OneLine) const;

 private:
  struct Document;

  static Json FromBoolean(bool flag);
  static Json FromInteger(int64_t number);
  void Require(JsonKind kind) const;

  // A node of the library's tree, keeping the whole tree alive. Untyped, so that the library stays
  // out of this header.
  std::shared_ptr<const void> _node;
};

}  // namespace Kerbside
