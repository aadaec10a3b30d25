/*
 * Turns a parts file into checked car records, or into one JsonError that says where the fault
 * lies. LoadPartsFile hands each entry of Cars to ReadCar, which reads the header first and then
 * part by part. The helpers that read and check throw a Fault, which knows the field but not the
 * place; ReadCar catches it and Blame adds the file and the place. Names and dependencies are
 * compared last, once both lists are full. The first fault ends the reading, so a caller gets a
 * whole PartsFile or none.
 */
#include "content/constructor/constructor_parts.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/format.h"
#include "engine/io/files.h"
#include "engine/io/json_records.h"

namespace Kerbside {

// The members listed here are the fields that the JSON may hold: one added to the struct but not
// here is refused as unknown.
BOOST_DESCRIBE_STRUCT(PartRecord, (),
                      (showedname, Description, parttype, bodyparttype, suspensionparttype,
                       engineparttype, Corners, location, opendirection, DriveType, rotationAxis,
                       Price, mass, havingmass, unMountable, openable, paintable, spinning,
                       AddPower, AddingPower, Dependent, DependsOnAll, DependsOn, SpringHeight,
                       SpringRate, AbsorberDamping, BrakingEfficiency, WiderOffset,
                       WheelColliderOffset, GearRatios, TopGear, Style, Shape, Size))
BOOST_DESCRIBE_STRUCT(VinylRecord, (), (Name, Pattern))
BOOST_DESCRIBE_STRUCT(CarHeader, (), (CarName, Look, Paint, Rims, Vinyls))

namespace {

using namespace Dorvel;

// The keys of a car's two lists. The loops below take any name but "Parts" to mean the shop.
constexpr const char* CarLists[] = {"Parts", "Shop"};
// Indexed by a Location's number, so the order must follow that enum.
constexpr const char* CornerNames[] = {"FL", "FR", "RL", "RR"};

// A fault in what the file says, before it is told where.
struct Fault {
  // Empty when the fault is not in one field; Blame then leaves out the field and its colon.
  std::string Field;
  std::string Text;
};

// Names must match exactly: "price" is refused where the field is "Price". The allowed extras are
// keys that the caller reads for itself.
template <JsonRecord T>
void RequireKnownFields(const Json& json, std::initializer_list<const char*> alsoAllowed = {}) {
  if (json.Kind() != JsonKind::Object) throw Fault{"", "It must be an object."};
  for (const auto& [key, value] : json.Members()) {
    bool isKnown = std::ranges::any_of(alsoAllowed, [&](const char* name) { return key == name; });
    JsonMapping::ForEachField<T>([&](auto field) { isKnown = isKnown || key == field.name; });
    if (!isKnown) throw Fault{key, "There is no such field."};
  }
}

template <JsonRecord T>
T ReadFields(const Json& json) {
  try {
    return ReadRecord<T>(json);
  } catch (const JsonError& error) {
    // The record reader's message begins with the field's path.
    const std::string message = error.what();
    // Only the first colon splits the message, so later ones stay in the text; adding 2 skips the
    // colon and its space.
    const size_t colon = message.find(": ");
    if (colon == std::string::npos) throw Fault{"", message};
    throw Fault{message.substr(0, colon), message.substr(colon + 2)};
  }
}

// Both ends are allowed. NaN fails the comparisons and so is refused.
void RequireWithin(const char* field, double value, double low, double high) {
  if (value >= low && value <= high && std::isfinite(value)) return;
  throw Fault{field, Format("It must be from {0} to {1}.", low, high)};
}

// What only some kinds have, and what every part must have.
void CheckPart(const PartRecord& part) {
  if (part.showedname.empty()) throw Fault{"showedname", "It must not be empty."};
  if (part.Description.empty()) throw Fault{"Description", "It must not be empty."};
  RequireWithin("Price", part.Price, 0, 100'000);
  // A part with havingmass must weigh at least 1; others may leave the mass at 0.
  RequireWithin("mass", part.mass, part.havingmass ? 1 : 0, 2000);
  RequireWithin("AddingPower", part.AddingPower, 0, 2000);
  RequireWithin("Size", part.Size, 0, 3);
  // Kind() reads only the field of the part's own group, so an engine part that sets just
  // bodyparttype counts as Other here and needs a Shape.
  if (part.Kind() == 0 && part.Shape == PartShape::ByKind) {
    throw Fault{"Shape", "A part of no particular kind must say what it is."};
  }
  if (!part.Corners.empty() && part.parttype != PartType::SuspensionPart) {
    throw Fault{"Corners", "Only suspension parts stand at corners."};
  }
  if (part.openable && part.rotationAxis == RotationAxis::Z) {
    throw Fault{"rotationAxis", "A lid or a door turns about X or Y."};
  }
  // Compared before AtCorners adds its suffixes; the name and its dependencies gain the same one,
  // so the answer holds for the finished parts too.
  if (std::ranges::find(part.DependsOn, part.showedname) != part.DependsOn.end()) {
    throw Fault{"DependsOn", "A part cannot depend on itself."};
  }
  if (part.Dependent && part.DependsOn.empty()) {
    throw Fault{"DependsOn", "A dependent part must name what it depends on."};
  }
  using Suspension = SuspensionPartType;
  // From here on, a field is checked only for the kind that uses it: a SpringHeight given to a
  // wheel passes unread.
  const bool isSuspension = part.parttype == PartType::SuspensionPart;
  if (isSuspension && part.suspensionparttype == Suspension::Absorber) {
    RequireWithin("SpringHeight", part.SpringHeight, 5, 40);
    RequireWithin("SpringRate", part.SpringRate, 5000, 200'000);
    RequireWithin("AbsorberDamping", part.AbsorberDamping, 500, 30'000);
  }
  if (isSuspension && (part.suspensionparttype == Suspension::BrakeDisk ||
                       part.suspensionparttype == Suspension::Caliper)) {
    RequireWithin("BrakingEfficiency", part.BrakingEfficiency, 1, 10'000);
  }
  // Offsets are still outwards here, hence positive. AtCorners turns them negative on the left, so
  // this check must come before it.
  if (isSuspension && part.suspensionparttype == Suspension::Wider) {
    RequireWithin("WiderOffset", part.WiderOffset, 1, 10);
  }
  if (isSuspension && part.suspensionparttype == Suspension::Wheel) {
    RequireWithin("WheelColliderOffset", part.WheelColliderOffset, 0, 0.3);
  }
  if (part.parttype == PartType::EnginePart && part.engineparttype == EnginePartType::GearBox) {
    if (part.GearRatios.size() < 2 || part.GearRatios.size() > 7) {
      throw Fault{"GearRatios", "A gearbox has from 2 to 7 gears."};
    }
    for (size_t gear = 0; gear < part.GearRatios.size(); ++gear) {
      RequireWithin("GearRatios", part.GearRatios[gear], 0.3, 6);
      // Ratios must fall strictly: 3.5, 2.1, 1.4 passes, but 3.5, 2.1, 2.1 does not.
      if (gear > 0 && part.GearRatios[gear] >= part.GearRatios[gear - 1]) {
        throw Fault{"GearRatios", "Each gear must be longer than the one before."};
      }
    }
    RequireWithin("TopGear", part.TopGear, 1.5, 8);
  }
}

// The parts of one record: one, or one at each of its corners.
std::vector<PartRecord> AtCorners(const PartRecord& record) {
  // Without Corners, the part keeps its location, name and offsets as written.
  if (record.Corners.empty()) return {record};
  std::vector<PartRecord> parts;
  for (const Location corner : record.Corners) {
    const std::string suffix = std::string(" ") + CornerNames[static_cast<int>(corner)];
    PartRecord part = record;
    part.Corners.clear();
    part.location = corner;
    part.showedname += suffix;
    // A cornered part can thus depend only on names with its own corner: "Hub" is looked up as
    // "Hub FL". A corner listed twice makes two parts of one name, which ReadCar refuses.
    for (std::string& name : part.DependsOn) name += suffix;
    if (corner == Location::FrontLeft || corner == Location::RearLeft) {
      part.WiderOffset = -part.WiderOffset;
      part.WheelColliderOffset = -part.WheelColliderOffset;
    }
    parts.push_back(std::move(part));
  }
  return parts;
}

// Puts nothing between `where` and the field, so `where` must bring its own ending, as "Cars[1]: "
// does.
[[noreturn]] void Blame(const std::filesystem::path& path, const std::string& where,
                        const Fault& fault) {
  const std::string field = fault.Field.empty() ? "" : fault.Field + ": ";
  throw JsonError(Format("The parts file '{0}' cannot be used. {1}{2}{3}", path.string(), where,
                         field, fault.Text));
}

CarRecord ReadCar(const Json& json, const std::filesystem::path& path, size_t index) {
  const std::string place = Format("Cars[{0}]", index);
  CarRecord car;
  try {
    // Parts and Shop are no fields of CarHeader, so they must be let through by name; they are
    // read further down.
    RequireKnownFields<CarHeader>(json, {"Parts", "Shop"});
    // Fills only the header's share of the record and leaves both lists empty.
    static_cast<CarHeader&>(car) = ReadFields<CarHeader>(json);
    if (car.CarName.empty()) throw Fault{"CarName", "It must not be empty."};
    for (const auto& [field, colour] : {std::pair("Paint", &car.Paint), {"Rims", &car.Rims}}) {
      if (colour->size() != 3) throw Fault{field, "It must be red, green and blue."};
    }
    for (const VinylRecord& vinyl : car.Vinyls) {
      if (vinyl.Name.empty()) throw Fault{"Vinyls", "A vinyl must have a name."};
    }
  } catch (const Fault& fault) {
    Blame(path, place + ": ", fault);
  }

  // The name is known to be filled by now, so faults are placed by car name rather than by index.
  const std::string carPlace = Format("In the {0}'s", car.CarName);
  for (const char* list : CarLists) {
    std::vector<PartRecord>& parts = std::string_view(list) == "Parts" ? car.Parts : car.Shop;
    const std::optional<Json> entries = json.Find(list);
    // A missing list is a fault, but an empty one is not.
    if (!entries || entries->Kind() != JsonKind::Array) {
      Blame(path, Format("In the {0}: ", car.CarName), {list, "It must be a list of parts."});
    }
    const std::vector<Json> elements = entries->Elements();
    for (size_t i = 0; i < elements.size(); ++i) {
      // The name is fetched ahead of the checks, so that a fault in any field can still tell which
      // part it is in. An entry without a usable name is told by its index.
      const std::optional<Json> name =
          elements[i].Kind() == JsonKind::Object ? elements[i].Find("showedname") : std::nullopt;
      const std::string partPlace =
          name && name->Kind() == JsonKind::String
              ? Format("{0} {1}, \"{2}\": ", carPlace, list, name->AsText())
              : Format("{0} {1}[{2}]: ", carPlace, list, i);
      try {
        RequireKnownFields<PartRecord>(elements[i]);
        const PartRecord record = ReadFields<PartRecord>(elements[i]);
        CheckPart(record);
        // The record is checked once, as written, and only then split into its corners.
        for (PartRecord& part : AtCorners(record)) parts.push_back(std::move(part));
      } catch (const Fault& fault) {
        Blame(path, partPlace, fault);
      }
    }
  }

  // Names are who the parts are, so no two on the car may share one, nor two in the shop: the
  // shop's part of a name on the car is a spare of it. What a part depends on must be there to be
  // mounted.
  std::set<std::string> names;
  // Each list has its own set to find duplicates, while `names` gathers both for the dependencies.
  for (const char* list : CarLists) {
    std::set<std::string> inList;
    for (const PartRecord& part : std::string_view(list) == "Parts" ? car.Parts : car.Shop) {
      if (!inList.insert(part.showedname).second) {
        Blame(path, Format("{0} {1}, \"{2}\": ", carPlace, list, part.showedname),
              {"showedname", "Another part of the list has this name."});
      }
      names.insert(part.showedname);
    }
  }
  // A second pass, since a part may depend on one further down its list or in the other list.
  for (const char* list : CarLists) {
    for (const PartRecord& part : std::string_view(list) == "Parts" ? car.Parts : car.Shop) {
      for (const std::string& needed : part.DependsOn) {
        if (names.contains(needed)) continue;
        Blame(path, Format("{0} {1}, \"{2}\": ", carPlace, list, part.showedname),
              {"DependsOn", Format("There is no part \"{0}\".", needed)});
      }
    }
  }
  return car;
}

}  // namespace

int PartRecord::Kind() const {
  switch (parttype) {
    case PartType::BodyPart: return static_cast<int>(bodyparttype);
    case PartType::EnginePart: return static_cast<int>(engineparttype);
    case PartType::SuspensionPart: return static_cast<int>(suspensionparttype);
  }
  // Reached only when parttype holds none of the three values.
  return 0;
}

// Looks through the mounted parts first, so they win over a spare of the same name. The pointer
// leads into the record's own list and is good only while that list stays unchanged.
const PartRecord* CarRecord::Find(const std::string& showedname) const {
  for (const std::vector<PartRecord>* list : {&Parts, &Shop}) {
    const auto found = std::ranges::find(*list, showedname, &PartRecord::showedname);
    if (found != list->end()) return &*found;
  }
  return nullptr;
}

PartsFile LoadPartsFile(const std::filesystem::path& path) {
  Json json;
  try {
    json = ReadJsonFile(path);
  } catch (const FileError& error) {
    // A file that cannot be read becomes a JsonError too, so that callers have one kind of error
    // to catch.
    throw JsonError(
        Format("The parts file '{0}' cannot be read. {1}", path.string(), error.what()));
  }
  // A JsonError from the reader names the file already.

  const std::optional<Json> cars =
      json.Kind() == JsonKind::Object ? json.Find("Cars") : std::nullopt;
  // The tests run in this order so that Elements is asked only of a list. A file whose top is not
  // an object ends here as well.
  if (!cars || cars->Kind() != JsonKind::Array || cars->Elements().empty()) {
    Blame(path, "", {"Cars", "It must be a list of cars."});
  }
  PartsFile file;
  std::set<std::string> names;
  const std::vector<Json> elements = cars->Elements();
  for (size_t i = 0; i < elements.size(); ++i) {
    file.Cars.push_back(ReadCar(elements[i], path, i));
    // Compared after the car is read, so a fault inside the second car is told before its repeated
    // name.
    if (!names.insert(file.Cars.back().CarName).second) {
      Blame(path, Format("Cars[{0}]: ", i), {"CarName", "Another car has this name."});
    }
  }
  return file;
}

}  // namespace Kerbside
