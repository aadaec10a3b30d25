#include "mediation/settings/remote_config.h"

#include "engine/io/json_records.h"

namespace Kerbside {

RemoteData RemoteData::FromJson(const Json& json, LetterCase letterCase) {
  // A number too large for a float is one bad value, and must not cost the others.
  std::vector<Json::Member> members = json.Members();
  std::erase_if(members, [](const Json::Member& member) {
    const Json& value = member.second;
    return value.Kind() == JsonKind::Float && !IsFinite(static_cast<float>(value.AsNumber()));
  });
  return ReadRecord<RemoteData>(Json::Object(members), letterCase);
}

void RemoteData::Validate() {
  JsonMapping::ForEachField<RemoteData>([this](auto field) {
    auto& value = this->*field.pointer;
    if (value < 0 || !IsFinite(static_cast<float>(value))) value = RemoteData().*field.pointer;
  });
}

}  // namespace Kerbside
