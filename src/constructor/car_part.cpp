/*
 * Turns a part's enums into the values the garage works with: an axis into a unit vector, and the
 * part's group into the kind, kind name or car type that counts for it. parttype picks which of
 * the parallel fields is read; those of the other groups are ignored.
 */
#include "constructor/car_part.h"

namespace Kerbside::Dorvel {

Vec3 AxisVector(RotationAxis axis) {
  switch (axis) {
    case RotationAxis::X: return {1, 0, 0};
    case RotationAxis::Y: return {0, 1, 0};
    case RotationAxis::Z: return {0, 0, 1};
  }
  return {1, 0, 0};
}

int CarPart::Kind() const {
  switch (parttype) {
    case PartType::BodyPart: return static_cast<int>(bodyparttype);
    case PartType::EnginePart: return static_cast<int>(engineparttype);
    case PartType::SuspensionPart: return static_cast<int>(suspensionparttype);
  }
  // Reached only if parttype holds no value of its enum; 0 then reads as Other, which the
  // duplicate pass and the kind flags pass over.
  return 0;
}

std::string CarPart::KindName() const {
  switch (parttype) {
    case PartType::BodyPart: return EnumName(bodyparttype);
    case PartType::EnginePart: return EnumName(engineparttype);
    case PartType::SuspensionPart: return EnumName(suspensionparttype);
  }
  return {};
}

const std::string& CarPart::TypeOfGroup() const {
  switch (parttype) {
    case PartType::BodyPart: return BodyType;
    case PartType::EnginePart: return EngineType;
    case PartType::SuspensionPart: return SuspensionType;
  }
  return BodyType;
}

}  // namespace Kerbside::Dorvel
