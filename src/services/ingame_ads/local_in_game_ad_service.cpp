/*
 * Runs test ads on this machine, from start-up to clicks. Each frame notes presses, gives every
 * placement in play its advertiser's picture, or the vacant one before the service is ready, and
 * times how long it has been in view. Presses wait in one slot until the game hands them over, and
 * are then matched to a placement by a ray from the viewing camera. The same view test governs
 * both impressions and clicks. Pictures are cached by advertiser and shared between placements.
 */
#include "services/ingame_ads/local_in_game_ad_service.h"

#include <cmath>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/input/input.h"
#include "engine/io/config.h"
#include "engine/io/web.h"
#include "engine/physics/queries.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_builder.h"

namespace Kerbside {
namespace {

constexpr double RepaintSeconds = 1;  // real time
// Of the face, where the camera must see it.
constexpr Vec2 SamplePoints[] = {
    {0, 0}, {-0.6f, -0.6f}, {0.6f, -0.6f}, {0.6f, 0.6f}, {-0.6f, 0.6f}};

// What the service can tell of the player's whereabouts from the deployment.
std::string CountryFromRegion() {
  const std::string& region = Config::Get("ConsentRegion");
  return region == "gdpr" ? "EU" : region == "us" ? "US" : "unknown";
}

InGameImpression ImpressionOf(std::string placementId, std::string format) {
  return {.NetRevenue = LocalInGameAdService::RevenuePerImpression,
          .Currency = "USD",
          .LineItemType = "test",
          .PlacementId = std::move(placementId),
          .AdFormat = std::move(format)};
}

// Whether a widget is a surface over the world, such as a look pad, that takes a press only for
// the drag that may follow: every part of it that catches the pointer only reads drags.
bool LeavesPressesToTheWorld(const SceneObject& widget) {
  // Needed besides the other flag: a widget on which nothing catches the pointer must not pass for
  // a look pad.
  bool catches = false;
  bool onlyReadsDrags = true;
  widget.ForEach<UiElement>([&](const UiElement& element) {
    if (!element.IsInPlay() || !element.CatchesPointer) return;
    catches = true;
    onlyReadsDrags &= element.OnlyReadsDrags;
  });
  return catches && onlyReadsDrags;
}

// Into `copy`, which keeps its memory from frame to frame.
const std::vector<Ref<InGameAdPlacement>>& PlacementsInPlay(
    std::vector<Ref<InGameAdPlacement>>& copy) {
  // The shared list can change under the frame's loop, as when an impression handler switches a
  // placement off, so the loop walks a copy.
  const std::span<const Ref<InGameAdPlacement>> placements = InGameAdPlacement::InPlay();
  copy.assign(placements.begin(), placements.end());
  return copy;
}

}  // namespace

void LocalInGameAdService::OnCreate() {
  _audio = Object().Add<AudioAdPlayer>();
  SceneObject& screen = Object().AddChild("InGameAdOverlay");
  screen.Add<Canvas>(ScreenOrder::AdViews);
  _overlay = UiBuilder(screen)
                 .AddLabel("Text", "", Theme::Aligned(Theme::Caption, Anchor::TopLeft))
                 .At(Anchor::Left, {24, 0}, {520, 300});
  screen.SetActive(false);
}

void LocalInGameAdService::Initialize() {
  if (_isReady) return;
  // A start that fails says nothing, and leaves the service as it was.
  AnswerLater(Starts, StartSeconds, [this](bool mayDoItsJob) {
    // The connection is checked when the answer comes, not when the start is asked for.
    if (!mayDoItsJob || !Web::IsReachable()) return;
    // Set before the event, so that a handler can play an audio ad at once.
    _isReady = true;
    OnReady.Raise({.IsGdprApplicable = Config::Get("ConsentRegion") == "gdpr",
                   .Country = CountryFromRegion()});
  });
}

void LocalInGameAdService::PlayAudioAd() {
  if (!_isReady || _audio->IsPlaying()) return;
  // The count moves on with each start, so successive audio ads go round the advertisers.
  _audio->Play(InGameAdvertiserAt(_audioAdsPlayed++),
               [this] { OnImpression.Raise(ImpressionOf("audio", "audio")); });
}

void LocalInGameAdService::OnFrame() {
  NotePresses();
  if (Clock::HasReached(_nextRepaint, TimeBase::Real)) {
    // Dropping an incomplete picture makes FaceFor paint it afresh. Doing so only once a second
    // spares a repaint every frame while the fonts stay full.
    std::erase_if(_faces, [](const auto& entry) { return !entry.second.IsComplete; });
    _nextRepaint = Clock::After(RepaintSeconds, TimeBase::Real);
  }
  for (const Ref<InGameAdPlacement>& placement : PlacementsInPlay(_inPlay)) {
    // What ran for an earlier placement may have done away with this one since the copy was made.
    if (!placement) continue;
    // Must come before FaceFor, which only reads the advertiser; otherwise a new placement would
    // be vacant for a frame.
    if (_isReady) AdvertiserOf(*placement);
    if (const SharedTexture& face = FaceFor(*placement); placement->Shows() != face)
      placement->Show(face);
    Watch(*placement);
  }
  UpdateOverlay();
}

const InGameAdvertiser& LocalInGameAdService::AdvertiserOf(InGameAdPlacement& placement) {
  // Given once and then kept, whatever comes and goes around it. With five advertisers, the first
  // six placements get 0, 1, 2, 3, 4 and 0.
  if (!placement.Advertiser)
    placement.Advertiser = _placementsServed++ % InGameAdvertisers().size();
  return InGameAdvertiserAt(*placement.Advertiser);
}

const SharedTexture& LocalInGameAdService::FaceFor(const InGameAdPlacement& placement) {
  const std::optional<size_t> advertiser = _isReady ? placement.Advertiser : std::nullopt;
  // An entry is painted only when it is new. The map keeps references to its entries valid as
  // others are added, so the returned picture lasts until OnFrame drops its entry.
  const auto [entry, isNew] = _faces.try_emplace(advertiser);
  if (isNew) {
    entry->second =
        advertiser ? BillboardFace::Of(InGameAdvertiserAt(*advertiser)) : BillboardFace::Vacant();
  }
  return entry->second.Picture;
}

// Frames go on while the game is in the background or something covers the world at time scale
// 0, but nothing is seen then: that breaks a view as turning away does.
void LocalInGameAdService::Watch(InGameAdPlacement& placement) {
  const bool isWorldSeen = !Application::IsInBackground() && Clock::Scale() > 0;
  if (!_isReady || !isWorldSeen || !IsInView(placement)) {
    placement.ViewBegan.reset();
    // Cleared with the view, so a placement seen again for a full second earns another impression.
    placement.IsCounted = false;
    return;
  }
  if (!placement.ViewBegan) placement.ViewBegan = Clock::RealNow();
  // A view that began at 12.0 counts on the first frame from 13.0 on, and then not again until it
  // breaks.
  if (placement.IsCounted ||
      !Clock::HasReached(*placement.ViewBegan + ImpressionSeconds, TimeBase::Real))
    return;
  placement.IsCounted = true;
  OnImpression.Raise(ImpressionOf(placement.Id(), "display"));
}

// A game may hand over one camera for the whole scene and switch to another now and then, as
// between walking and driving: what the player sees counts.
Ref<Camera> LocalInGameAdService::Viewer() const {
  if (!ViewCamera) return nullptr;
  return ViewCamera->IsInPlay() ? ViewCamera : Camera::Main();
}

bool LocalInGameAdService::IsInView(const InGameAdPlacement& placement) const {
  const Ref<Camera> viewer = Viewer();
  if (!viewer || !placement.IsInPlay()) return false;
  const Camera& camera = *viewer;
  const Vec3 eye = camera.Object().Position();
  const Vec3 centre = placement.PointAt({0, 0});
  const float distance = glm::distance(eye, centre);
  // The dot product is the cosine of the angle off straight on: at 60 degrees it is 0.5, above the
  // limit of about 0.26, and at 80 about 0.17, below it.
  if (distance > camera.Far || glm::dot(placement.Facing(), (eye - centre) / distance) <
                                   std::cos(glm::radians(WidestViewingAngle)))
    return false;
  const std::optional<Vec2> seen = camera.ScreenPointOf(centre);
  // The rays come last, cast only when the cheaper tests pass. The smallest share is 10368 pixels
  // of a 1920 by 1080 picture, such as 144 by 72.
  return seen && camera.PixelViewport().Contains(*seen) &&
         placement.ScreenShare(camera) >= SmallestScreenShare && IsMostlyUnhidden(placement, eye);
}

bool LocalInGameAdService::IsMostlyUnhidden(const InGameAdPlacement& placement, Vec3 eye) const {
  // The placement is set apart so that it cannot hide its own points.
  const QueryFilter filter{.Sees = Sees::Obstacles, .Apart = &placement.Object()};
  int unhidden = 0;
  for (const Vec2& share : SamplePoints) {
    const Vec3 point = placement.PointAt(share);
    const float distance = glm::distance(eye, point);
    unhidden += !Physics::CastRay({eye, (point - eye) / distance}, distance, filter);
  }
  // Three of the five points must be clear: 2 * 3 exceeds 5, 2 * 2 does not.
  return 2 * unhidden > static_cast<int>(std::size(SamplePoints));
}

// The placements are handed presses only now and then, so each is noted as it comes.
void LocalInGameAdService::NotePresses() {
  // Both OnFrame and HandlePlacementInteractions call this, in whichever order; the second call in
  // a frame does nothing, so a press already handed over is not noted again.
  if (std::exchange(_pressesNotedIn, Clock::Frame()) == Clock::Frame()) return;
  for (const Pointer& pointer : Input::Pointers()) {
    // A later pointer replaces an earlier one, as there is room for one press.
    if (pointer.WasPressed) _press = pointer.Position;
  }
}

void LocalInGameAdService::HandlePlacementInteractions() {
  NotePresses();
  // Taken out before the checks, so a press made before the service is ready is dropped, not kept
  // for later.
  const std::optional<Vec2> press = std::exchange(_press, std::nullopt);
  if (!press || !_isReady) return;
  const Ref<InGameAdPlacement> placement = PlacementAt(*press);
  if (LogsInteractions) {
    Log::Info(Format("In-game ads: the press at {0:0}, {1:0} {2}.", press->x, press->y,
                     placement ? "reached " + placement->Id() : "reached no placement"));
  }
  if (!placement) return;
  // Copied, like the id below, because the placement may be gone when the answer runs on a later
  // frame.
  const std::string link = AdvertiserOf(*placement).Link;
  AnswerLater(Conduct::Sound, 0, [this, id = placement->Id(), link](bool) {
    OnPlacementClicked.Raise({id});
    OnAdContentClicked.Raise({.AdFormatName = "display", .Channel = 0, .LineItemType = "test"});
    Application::OpenLink(link);
  });
}

bool LocalInGameAdService::IsPlacementHit(const Ref<SceneObject>& uiHit) const {
  if (!_isReady || !uiHit || !LeavesPressesToTheWorld(*uiHit)) return false;
  for (const Pointer& pointer : Input::Pointers()) {
    // Asks about this frame's pointers and leaves the noted press alone, so the game can still
    // hand it over afterwards.
    if (pointer.WasPressed && PlacementAt(pointer.Position)) return true;
  }
  return false;
}

Ref<InGameAdPlacement> LocalInGameAdService::PlacementAt(Vec2 pixel) const {
  // A widget over the world takes the press itself, unless it only reads drags.
  const Ref<Camera> viewer = Viewer();
  const Ref<SceneObject> widget = Layout::HitTest(pixel);
  if (!viewer || (widget && !LeavesPressesToTheWorld(*widget))) return nullptr;
  const Ray ray = viewer->RayThrough(pixel);
  Ref<InGameAdPlacement> nearest;
  float nearestDistance = INFINITY;
  for (const Ref<InGameAdPlacement>& placement : InGameAdPlacement::InPlay()) {
    const std::optional<float> distance = placement->HitDistance(ray);
    // A nearer placement that is not in view is passed over. The view test stands last because it
    // may cast rays.
    if (distance && *distance < nearestDistance && IsInView(*placement)) {
      nearest = placement;
      nearestDistance = *distance;
    }
  }
  const QueryFilter filter{.Sees = Sees::Obstacles,
                           .Apart = nearest ? &nearest->Object() : nullptr};
  // Being in view allows some of the face to be hidden, so the pressed point itself must be clear
  // too.
  return nearest && !Physics::CastRay(ray, nearestDistance, filter) ? nearest : nullptr;
}

void LocalInGameAdService::UpdateOverlay() {
  const bool isShown = ShowsDebugOverlay && _isReady;
  // The label's parent is the canvas object, which is switched as a whole.
  _overlay->Object().Parent()->SetActive(isShown);
  if (!isShown) return;
  std::string text =
      Format("In-game ads  ·  GDPR applies: {0}  ·  consent string: {1} characters  ·  child: {2}",
             _isGdprApplicable, TcfConsentString.size(), IsChildDirected);
  for (const Ref<InGameAdPlacement>& placement : InGameAdPlacement::InPlay()) {
    const double seen = placement->ViewBegan ? Clock::RealNow() - *placement->ViewBegan : 0;
    text += Format("\n{0}: {1}", placement->Id(),
                   placement->IsCounted   ? std::string("counted")
                   : placement->ViewBegan ? Format("in view for {0:0.0} s", seen)
                                          : std::string("out of view"));
  }
  _overlay->SetText(text);
}

}  // namespace Kerbside
