/*
 * Hangs the current car's parts on their pivots and neighbours, and keeps the lists, mass and
 * click shapes that the rest of the class reads. RecordDefaults stores a part's pose under its
 * parent; the placement picks a parent from the part's kind and corner, and in most cases
 * ApplyDefaults then restores that pose. The wheel and engine records in ParamsKeeper supply the
 * pivots. The carparts field is shared and changes meaning: placement fills it with inactive parts
 * too, RecalculateMass with active ones only.
 */
#include <variant>

#include "constructor/car_constructor_core.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "engine/scene/destruction.h"

// Where each part goes on the car, the garage list, the car's mass and the parts' pointer
// colliders.
namespace Kerbside::Dorvel {
namespace {

// A drive shaft hangs from its own pivot, which is turned back to its recorded pose first.
struct Driveshaft {
  EnginePartType Kind;
  Ref<SceneObject> engine::*Dummy;
  Vec3 engine::*DummyDefRot;
};

constexpr Driveshaft Driveshafts[] = {
    {EnginePartType::DriveshaftL, &engine::DriveshaftLDummy, &engine::DriveshaftLDummyDefRot},
    {EnginePartType::DriveshaftR, &engine::DriveshaftRDummy, &engine::DriveshaftRDummyDefRot},
    {EnginePartType::DriveshaftRWD, &engine::DriveshaftRWDDummy, &engine::DriveshaftRWDDummyDefRot},
};

// The pointer's collider of a part, told from the colliders that a part brings of its own.
Ref<Collider> PointerCollider(const SceneObject& item) {
  for (const Ref<Collider>& collider : item.FindAll<Collider>()) {
    // The hull shape is the mark, since AddMC adds no other shape; the first hull found counts as
    // the pointer's.
    if (std::holds_alternative<HullShape>(collider->Shape())) return collider;
  }
  return nullptr;
}

}  // namespace

std::vector<Ref<CarPart>> CarConstructorCore::PartsUnder(const Ref<SceneObject>& root,
                                                         Inactive inactive) {
  if (!root) return {};
  return root->FindAllInChildren<CarPart>(inactive);
}

bool CarConstructorCore::HasActivePartNamed(const Ref<SceneObject>& root, const std::string& name) {
  if (!root) return false;
  return root->Walk(Inactive::Skip, [&](const SceneObject& object) {
    const Ref<CarPart> part = object.Find<CarPart>();
    return part && part->showedname == name;
  });
}

// The local values are relative to the parent that the part has during this call, so they restore
// the right pose only under a matching parent.
void CarConstructorCore::RecordDefaults(CarPart& part) {
  const SceneObject& object = part.Object();
  part.defRot = ToEuler(object.LocalRotation());
  part.defWorldRot = object.Rotation();
  part.DefLocalPos = object.LocalPosition();
}

// Set the parent before calling this, as the placement does, or the stored local pose is applied
// in the wrong frame.
void CarConstructorCore::ApplyDefaults(CarPart& part) {
  SceneObject& object = part.Object();
  object.SetLocalPosition(part.DefLocalPos);
  object.SetLocalRotation(FromEuler(part.defRot));
}

void CarConstructorCore::SetLayerOfTree(SceneObject& object, int layer) {
  object.Walk(Inactive::Include, [layer](SceneObject& each) {
    each.SetLayer(layer);
    return false;
  });
}

void CarConstructorCore::PutPartsAtTheirPlaces() {
  if (!Car || !ParamsKeeper) return;
  ParametersKeeper& keeper = *ParamsKeeper;
  carparts = PartsUnder(Car, Inactive::Include);

  for (aWheel& wheel : keeper.Wheels) {
    const Ref<CarPart> spacer = wheel.Wider ? GetCarPart(*wheel.Wider) : nullptr;
    // A corner without a spacer goes back to 0, so one taken off earlier leaves no offset behind
    // for the wheel.
    wheel.WiderOffset = spacer ? static_cast<float>(spacer->WiderOffset) : 0.0f;
  }

  for (const Ref<CarPart>& each : carparts) {
    if (!each) continue;
    CarPart& part = *each;
    SceneObject& object = part.Object();
    tempWheel = keeper.WheelAt(part.location);

    switch (part.parttype) {
      case PartType::SuspensionPart: {
        if (part.suspensionparttype == SuspensionPartType::BeamAxle) {
          if (!keeper.BeamAxleDummy) break;
          object.SetParent(keeper.BeamAxleDummy);
          ApplyDefaults(part);
          break;
        }
        // Every other kind hangs on its corner's wheel; car data without it is not supported.
        if (!tempWheel) break;
        aWheel& wheel = *tempWheel;
        switch (part.suspensionparttype) {
          case SuspensionPartType::Hub:
            if (!wheel.HubDummy) break;
            object.SetPose(wheel.HubDummy->Position(), wheel.HubDummy->Rotation());
            if (Suspension) object.SetParent(Suspension);
            // Absorbers, calipers, disks and arms hang on whatever this field holds when their
            // turn in carparts comes.
            wheel.Hub = object;
            break;
          case SuspensionPartType::Absorber:
          case SuspensionPartType::Caliper:
          case SuspensionPartType::BrakeDisk:
            if (!wheel.Hub) break;
            object.SetParent(wheel.Hub);
            ApplyDefaults(part);
            break;
          case SuspensionPartType::Wider:
            if (!wheel.BrakeDisk) break;
            object.SetParent(wheel.BrakeDisk);
            ApplyDefaults(part);
            break;
          case SuspensionPartType::Wheel: {
            if (wheel.BrakeDisk) {
              object.SetParent(wheel.BrakeDisk);
              object.SetPosition(wheel.BrakeDisk->Position());
            }
            // Only x is replaced, so y and z stay at the disk's position. With a
            // WheelColliderOffset of 0.5 and a WiderOffset of 100, x becomes 0.5 + 100 / 100 =
            // 1.5. Without a disk the wheel keeps its parent and changes in x alone.
            Vec3 local = object.LocalPosition();
            local.x = part.WheelColliderOffset + wheel.WiderOffset / 100;
            object.SetLocalPosition(local);
            if (wheel.BrakeDisk) object.SetRotation(wheel.BrakeDisk->Rotation());
            break;
          }
          case SuspensionPartType::Arm:
            if (!wheel.Hub) break;
            object.SetParent(wheel.Hub);
            ApplyDefaults(part);
            if (!wheel.ArmDummy) break;
            {
              Vec3 position = object.Position();
              position.y = wheel.ArmDummy->Position().y;
              object.SetPosition(position);
            }
            // The pivot is turned to its recorded rotation before the arm hangs on it; turned
            // afterwards, it would swing the arm out of the pose just set.
            wheel.ArmDummy->SetLocalRotation(wheel.ArmDummyDefRot);
            object.SetParent(wheel.ArmDummy);
            break;
          default: break;
        }
        break;
      }

      case PartType::BodyPart:
        if (part.bodyparttype == BodyPartType::SteeringWheel && keeper.Body.SteeringWheelDummy) {
          object.SetParent(keeper.Body.SteeringWheelDummy);
          ApplyDefaults(part);
        }
        break;

      case PartType::EnginePart: {
        engine& record = keeper.Engine;
        if (part.engineparttype == EnginePartType::EngineBlock) {
          if (!record.EngineDummy) break;
          if (Engine) object.SetParent(Engine);
          object.SetPose(record.EngineDummy->Position(), record.EngineDummy->Rotation());
          break;
        }
        for (const Driveshaft& shaft : Driveshafts) {
          const Ref<SceneObject>& dummy = record.*shaft.Dummy;
          if (part.engineparttype != shaft.Kind || !dummy || !record.EngineBlock) continue;
          object.SetParent(record.EngineBlock);
          ApplyDefaults(part);
          dummy->SetLocalRotation(FromEuler(record.*shaft.DummyDefRot));
          // The pivot moves to the shaft's position before taking it as a child, so that turning
          // the pivot later swings the shaft about that point.
          dummy->SetPosition(object.Position());
          object.SetParent(dummy);
        }
        break;
      }
    }
  }
  tempWheel = nullptr;
}

void CarConstructorCore::MoveInactivePartsToGarage() {
  // The list is taken before any part moves, so reparenting does not disturb the loop. An inactive
  // part under another inactive one ends up directly under GarageGO.
  for (const Ref<CarPart>& part : PartsUnder(Car, Inactive::Include)) {
    // Its own switch: what hangs under an inactive part goes along with it.
    if (!part->Object().IsActive()) part->Object().SetParent(GarageGO);
  }
}

void CarConstructorCore::RecalculateMass() {
  // Inactive parts add no mass. With active parts of 40, 15 and 5, where the 15 has havingmass
  // off, car_mass is 45; the garage screen shows it even when there is no car_rigidbody.
  carparts = PartsUnder(Car, Inactive::Skip);
  car_mass = 0;
  for (const Ref<CarPart>& part : carparts) {
    if (part->havingmass) car_mass += part->mass;
  }
  if (car_rigidbody) car_rigidbody->SetMass(static_cast<float>(car_mass));
}

void CarConstructorCore::CreateList() {
  // DrawGarageList passes a part's index in this list to MountPart, so a rebuild can make indices
  // taken earlier stale.
  InactiveCarParts = PartsUnder(GarageGO, Inactive::Include);
}

void CarConstructorCore::AddMC(SceneObject& item) {
  if (PointerCollider(item)) return;
  const Ref<Model> model = item.Find<Model>();
  if (!model) return;

  HullShape hull;
  Geometry scratch;
  for (const ModelPart& part : model->Parts()) {
    for (const Vertex& vertex : part.Shape->ShapeUsing(scratch).Vertices) {
      hull.Points.push_back(vertex.Position);
    }
  }
  if (hull.Points.empty()) return;
  // A trigger: the pointer's ray hits it, and the car's physics does not feel it.
  item.Add<Collider>(std::move(hull), ColliderKind::Trigger);
}

void CarConstructorCore::RemoveMC(SceneObject& item) {
  // At most one hull is removed, which matches AddMC adding none where one exists.
  if (const Ref<Collider> collider = PointerCollider(item)) DestroyImmediate(collider);
}

}  // namespace Kerbside::Dorvel
