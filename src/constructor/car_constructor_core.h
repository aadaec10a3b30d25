#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "constructor/cam_control.h"
#include "constructor/parameters_keeper.h"
#include "engine/gui/gui_style.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace Kerbside::Dorvel {

class AnimatedCarParts;

// The garage's controller, on the main camera beside CamControl. It holds the chosen car, the
// parts owned but not mounted (the garage list), the shop, the money, the mode and the tip. Its
// work is split by concern: start-up and the frame (core_frame.cpp), placement
// (core_placement.cpp), mounting and buying (core_mounting.cpp), the completeness checks and the
// race start (core_checks.cpp), the pointer (core_pointer.cpp) and the screens (core_screens.cpp).
// Nothing is saved: the money starts at 8500 with every scene.
class CarConstructorCore final : public Component {
 public:
  enum class GameMode { Garage, Driving };

  // Set in the scene.
  Ref<SceneObject> Car;  // none until one is chosen, unless the scene sets one
  Ref<SceneObject> ShopGO;
  Ref<SceneObject> GarageGO;
  Ref<SceneObject> CarsContainer;
  Ref<SceneObject> GaragePoint;
  Ref<SceneObject> RaceTrackPoint;
  Ref<SceneObject> PreviewPartDummy;  // the shop preview's turntable
  Ref<Camera> PreviewCamera;

  Ref<ParametersKeeper> ParamsKeeper;
  Ref<AnimatedCarParts> AnimCarParts;
  aWheel* tempWheel = nullptr;  // the wheel of the part being handled
  std::optional<RayHit> hit;
  Vec2 scrollPosition{0, 0};
  Ref<CamControl> CameraController;
  GameMode gameMode = GameMode::Garage;
  Ref<RigidBody> car_rigidbody;
  std::vector<Ref<CarPart>> carparts;
  std::vector<Ref<CarPart>> PartsInShop;       // inactive ones included
  std::vector<Ref<CarPart>> InactiveCarParts;  // the garage list
  Vec3 RotationVector;  // the axis that an opening turns about, in the part's own space
  Vec3 PreviewPartDummyDefPos;
  std::array<std::string, 3> PartGroupNames{"Body", "Engine", "Suspension"};
  std::string PartTypeToBeMounted;
  std::string TextToShow;
  float timeGone = 0;    // seconds
  float timeToShow = 0;  // seconds
  float Timer = 0;       // scaled seconds since the last opening began
  int Money = 8500;
  int PartGroupIndex = 0;
  int car_mass = 0;     // kilograms
  int ClickAction = 0;  // the pointer's tool: 0 mount, 1 tune (open and close), 2 paint
  int FontSize = 24;
  int boxwidth = 0;
  int ColorSelected = 0;
  int PartIndex = 0;  // in PartsInShop, of the previewed part
  bool RaceModeInitialized = false;
  bool ConstructionModeInitialized = false;
  bool BodyShow = true;
  bool SuspensionShow = true;
  bool EngineShow = true;
  bool ShowTipText = false;
  bool isEngineOk = false;
  bool isSuspensionOk = false;
  bool isBodyOk = false;
  bool RotatePart = false;
  bool Shop = false;
  bool AreNecessaryVarsAssigned = false;
  bool ChooseCar = false;
  Ref<SceneObject> objectHit;
  Ref<SceneObject> PartToRotate;
  Ref<SceneObject> PreviewPart;
  Ref<SceneObject> RootGO;
  Ref<SceneObject> Body;
  Ref<SceneObject> Suspension;
  Ref<SceneObject> Engine;
  Ref<SceneObject> Parent;
  // Which kinds are on the car; Other is never flagged.
  std::array<bool, BodyKindCount> bodyparttypeindex{};
  std::array<std::array<bool, CornerCount>, SuspensionKindCount> suspensiontypeindex{};
  std::array<bool, EngineKindCount> engineparttypeindex{};

  // Set in the scene.
  Ref<SoundSource> unMountSound;
  Ref<SoundSource> MountSound;
  Ref<SoundSource> ErrorSound;
  Ref<SoundSource> DoorCloseSound;
  Ref<SoundSource> DoorOpenSound;
  Ref<SoundSource> SkidSound;
  Ref<SoundSource> Buy;
  Ref<SoundSource> Spray;
  SharedTexture BodyIcon;
  SharedTexture SuspIcon;
  SharedTexture EngineIcon;
  SharedTexture MountIcon;
  SharedTexture TuneIcon;
  SharedTexture PaintIcon;
  SharedTexture MountCursor;
  SharedTexture TuneCursor;
  SharedTexture PaintCursor;
  std::vector<Color> BodyColors;
  std::vector<SharedTexture> BodyColorsIcons;
  SharedMaterial CarPaintMaterial;
  SharedMaterial RimPaintMaterial;
  GuiStyle BoxStyleForParts;
  GuiStyle LabelStyleForDescription;
  GuiStyle BoxStyleForBackground;
  // The skin's own "button", "box" and "label", fetched by every GUI pass.
  GuiStyle* CustomButton = nullptr;
  GuiStyle* CustomBoxStyle1 = nullptr;
  GuiStyle* CustomLabelStyle = nullptr;

