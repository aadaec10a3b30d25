#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "constructor/car_part.h"
#include "content/cars/car_design.h"

// The garage's cars and the parts that its shop sells, as the parts file describes them.
namespace Kerbside {

// How a part looks beyond its kind: an upgrade looks the part.
BOOST_DEFINE_ENUM_CLASS(PartStyle, Stock, Sport, Racing)
// What a part of no particular kind (Other) is.
BOOST_DEFINE_ENUM_CLASS(PartShape, ByKind, Door, Spoiler)
BOOST_DEFINE_ENUM_CLASS(VinylPattern, Clean, Stripes, Flames, Checker)

// One part, with the fields of its CarPart under their own names. A record with Corners stands for
// one part at each of them: its name gains the corner ("Absorber FL"), and so does each name in its
// DependsOn, which are parts of the same corner. Its offsets are outwards; on the left they become
// negative, since a brake disk's X points to the car's right on both sides.
struct PartRecord {
  std::string showedname;
  std::string Description;
  Dorvel::PartType parttype = Dorvel::PartType::BodyPart;
  Dorvel::BodyPartType bodyparttype = Dorvel::BodyPartType::Other;
  Dorvel::SuspensionPartType suspensionparttype = Dorvel::SuspensionPartType::Other;
  Dorvel::EnginePartType engineparttype = Dorvel::EnginePartType::Other;
  std::vector<Dorvel::Location> Corners;
  Dorvel::Location location = Dorvel::Location::FrontLeft;
  Dorvel::OpenDirection opendirection = Dorvel::OpenDirection::Positive;
  Dorvel::Drive DriveType = Dorvel::Drive::FWD;
  Dorvel::RotationAxis rotationAxis = Dorvel::RotationAxis::X;

  int Price = 0;
  int mass = 0;  // kilograms
  bool havingmass = false;
  bool unMountable = false;
  bool openable = false;
  bool paintable = false;
  bool spinning = false;
  bool AddPower = false;
  int AddingPower = 0;
  bool Dependent = false;
  bool DependsOnAll = false;
  std::vector<std::string> DependsOn;

  int SpringHeight = 0;  // centimetres
  int SpringRate = 0;
  int AbsorberDamping = 0;
  int BrakingEfficiency = 0;
  int WiderOffset = 0;            // centimetres
  float WheelColliderOffset = 0;  // metres
  std::vector<float> GearRatios;
  float TopGear = 0;

  PartStyle Style = PartStyle::Stock;
  PartShape Shape = PartShape::ByKind;
  // A measure of the model, in metres: a disk's or a caliper's radius, a wheel's width; 0 for the
  // model's own.
  float Size = 0;

  // The kind within its group, as a number of that group's enum; 0 is Other in every group.
  int Kind() const;
};

struct VinylRecord {
  std::string Name;
  VinylPattern Pattern = VinylPattern::Clean;
};

// A car less its two lists of parts, which are read part by part so that a fault names its part.
struct CarHeader {
  std::string CarName;
  CarModel Look = CarModel::Hatchback;
  // Red, green and blue.
  std::vector<uint8_t> Paint;
  std::vector<uint8_t> Rims;
  std::vector<VinylRecord> Vinyls;
};

struct CarRecord : CarHeader {
  std::vector<PartRecord> Parts;  // mounted, as the car stands
  std::vector<PartRecord> Shop;

  // The mounted part or the shop's of that name; null when there is none.
  const PartRecord* Find(const std::string& showedname) const;
};

struct PartsFile {
  static constexpr const char* ResourcePath = "constructor/parts.json";

  std::vector<CarRecord> Cars;
};

// Reads and checks a parts file, with each corner record made into its parts. Throws JsonError,
// naming the file, the car, the part and the field at fault, when the file is missing, is not JSON
// or holds what cannot be used.
PartsFile LoadPartsFile(const std::filesystem::path& path);

}  // namespace Kerbside
