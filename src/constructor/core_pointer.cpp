#include <algorithm>
#include <limits>

#include "constructor/car_constructor_core.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/gui/cursor.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/render/model.h"

// The pointer in the garage: what it is over, what a click does to it, the camera's view and which
// part groups show. The ray passes through layer 2, and the views put what is in the way there.
namespace Kerbside::Dorvel {
namespace {

using CamType = CamControl::CamType;

// An opening turns this far in its second, however many frames that second has.
constexpr float OpeningDegrees = 60;
constexpr float OpeningSeconds = 1;

constexpr Color Lit{0.5f, 0.5f, 0.5f, 1};
constexpr Color Unlit{0, 0, 0, 1};

constexpr int ShownLayer = 0;

struct CornerView {
  Location Corner;
  CamType Camera;
};

constexpr CornerView CornerViews[] = {
    {Location::FrontLeft, CamType::WheelFLCam},
    {Location::FrontRight, CamType::WheelFRCam},
    {Location::RearLeft, CamType::WheelRLCam},
    {Location::RearRight, CamType::WheelRRCam},
};

struct OpeningAxis {
  RotationAxis Axis;
  OpenDirection Direction;
  Vec3 Vector;
};

constexpr OpeningAxis OpeningAxes[] = {
    {RotationAxis::X, OpenDirection::Positive, {1, 0, 0}},
    {RotationAxis::X, OpenDirection::Negative, {-1, 0, 0}},
    {RotationAxis::Y, OpenDirection::Positive, {0, 1, 0}},
    {RotationAxis::Y, OpenDirection::Negative, {0, -1, 0}},
    {RotationAxis::Z, OpenDirection::Positive, {0, 0, 1}},
    {RotationAxis::Z, OpenDirection::Negative, {0, 0, -1}},
};

// What each garage view does to the groups, in the order of PartType (body, engine, suspension):
// a close view puts the groups in its way out of the ray's sight, and the body view brings back
// those that are shown. The race views leave the layers alone.
struct View {
  CamType Camera;
  std::array<bool, 3> IsOutOfSight;
  bool BringsBackShown;
};

constexpr View Views[] = {
    {CamType::WheelFLCam, {true, true, false}, false},
    {CamType::WheelFRCam, {true, true, false}, false},
    {CamType::WheelRLCam, {true, true, false}, false},
    {CamType::WheelRRCam, {true, true, false}, false},
    {CamType::EngineCam, {true, false, true}, false},
    {CamType::BodyCam, {false, false, false}, true},
};

constexpr std::pair<CamType, CamType> RaceViewAfter[] = {
    {CamType::Driver, CamType::Follow},
    {CamType::Follow, CamType::BodyCam},
    {CamType::BodyCam, CamType::Driver},
};

bool IsPaint(const std::string& name, const SharedMaterial& paint) {
  return paint && (name == paint->Name || name == paint->Name + " (Instance)");
}

void SetEmission(SceneObject& object, Color emission) {
  if (!object.IsAlive()) return;
  const Ref<Model> model = object.Find<Model>();
  if (!model) return;
  for (const SharedMaterial& material : model->OwnMaterials()) material->Emission = emission;
}

// A press on a button of the screens is the button's, not the car's behind it. The screens are
// drawn after the frame, so those of the last pass stand for them.
bool IsOverWidget(Vec2 pointer) {
  return std::ranges::any_of(GuiPass::LastItems(), [pointer](const GuiItem& item) {
    return item.IsPressable && item.Place.Contains(pointer);
  });
}

}  // namespace

void CarConstructorCore::RayCasting() {
  if (!CameraController) return;
  const Ref<Camera> camera = Object().Find<Camera>();
  if (!camera) return;

  // The pointer is in pixels from the bottom left, as the camera takes it.
  const Ray ray = camera->RayThrough(Input::PointerPosition());
  if (!objectHit) SetCursor(nullptr);
  hit = Physics::CastRay(ray, std::numeric_limits<float>::infinity(),
                         QueryFilter{.Layers = SeenLayers});
  if (IsOverWidget(Input::PointerPosition())) hit.reset();

  if (!hit || !hit->Target) {
    if (objectHit && GetCarPart(*objectHit)) UnHightlight(*objectHit);
    objectHit = nullptr;
    return;
  }
  SceneObject& hitObject = hit->Target->Object();
  if (objectHit && &*objectHit != &hitObject && GetCarPart(*objectHit)) UnHightlight(*objectHit);
  objectHit = hitObject;

  const Ref<CarPart> part = GetCarPart(hitObject);
  if (!part || !(part->unMountable || part->paintable)) {
    SetCursor(nullptr);
    return;
  }
  Hightlight(hitObject);

  if (Input::WasPressed(MouseButton::Primary)) {
    const auto view = [this] { return CameraController->camtype; };
    // The wheels are taken apart only from their own views.
    const bool isWheelAway = view() == CamType::BodyCam || view() == CamType::EngineCam;
    const bool mayUnmount =
        part->parttype == PartType::BodyPart ||
        (part->parttype == PartType::SuspensionPart && !isWheelAway) ||
        (part->parttype == PartType::EnginePart && view() == CamType::EngineCam);
    if (ClickAction == 0 && part->unMountable && mayUnmount) UnMountPart(*part, true, true);
    if (part->openable && ClickAction == 1) OpenClosePart(hitObject);
    if (part->paintable && ClickAction == 2) PaintPart(hitObject);
    if (part->parttype == PartType::SuspensionPart && view() == CamType::BodyCam &&
        ClickAction != 2) {
      for (const CornerView& corner : CornerViews) {
        if (corner.Corner == part->location) ChangeCamera(corner.Camera);
      }
    }
    if (part->parttype == PartType::EnginePart && view() != CamType::EngineCam) {
      ChangeCamera(CamType::EngineCam);
    }

    // What has just gone to the garage is under the pointer no more, and goes there unlit.
    if (!hitObject.IsActiveInScene()) {
      UnHightlight(hitObject);
      objectHit = nullptr;
      SetCursor(nullptr);
      return;
    }
  }

  switch (ClickAction) {
    case 0: SetCursor(part->unMountable ? MountCursor : nullptr); break;
    case 1:
      if (part->openable) SetCursor(TuneCursor);
      break;
    case 2:
      if (part->paintable) SetCursor(PaintCursor);
      break;
  }
}

void CarConstructorCore::Hightlight(SceneObject& ObjectHit) { SetEmission(ObjectHit, Lit); }

void CarConstructorCore::UnHightlight(SceneObject& ObjectHit) { SetEmission(ObjectHit, Unlit); }

void CarConstructorCore::SetCursor(SharedTexture Icon) { Cursor::Set(std::move(Icon)); }

void CarConstructorCore::OpenClosePart(SceneObject& GO) {
  if (RotatePart) return;
  const Ref<CarPart> part = GetCarPart(GO);
  if (!part) return;
  for (const OpeningAxis& axis : OpeningAxes) {
    if (axis.Axis == part->rotationAxis && axis.Direction == part->opendirection) {
      RotationVector = axis.Vector;
    }
  }
  PartToRotate = GO;
  RotatePart = true;
  Timer = 0;
  _turnedDegrees = 0;
  if (!part->IsOpen) {
    Play(DoorOpenSound, "Door open sound of car construction core script is not assigned!");
  }
}

void CarConstructorCore::OpenCloseParts() {
  if (!PartToRotate) return;
  const Ref<CarPart> part = GetCarPart(*PartToRotate);
  if (!part) return;
  SceneObject& object = *PartToRotate;

  if (RotatePart) {
    // By the frame's time, and never past the whole turn, so that it ends at the same angle at
    // any frame rate.
    const float step =
        std::min(OpeningDegrees / OpeningSeconds * Clock::Delta(), OpeningDegrees - _turnedDegrees);
    if (step > 0) {
      object.Turn(RotationVector * (part->IsOpen ? -step : step));
      _turnedDegrees += step;
    }
  }
  if (!RotatePart || Timer <= OpeningSeconds) return;

  RotatePart = false;
  if (!part->IsOpen) {
    part->IsOpen = true;
  } else {
    part->IsOpen = false;
    object.SetLocalRotation(FromEuler(part->defRot));
    Play(DoorCloseSound, "Door close sound of car construction core script is not assigned!");
  }
}

void CarConstructorCore::CloseOpenedParts() {
  // A part caught half way open is shut too.
  if (RotatePart && PartToRotate) {
    if (const Ref<CarPart> turning = GetCarPart(*PartToRotate)) {
      PartToRotate->SetLocalRotation(FromEuler(turning->defRot));
      turning->IsOpen = false;
    }
  }
  for (const Ref<CarPart>& part : PartsUnder(Car, Inactive::Skip)) {
    if (!part->IsOpen) continue;
    part->Object().SetLocalRotation(FromEuler(part->defRot));
    part->IsOpen = false;
  }
  RotatePart = false;
}

void CarConstructorCore::PaintPart(SceneObject& GO) {
  const Ref<Model> model = GO.Find<Model>();
  if (model && ColorSelected >= 0 && ColorSelected < static_cast<int>(BodyColors.size())) {
    for (const SharedMaterial& material : model->OwnMaterials()) {
      if (IsPaint(material->Name, CarPaintMaterial) || IsPaint(material->Name, RimPaintMaterial)) {
        material->Tint = BodyColors[ColorSelected];
      }
    }
  }
  Play(Spray, "Spray sound of car constructor core is not assigned!");
}

void CarConstructorCore::ChangeCamera(CamControl::CamType CamTypeToSet) {
  if (CameraController) {
    CameraController->camtype = CamTypeToSet;
  } else {
    Log::Error("Camera controller is not assigned to main camera!");
  }

  for (const View& view : Views) {
    if (view.Camera != CamTypeToSet) continue;
    for (size_t i = 0; i < Groups.size(); ++i) {
      const Group& group = Groups[i];
      const Ref<SceneObject>& root = this->*group.Root;
      if (!root) continue;
      int layer = -1;
      if (view.IsOutOfSight[i]) layer = UnseenLayer;
      if (view.BringsBackShown && this->*group.IsShown) layer = ShownLayer;
      if (layer < 0) continue;
      for (const Ref<CarPart>& part : PartsUnder(root, Inactive::Skip)) {
        part->Object().SetLayer(layer);
      }
    }
  }
}

void CarConstructorCore::ChangeRaceCamera() {
  if (!CameraController) return;
  for (const auto& [from, to] : RaceViewAfter) {
    if (CameraController->camtype == from) {
      ChangeCamera(to);
      return;
    }
  }
}

void CarConstructorCore::HideShowRoots() {
  if (!Body || !Engine || !Suspension) return;
  for (const Group& group : Groups) {
    const bool isShown = this->*group.IsShown;
    std::vector<Ref<Model>> models;
    (this->*group.Root)->Walk(Inactive::Skip, [&](const SceneObject& object) {
      for (const Ref<Model>& model : object.FindAll<Model>()) models.push_back(model);
      return false;
    });
    for (const Ref<Model>& model : models) {
      if (model->IsEnabled() == isShown) continue;
      model->SetEnabled(isShown);
      model->Object().SetLayer(isShown ? ShownLayer : UnseenLayer);
    }
  }
}

}  // namespace Kerbside::Dorvel
