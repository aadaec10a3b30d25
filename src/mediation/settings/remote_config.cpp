#include "mediation/settings/remote_config.h"

#include "engine/io/json_records.h"

namespace Kerbside {
namespace {

bool IsUsable(float value) { return value >= 0 && RemoteData::IsFinite(value); }

}  // namespace

RemoteData RemoteData::FromJson(const Json& json, LetterCase letterCase) {
  // A number that Validate would replace may not even fit its field, and must not cost the others.
  std::vector<Json::Member> members = json.Members();
  std::erase_if(members, [](const Json::Member& member) {
    const Json& value = member.second;
    const bool isNumber = value.Kind() == JsonKind::Float || value.Kind() == JsonKind::Integer;
    return isNumber && !IsUsable(static_cast<float>(value.AsNumber()));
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
