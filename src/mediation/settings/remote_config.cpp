#include "mediation/settings/remote_config.h"

#include <cmath>
#include <limits>

#include "engine/io/json_records.h"

namespace Kerbside {
namespace {

bool IsUsable(float value) { return value >= 0 && RemoteData::IsFinite(value); }

// Whether the field of that name could hold the number: a whole field takes only a whole number
// within its range.
bool FitsItsField(std::string_view name, double number, LetterCase letterCase) {
  bool fits = true;
  JsonMapping::ForEachField<RemoteData>([&](auto field) {
    using Value = std::remove_cvref_t<decltype(RemoteData().*field.pointer)>;
    if (!std::integral<Value> || !SameText(name, field.name, letterCase)) return;
    fits = number == std::trunc(number) && number >= std::numeric_limits<Value>::min() &&
           number <= std::numeric_limits<Value>::max();
  });
  return fits;
}

}  // namespace

RemoteData RemoteData::FromJson(const Json& json, LetterCase letterCase) {
  // A number that Validate would replace may not even fit its field, and must not cost the others.
  std::vector<Json::Member> members = json.Members();
  std::erase_if(members, [letterCase](const Json::Member& member) {
    const Json& value = member.second;
    if (value.Kind() != JsonKind::Float && value.Kind() != JsonKind::Integer) return false;
    const double number = value.AsNumber();
    return !IsUsable(static_cast<float>(number)) || !FitsItsField(member.first, number, letterCase);
  });
  return ReadRecord<RemoteData>(Json::Object(members), letterCase);
}

void RemoteData::Validate() {
  JsonMapping::ForEachField<RemoteData>([this](auto field) {
    auto& value = this->*field.pointer;
    if (!IsUsable(static_cast<float>(value))) value = RemoteData().*field.pointer;
  });
}

}  // namespace Kerbside
