#include "engine/io/json.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/format.h"

namespace Kerbside {
namespace {

using Node = nlohmann::ordered_json;

// Goes over a text before any tree is built. The library recurses once for each level of a tree and
// searches an object's members one by one, so a hostile text could overflow the stack or stall it.
class LimitCheck final : public nlohmann::json_sax<Node> {
 public:
  bool null() override { return Count(); }
  bool boolean(bool) override { return Count(); }
  bool number_integer(number_integer_t) override { return Count(); }
  bool number_unsigned(number_unsigned_t) override { return Count(); }
  bool number_float(number_float_t, const string_t&) override { return Count(); }
  bool string(string_t&) override { return Count(); }
  bool binary(binary_t&) override { return Count(); }
  bool start_object(size_t) override { return Enter(); }
  bool end_object() override { return Leave(); }
  bool start_array(size_t) override { return Enter(); }
  bool end_array() override { return Leave(); }

  bool key(string_t&) override {
    if (++_memberCounts.back() <= Json::MostMembers) return true;
    throw JsonError(Format("An object has more than {0} members.", Json::MostMembers));
  }

  bool parse_error(size_t position, const std::string&, const Node::exception& error) override {
    const std::string_view message = error.what();
    const size_t line = message.find("line ");
    const size_t colon = message.find(':', line);
    if (message.find("parse error at line") == std::string_view::npos) {
      throw JsonError(Format("Invalid JSON at byte {0}.", position));
    }
    throw JsonError(Format("Invalid JSON at {0}.", message.substr(line, colon - line)));
  }

 private:
  bool Count() {
    if (++_values <= Json::MostValues) return true;
    throw JsonError(Format("The JSON has more than {0} values.", Json::MostValues));
  }

  bool Enter() {
    Count();
    _memberCounts.push_back(0);
    if (_memberCounts.size() <= Json::DeepestNesting) return true;
    throw JsonError(Format("JSON is nested deeper than {0} levels.", Json::DeepestNesting));
  }

  bool Leave() {
    _memberCounts.pop_back();
    return true;
  }

  std::vector<int> _memberCounts;
  int _values = 0;
};

[[noreturn]] void ThrowWrongKind(JsonKind expected, JsonKind found) {
  throw JsonError(Format("Expected {0}, but found {1}.", expected, found));
}

}  // namespace

struct Json::Document {
  static const Node& Of(const Json& json) {
    static const Node null;
    return json._node ? *static_cast<const Node*>(json._node.get()) : null;
  }

  static Json Holding(Node root) {
    Json json;
    json._node = std::make_shared<const Node>(std::move(root));
    return json;
  }

  static Json Within(const Json& parent, const Node& child) {
    Json json;
    json._node = {parent._node, &child};
    return json;
  }
};

Json Json::Parse(std::string_view text) {
  // The library takes a zero byte for the end, and would accept a document with a damaged tail.
  if (const size_t zero = text.find('\0'); zero != std::string_view::npos) {
    throw JsonError(Format("Invalid JSON at byte {0}.", zero + 1));
  }
  LimitCheck limits;
  Node::sax_parse(text, &limits);
  return Document::Holding(Node::parse(text));
}

Json Json::Array(const std::vector<Json>& elements) {
  Node array = Node::array();
  for (const Json& element : elements) array.push_back(Document::Of(element));
  return Document::Holding(std::move(array));
}

Json Json::Object(const std::vector<Member>& members) {
  Node object = Node::object();
  for (const auto& [key, value] : members) object[key] = Document::Of(value);
  return Document::Holding(std::move(object));
}

Json::Json() = default;

Json::Json(std::string_view text) : Json(Document::Holding(text)) {}

// Widened through its decimal text, or 0.1f would be written as 0.10000000149011612.
Json::Json(float number) {
  char digits[32];
  double widened = 0;
  std::from_chars(digits, std::to_chars(digits, std::end(digits), number).ptr, widened);
  *this = Json(widened);
}

Json::Json(double number) {
  if (std::isfinite(number)) *this = Document::Holding(number);
}

Json Json::FromBoolean(bool flag) { return Document::Holding(flag); }

Json Json::FromInteger(int64_t number) { return Document::Holding(number); }

JsonKind Json::Kind() const {
  const Node& node = Document::Of(*this);
  if (node.is_boolean()) return JsonKind::Boolean;
  if (node.is_number_integer()) return JsonKind::Integer;
  if (node.is_number_float()) return JsonKind::Float;
  if (node.is_string()) return JsonKind::String;
  if (node.is_array()) return JsonKind::Array;
  return node.is_object() ? JsonKind::Object : JsonKind::Null;
}

void Json::Require(JsonKind kind) const {
  if (Kind() != kind) ThrowWrongKind(kind, Kind());
}

bool Json::AsBoolean() const {
  Require(JsonKind::Boolean);
  return Document::Of(*this).get<bool>();
}

int64_t Json::AsInteger() const {
  const Node& node = Document::Of(*this);
  if (!node.is_number()) ThrowWrongKind(JsonKind::Integer, Kind());
  const bool isSigned = node.is_number_integer() && !node.is_number_unsigned();
  if (isSigned) return node.get<int64_t>();

  const auto number = node.get<double>();
  if (number != std::trunc(number)) throw JsonError("The number is not whole.");
  const bool fits = node.is_number_unsigned() ? std::in_range<int64_t>(node.get<uint64_t>())
                                              : std::abs(number) < 0x1p63;
  if (!fits) throw JsonError("The number is out of range.");
  return node.get<int64_t>();
}

double Json::AsNumber() const {
  if (!Document::Of(*this).is_number()) ThrowWrongKind(JsonKind::Float, Kind());
  return Document::Of(*this).get<double>();
}

const std::string& Json::AsText() const {
  Require(JsonKind::String);
  return Document::Of(*this).get_ref<const std::string&>();
}

std::vector<Json> Json::Elements() const {
  Require(JsonKind::Array);
  std::vector<Json> elements;
  for (const Node& element : Document::Of(*this)) {
    elements.push_back(Document::Within(*this, element));
  }
  return elements;
}

std::vector<Json::Member> Json::Members() const {
  Require(JsonKind::Object);
  std::vector<Member> members;
  for (const auto& [key, value] : Document::Of(*this).get_ref<const Node::object_t&>()) {
    members.emplace_back(key, Document::Within(*this, value));
  }
  return members;
}

std::optional<Json> Json::Find(std::string_view key, LetterCase letterCase) const {
  Require(JsonKind::Object);
  std::optional<Json> found;
  for (const auto& [name, value] : Document::Of(*this).get_ref<const Node::object_t&>()) {
    if (name == key) return Document::Within(*this, value);
    if (SameText(name, key, letterCase)) found = Document::Within(*this, value);
  }
  return found;
}

std::string Json::ToText(JsonLayout layout) const {
  const int indent = layout == JsonLayout::Indented ? 2 : -1;
  return Document::Of(*this).dump(indent, ' ', false, Node::error_handler_t::replace);
}

}  // namespace Kerbside
