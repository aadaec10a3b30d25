/*
 * Moves parts between the car, the garage list and the shop. MountPart first asks WhyNotMount,
 * which also leaves RootGO and Parent set for the mounting that follows; UnMountPart makes its own
 * tests, then lists the part in InactiveCarParts and hangs it under GarageGO. The kind flags say
 * which kinds are taken and have to follow these moves, while the engine, suspension and body
 * checks bring the car's records up to date afterwards. Buying adds a copy of a shop part to the
 * same garage list, and the preview puts a copy on the turntable.
 */
#include <algorithm>

#include "constructor/car_constructor_core.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "engine/scene/destruction.h"

// Mounting, unmounting, the duplicate pass, buying and the shop's preview.
namespace Kerbside::Dorvel {
namespace {

constexpr int TipSeconds = 3;
constexpr int TipFont = 24;
constexpr int PreviewLayer = 8;

// Widths of the tip boxes, in pixels, for the characters of what they name.
int Width(size_t characters, int perCharacter, int rest) {
  // Four characters at 12 each, with 336 for the fixed words, give 12 * 4 + 336 = 384.
  return perCharacter * static_cast<int>(characters) + rest;
}

std::string NameOf(const Ref<SceneObject>& entry) {
  const Ref<CarPart> part = entry ? CarConstructorCore::GetCarPart(*entry) : nullptr;
  // No object and an object without a part both give an empty name, so callers have one case to
  // pass over.
  return part ? part->showedname : std::string();
}

}  // namespace

// In the order of PartType.
const std::array<CarConstructorCore::Group, 3> CarConstructorCore::Groups{{
    {PartType::BodyPart, &CarConstructorCore::Body, &CarConstructorCore::BodyShow},
    {PartType::EnginePart, &CarConstructorCore::Engine, &CarConstructorCore::EngineShow},
    {PartType::SuspensionPart, &CarConstructorCore::Suspension,
     &CarConstructorCore::SuspensionShow},
}};

Ref<SceneObject> CarConstructorCore::RootOf(const CarPart& part) const {
  // The enum's value is the index, so a row out of order would hang parts under another group's
  // root. The row holds a pointer to member, which reads the root of the car that is current at
  // the time of the call.
  return this->*Groups[static_cast<size_t>(part.parttype)].Root;
}

// The flag of the part's kind (for a suspension part, at its corner); none for Other or a kind out
// of range.
template <class Core>
auto* FlagOf(Core& core, const CarPart& part) {
  using Flag = decltype(&core.bodyparttypeindex[0]);
  // Being a template, this gives IsKindFlagged a pointer to const and FlagKind a writable one,
  // with the same range tests for both. Without a flag, reading gives false and writing does
  // nothing.
  const int kind = part.Kind();
  if (kind <= 0) return Flag(nullptr);
  switch (part.parttype) {
    case PartType::BodyPart: return kind < BodyKindCount ? &core.bodyparttypeindex[kind] : nullptr;
    case PartType::EnginePart:
      return kind < EngineKindCount ? &core.engineparttypeindex[kind] : nullptr;
    case PartType::SuspensionPart:
      return kind < SuspensionKindCount
                 ? &core.suspensiontypeindex[kind][static_cast<size_t>(part.location)]
                 : nullptr;
  }
  return Flag(nullptr);
}

bool CarConstructorCore::IsKindFlagged(const CarPart& part) const {
  const bool* flag = FlagOf(*this, part);
  return flag && *flag;
}

void CarConstructorCore::FlagKind(const CarPart& part, bool isMounted) {
  if (bool* flag = FlagOf(*this, part)) *flag = isMounted;
}

void CarConstructorCore::Play(const Ref<SoundSource>& sound, const char* missing) const {
  if (sound) {
    sound->Play();
  } else {
    Log::Warning(missing);
  }
}

// Rebuilds the flags from the parts on the car. The first part of a kind keeps its place and a
// later one is sent to the garage; for suspension parts a kind counts once per corner.
void CarConstructorCore::CheckSameTypePart() {
  bodyparttypeindex = {};
  suspensiontypeindex = {};
  engineparttypeindex = {};
  for (const Ref<CarPart>& part : PartsUnder(Car, Inactive::Skip)) {
    // An earlier duplicate may have taken this one away with it.
    if (!part || !part->Object().IsActiveInScene() || part->Kind() == 0) continue;
    if (IsKindFlagged(*part)) {
      // The flag belongs to the part that stays, so this unmount must not clear it. Passing no
      // sound also skips the dependency test, which would otherwise stop the pass with a tip.
      UnMountPart(*part, false, false);
    } else {
      FlagKind(*part, true);
    }
  }
}

std::vector<Ref<CarPart>> CarConstructorCore::CarriedBy(const SceneObject& object) {
  std::vector<Ref<CarPart>> carried;
  for (const Ref<SceneObject>& child : object.Children()) {
    // The child's own switch is tested, not whether it is active in the scene. A part in the
    // garage is switched off, so nothing below it is active in the scene, yet the children still
    // switched on are those that will return with it.
    if (!child->IsActive()) continue;
    for (const Ref<CarPart>& part : child->FindAll<CarPart>()) carried.push_back(part);
    for (const Ref<CarPart>& part : CarriedBy(*child)) carried.push_back(part);
  }
  return carried;
}

// Takes a part off the car and into the garage list. A part that is not active on this car is left
// alone, so a second call for the same part does nothing and cannot list it twice. Both refusals
// come before the first change.
void CarConstructorCore::UnMountPart(CarPart& GO, bool WithSound, bool ChangePartTypeIndex) {
  SceneObject& object = GO.Object();
  if (!Car || !object.IsActiveInScene() || !object.IsWithin(*Car)) return;
  RootGO = RootOf(GO);

  if (WithSound) {
    // Only active parts of the same group are asked. They are matched by showedname, so an entry
    // in DependsOn need not be the very object being taken off.
    for (const Ref<CarPart>& dependent : PartsUnder(RootGO, Inactive::Skip)) {
      if (&*dependent == &GO) continue;
      for (const Ref<SceneObject>& entry : dependent->DependsOn) {
        if (!entry || NameOf(entry) != GO.showedname) continue;
        ShowTip("Unmount " + dependent->showedname + " first!", TipSeconds, TipFont,
                Width(dependent->showedname.size(), 12, 192));
        Play(ErrorSound, "Error sound of car construction core is not assigned!");
        return;
      }
    }
  }

  const Ref<SceneObject> block = ParamsKeeper ? ParamsKeeper->Engine.EngineBlock : nullptr;
  // This test holds for silent unmounting too. A block with a single child may go; from two
  // children on it is refused.
  if (GO.parttype == PartType::EnginePart && GO.engineparttype == EnginePartType::EngineBlock &&
      block && block->ChildCount() >= 2) {
    ShowTip("Unmount all engine parts before unmounting engine block!", TipSeconds, TipFont, 696);
    Play(ErrorSound, "Error sound of car construction core is not assigned!");
    return;
  }

  if (WithSound) Play(unMountSound, "Unmount sound of car construction core is not assigned!");
  // A lid taken off as it swings goes to the garage shut.
  if (RotatePart && PartToRotate && PartToRotate->IsWithin(object)) {
    if (const Ref<CarPart> turning = GetCarPart(*PartToRotate)) {
      PartToRotate->SetLocalRotation(FromEuler(turning->defRot));
    }
    RotatePart = false;
  }
  InactiveCarParts.emplace_back(GO);
  GO.IsOpen = false;
  // Switched off before the checks below, which skip inactive parts and so empty its slots.
  object.SetActive(false);
  RecalculateMass();
  object.SetParent(GarageGO);
  // The parts on it go with it, so their kinds are no longer on the car either.
  if (ChangePartTypeIndex) {
    // The object is already inactive, so the walk has to include inactive parts. Skipping them
    // would leave the flags up, and the same kinds would be refused as already mounted.
    for (const Ref<CarPart>& carried : PartsUnder(object, Inactive::Include)) {
      FlagKind(*carried, false);
    }
  }
  checkEngine();
  checkSuspension();
  checkBody();
}

// Gives the refusal to show, or nothing if the part may go on. No part is changed, but RootGO and
// Parent are set for MountPart to use. Later tests overwrite an earlier refusal, so the last one
// to fail is shown; only an unmet dependency returns at once.
std::optional<CarConstructorCore::Refusal> CarConstructorCore::WhyNotMount(const CarPart& part) {
  RootGO = RootOf(part);
  Parent = nullptr;

  // The parts it depends on, by name, among those mounted in its own group.
  const size_t count = part.DependsOn.size();
  // All-of starts true and a missing part makes it false; any-of starts false and a found part
  // makes it true. With A mounted and B not, all-of fails and lists B, while any-of passes.
  bool isSatisfied = part.DependsOnAll;
  std::string list;
  for (size_t i = 0; i < count; ++i) {
    const std::string name = NameOf(part.DependsOn[i]);
    if (name.empty()) continue;
    Ref<SceneObject> found;
    for (const Ref<CarPart>& mounted : PartsUnder(RootGO, Inactive::Skip)) {
      if (mounted->showedname == name) found = mounted->Object();
    }
    if (part.DependsOnAll) {
      if (found) continue;
      isSatisfied = false;
      list += name;
      if (i + 1 < count) list += ", ";
    } else {
      if (found) {
        isSatisfied = true;
        // The last match becomes the parent, and MountPart hangs a body part on it instead of on
        // the root. All-of never sets Parent, so such a part goes to the root.
        Parent = found;
      }
      list += (list.empty() ? "" : " or ") + name;
    }
  }

  std::optional<Refusal> refusal;
  if (HasActivePartNamed(Car, part.showedname)) {
    refusal = Refusal{part.showedname + " is already mounted on car!", TipFont,
                      Width(part.showedname.size(), 12, 336)};
  }
  // Dependent has to be tested as well: a part with an empty DependsOn and no DependsOnAll ends up
  // unsatisfied though it needs nothing.
  if (!isSatisfied && part.Dependent) {
    return Refusal{"Mount " + list + " first!", TipFont, Width(list.size(), 12, 156)};
  }

  // What it carries comes back onto the car with it, and is a kind on the car like any other.
  for (const Ref<CarPart>& carried : CarriedBy(part.Object())) {
    // Covers a kind that was mounted while the carrier lay in the garage: a part that still
    // carries a Muffler is refused once another Muffler is on the car.
    if (IsKindFlagged(*carried)) refusal = KindTaken(*carried);
  }

  switch (part.parttype) {
    case PartType::EnginePart: {
      if (IsKindFlagged(part)) refusal = KindTaken(part);
      // Needs ParamsKeeper to be set; MountPart tests it before asking.
      const Ref<SceneObject>& block = ParamsKeeper->Engine.EngineBlock;
      const bool hasBlock = block && block->IsActiveInScene();
      const Ref<CarPart> blockPart = hasBlock ? GetCarPart(*block) : nullptr;
      if (blockPart && blockPart->EngineType != part.EngineType) {
        refusal = Refusal{"This part doesn't fit this engine!", 14, 250};
      } else if (!hasBlock && part.engineparttype != EnginePartType::EngineBlock) {
        // Everything else of an engine is bolted to its block.
        std::string needed;
        for (const Ref<SceneObject>& entry : part.DependsOn) {
          const std::string name = NameOf(entry);
          if (name.empty()) continue;
          if (!needed.empty()) needed += part.DependsOnAll ? ", " : " or ";
          needed += name;
        }
        // A part that names no dependency still needs the block. The tip then reads "Mount
        // EngineBlock first!" in a box of 12 * 11 + 156 = 288.
        if (needed.empty()) needed = EnumName(EnginePartType::EngineBlock);
        refusal = Refusal{"Mount " + needed + " first!", TipFont, Width(needed.size(), 12, 156)};
      }
      break;
    }
    case PartType::SuspensionPart:
    case PartType::BodyPart:
      if (IsKindFlagged(part)) refusal = KindTaken(part);
      break;
  }
  return refusal;
}

CarConstructorCore::Refusal CarConstructorCore::KindTaken(const CarPart& part) {
  const std::string kind = part.KindName();
  switch (part.parttype) {
    case PartType::EnginePart:
      return {kind + " is already mounted on car!", TipFont, Width(kind.size(), 12, 348)};
    case PartType::SuspensionPart: {
      // Suspension kinds are flagged per corner, so the tip names the corner too: FrontLeft and
      // Hub, 9 + 3 letters, give 12 * 12 + 348 = 492.
      const std::string corner = EnumName(part.location);
      return {corner + " " + kind + " is already mounted on car!", TipFont,
              Width(corner.size() + kind.size(), 12, 348)};
    }
    case PartType::BodyPart: break;
  }
  return {kind + " is already mounted on car!", TipFont, Width(kind.size(), 12, 336)};
}

void CarConstructorCore::MountPart(CarPart& GO, bool WithSound, int ItemToRemove) {
  if (!Car || !ParamsKeeper) return;
  // Every test comes before any change, so that a refused part stays just as it was.
  if (const std::optional<Refusal> refusal = WhyNotMount(GO)) {
    ShowTip(refusal->Tip, TipSeconds, refusal->FontSize, refusal->BoxWidth);
    Play(ErrorSound, "Error sound of car construction core is not assigned!");
    return;
  }

  SceneObject& object = GO.Object();
  const Ref<SceneObject> root = RootGO ? RootGO : Car;
  switch (GO.parttype) {
    case PartType::EnginePart: {
      engine& record = ParamsKeeper->Engine;
      if (GO.engineparttype == EnginePartType::EngineBlock) {
        record.EngineBlock = object;
        if (record.EngineDummy) object.SetPosition(record.EngineDummy->Position());
        object.SetParent(root);
        if (record.EngineDummy) object.SetRotation(record.EngineDummy->Rotation());
      } else {
        // EngineBlock is set here, as WhyNotMount refuses any other engine part while no block is
        // active. The parent comes before the defaults because the recorded place is local to it.
        object.SetParent(record.EngineBlock);
        ApplyDefaults(GO);
      }
      break;
    }
    case PartType::SuspensionPart: object.SetParent(root); break;
    case PartType::BodyPart:
      object.SetParent(Parent ? Parent : root);
      ApplyDefaults(GO);
      break;
  }

  // Has to come before the walk and the checks below, which skip inactive parts and would miss
  // this one and all it carries.
  object.SetActive(true);
  // What it carries comes back with it, as it went.
  for (const Ref<CarPart>& mounted : object.FindAllInChildren<CarPart>(Inactive::Skip)) {
    FlagKind(*mounted, true);
  }
  if (WithSound) Play(MountSound, "Mount sound of car construction core is not assigned!");
  const Ref<CarPart> listed = GO;
  const auto size = static_cast<int>(InactiveCarParts.size());
  // The index counts only if it is in range and still points at this part. A negative or outdated
  // one falls back to a search, and a part that is not listed is mounted with nothing erased.
  if (ItemToRemove >= 0 && ItemToRemove < size && InactiveCarParts[ItemToRemove] == listed) {
    InactiveCarParts.erase(InactiveCarParts.begin() + ItemToRemove);
  } else if (const auto entry = std::ranges::find(InactiveCarParts, listed);
             entry != InactiveCarParts.end()) {
    InactiveCarParts.erase(entry);
  }
  RecalculateMass();
  AddMC(object);
  checkSuspension();
  checkEngine();
  checkBody();
  PutPartsAtTheirPlaces();
}

void CarConstructorCore::BuyPart(CarPart& Part) {
  // Money equal to the price is enough, and a refusal leaves both the money and the garage list as
  // they were.
  if (Money < Part.Price) {
    ShowTip("You don't have enough money!", TipSeconds, TipFont, 348);
    Play(ErrorSound, "Error sound of car construction core is not assigned!");
    return;
  }

  SceneObject& copy = Part.Object().Copy(GarageGO);
  SetLayerOfTree(copy, 0);
  // Only the outer part is bought, so parts nested in the copy are removed. They are collected
  // first, so that the tree does not change during the walk; the null test passes over one already
  // destroyed along with its parent.
  std::vector<Ref<SceneObject>> inner;
  copy.Walk(Inactive::Include, [&](SceneObject& object) {
    if (&object != &copy && GetCarPart(object)) inner.emplace_back(object);
    return false;
  });
  for (const Ref<SceneObject>& object : inner) {
    if (object) DestroyImmediate(object);
  }
  InactiveCarParts.push_back(GetCarPart(copy));
  copy.SetActive(false);

  Money -= Part.Price;
  Play(Buy, "Buy sound of car construction core is not assigned!");
  ShowTip(Part.showedname + " added to garage", TipSeconds, 14,
          Width(Part.showedname.size(), 7, 126));
}

// The description of the part is the shop screen's to draw: nothing is drawn outside the GUI pass.
void CarConstructorCore::MakePreviewPart() {
  // The old preview goes before the index is tested, so an index out of range leaves the turntable
  // empty.
  if (PreviewPart) DestroyImmediate(PreviewPart);
  PreviewPart = nullptr;
  if (PartIndex < 0 || PartIndex >= static_cast<int>(PartsInShop.size())) return;
  const Ref<CarPart>& shopPart = PartsInShop[PartIndex];
  if (!shopPart || !PreviewPartDummy) return;

  SceneObject& copy = shopPart->Object().Copy();
  copy.SetActive(true);
  AddMC(copy);
  SceneObject& turntable = *PreviewPartDummy;
  // Undoes the shift made for the part shown before; without this each new part would be placed at
  // the middle of the last.
  turntable.SetPosition(PreviewPartDummyDefPos);
  copy.SetPose(turntable.Position(), shopPart->defWorldRot);

  // The turntable goes to the part's middle, so that the part spins about its own centre.
  Bounds bounds;
  if (const Ref<Collider> collider = copy.Find<Collider>()) bounds = collider->WorldBounds();
  if (bounds.IsEmpty()) {
    if (const Ref<Model> model = copy.Find<Model>()) bounds = model->WorldBounds();
  }
  // Moved while the copy is not yet its child. Once attached, the copy would move along and stay
  // off centre. OnFrame then turns the dummy, and the copy with it.
  if (!bounds.IsEmpty()) turntable.SetPosition(bounds.Centre());
  copy.SetParent(PreviewPartDummy);
  SetLayerOfTree(copy, PreviewLayer);
  PreviewPart = copy;
}

}  // namespace Kerbside::Dorvel