  // Start-up and the frame.
  void CheckMainVariables();
  static Ref<CarPart> GetCarPart(const SceneObject& GO);
  void DeactiveateCars();
  void ConstructionModeInitialize();
  void ShowTip(std::string Text, int TimeToShow, int fontSize, int BoxWidth);

  // Placement.
  void PutPartsAtTheirPlaces();
  void MoveInactivePartsToGarage();
  void RecalculateMass();
  void CreateList();
  static void AddMC(SceneObject& item);
  static void RemoveMC(SceneObject& item);

  // Mounting and buying.
  void CheckSameTypePart();
  void UnMountPart(CarPart& GO, bool WithSound, bool ChangePartTypeIndex);
  // `GO` is InactiveCarParts[ItemToRemove]; should the list have changed since, GO's own entry is
  // the one removed. A refused mount changes nothing but the tip, and plays the error sound.
  void MountPart(CarPart& GO, bool WithSound, int ItemToRemove);
  void BuyPart(CarPart& Part);
  void MakePreviewPart();

  // The completeness checks and the race start.
  void checkEngine();
  void checkSuspension();
  void checkBody();
  void RaceModeInitialize();

  // The pointer.
  void RayCasting();
  void Hightlight(SceneObject& ObjectHit);
  void UnHightlight(SceneObject& ObjectHit);
  void SetCursor(SharedTexture Icon);
  void OpenClosePart(SceneObject& GO);
  void OpenCloseParts();
  void CloseOpenedParts();
  void PaintPart(SceneObject& GO);
  void ChangeCamera(CamControl::CamType CamTypeToSet);
  void ChangeRaceCamera();
  void HideShowRoots();

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnGui() override;

  // The screens, each drawn by one GUI pass.
  void DrawTip();
  void DrawCarChoice();
  void DrawShop();
  void DrawGarage();
  void DrawGarageList();
  void DrawPaintTools();
  void DrawDriving();
  // What "GARAGE" does: back from the shop to the garage.
  void CloseShop();

  // A group of parts: the root on the car that holds it, and whether it is shown.
  struct Group {
    PartType Type;
    Ref<SceneObject> CarConstructorCore::*Root;
    bool CarConstructorCore::*IsShown;
  };
  static const std::array<Group, 3> Groups;

  // The group root that a part is mounted under.
  Ref<SceneObject> RootOf(const CarPart& part) const;
  // Whether the part's kind is flagged as mounted (for suspension, at its corner).
  bool IsKindFlagged(const CarPart& part) const;
  void FlagKind(const CarPart& part, bool isMounted);
  void Play(const Ref<SoundSource>& sound, const char* missing) const;

  // The parts under `root`, in hierarchy order; none without a root.
  static std::vector<Ref<CarPart>> PartsUnder(const Ref<SceneObject>& root, Inactive inactive);
  // Whether an active part of that name is under `root`.
  static bool HasActivePartNamed(const Ref<SceneObject>& root, const std::string& name);
  // The pose that the part was recorded with at start, relative to its parent.
  static void RecordDefaults(CarPart& part);
  static void ApplyDefaults(CarPart& part);
  // The object and all below it.
  static void SetLayerOfTree(SceneObject& object, int layer);

  // The refusal of a mount, with its tip, or nothing when the part may go on. It changes nothing
  // but RootGO, the part's group root, and Parent, the part that a body part would be attached
  // to.
  struct Refusal {
    std::string Tip;
    int FontSize = 24;
    int BoxWidth = 0;
  };
  std::optional<Refusal> WhyNotMount(const CarPart& part);
  // "... is already mounted on car!" for the part's kind (for suspension, with its corner).
  static Refusal KindTaken(const CarPart& part);
  // The parts below `object` that come and go with it: those whose own switches, and those of the
  // objects between, are on. In hierarchy order, `object`'s own parts left out.
  static std::vector<Ref<CarPart>> CarriedBy(const SceneObject& object);

  // Degrees that the part being opened or closed has turned so far.
  float _turnedDegrees = 0;
};

}  // namespace Kerbside::Dorvel
