/*
 * Builds a fuse box out of meshes and sets up what the player does with it: open the lid, cut the
 * red wire, bring the loose end to the contact. AddWireRig makes the box, the whole red wire with
 * its trigger and cutter, the loose ends, and the lid. The trigger and the note about cutting stay
 * off until the lid has swung fully open, and the loose ends are handed to the WireCutter
 * inactive. Meshes and colliders are placed by the same few constants, so what is seen and what
 * reacts move together when one is changed.
 */
#include "content/jobs/wire_rig.h"

#include "content/art/face.h"
#include "content/art/lettering.h"
#include "content/art/materials.h"
#include "content/cars/car_interior.h"
#include "engine/render/model.h"
#include "engine/scripting.h"
#include "gameplay/interaction/car_wire.h"
#include "gameplay/interaction/kept_in_box.h"
#include "gameplay/interaction/move_object.h"
#include "gameplay/interaction/wire_cutter.h"
#include "gameplay/tags.h"

// The rig's Z points at the driver, so its X runs to the left of the picture.
namespace Kerbside {
namespace {

// Width and height of the board. The frame and the lid add 0.02 to both, so they measure 0.46 by
// 0.25 and reach 0.01 past each edge.
constexpr Vec2 BoxSize{0.44f, 0.23f};
// The red wire, the contact and the loose end all lie in this plane in front of the board, so that
// they can meet.
constexpr float WireDepth = 0.035f;
constexpr float Thickness = 0.011f;
constexpr Color Red = Rgb(0xFF3A2E);
constexpr Color Brass = Rgb(0xF0C050);
constexpr Color Live = Rgb(0x58F090);
constexpr ModelSettings CloseUp{.CastsShadow = false, .DrawDistance = 12};
constexpr Face Board{{}, {0, 1}};

// The red wire runs between these.
constexpr Vec3 RedStart{0.17f, 0.055f, WireDepth};
// An X of 0.17 is the inner edge of a post, which is centred at 0.19 and 0.04 wide.
constexpr Vec3 RedEnd{-0.17f, 0.055f, WireDepth};
constexpr Vec3 Contact{-0.13f, -0.055f, WireDepth};

// A footwell is dark, so everything here has some light of its own, as from a torch.
MeshBuilder& Torchlit(MeshBuilder& mesh, Color color) {
  // This sets the colour for the shapes added next and leaves earlier ones as they are, which is
  // how one mesh gets many colours.
  return mesh.Paint(color).Glow(color * 0.5f);
}

SceneObject& AddPiece(SceneObject& parent, std::string name, Vec3 place, const MeshBuilder& mesh) {
  SceneObject& piece = parent.AddChild(std::move(name));
  piece.SetLocalPosition(place);
  piece.Add<Model>(mesh.Build(), Materials::Matt(), CloseUp);
  return piece;
}

// The drop follows 4t(1 - t), which is 0 at both ends and 1 halfway, so `sag` is the drop at the
// middle. With ten links, link 5 hangs the full `sag` below the straight line. A negative `sag`
// arches the wire upwards.
void AddSaggingWire(MeshBuilder& mesh, Vec3 from, Vec3 to, float sag, float thickness) {
  constexpr int Links = 10;
  const auto at = [&](int link) {
    const float along = static_cast<float>(link) / Links;
    return glm::mix(from, to, along) - Axis::Up * sag * 4.0f * along * (1 - along);
  };
  for (int link = 0; link < Links; ++link)
    mesh.Cylinder(at(link), at(link + 1), thickness / 2, thickness / 2, 6);
}

MeshBuilder Box() {
  MeshBuilder box;
  Board.Ledge(Torchlit(box, Rgb(0x50545E)), Around({}, BoxSize + 0.02f), 0.004f);
  Board.Panel(Torchlit(box, Rgb(0x1C2428)), Around({}, BoxSize), 0.005f);
  for (const float side : {-1.0f, 1.0f}) {
    Board.Ledge(Torchlit(box, Rgb(0xB8B4A4)), Around({side * 0.19f, 0.06f}, {0.04f, 0.085f}),
                WireDepth + 0.008f);
  }
  constexpr Color Fuses[] = {Rgb(0x4070C0), Rgb(0xC09038), Rgb(0x808890), Rgb(0x4070C0)};
  // The fuses are 0.018 wide and 0.026 apart, which leaves gaps of 0.008. The fourth is centred at
  // -0.185 + 3 * 0.026 = -0.107.
  for (size_t i = 0; i < std::size(Fuses); ++i) {
    Board.Ledge(Torchlit(box, Fuses[i]),
                Around({-0.185f + 0.026f * static_cast<float>(i), -0.075f}, {0.018f, 0.04f}),
                0.014f);
  }
  // These two wires are part of the box's own mesh and have no collider, so they are only scenery.
  // They are set back to pass behind the red one.
  const Vec3 behind(0, 0, -0.016f);
  AddSaggingWire(Torchlit(box, Rgb(0x3868B8)), RedStart + behind + Axis::Up * 0.035f,
                 RedEnd + behind + Axis::Up * 0.035f, 0.012f, 0.007f);
  AddSaggingWire(Torchlit(box, Rgb(0xA89838)), RedStart + behind + Axis::Up * 0.018f,
                 RedEnd + behind + Axis::Up * 0.018f, 0.022f, 0.007f);
  // The board's X runs against the rig's, so the sign is turned: a contact at -0.13 is drawn at
  // 0.13 on the board.
  Board.Disc(Torchlit(box, Brass), {-Contact.x, Contact.y}, 0.016f, WireDepth - 0.012f);
  AddLettering(Torchlit(box, Rgb(0xC8C8D0)), Board, "IGN",
               Around({-Contact.x, Contact.y - 0.044f}, {0.04f, 0.016f}), 0.006f);
  return box;
}

void AddPulsingRing(SceneObject& parent, float radius, Color color) {
  constexpr int Segments = 20;
  const auto rim = [&](int step) {
    const float angle = glm::two_pi<float>() * static_cast<float>(step) / Segments;
    return Vec2(std::cos(angle), std::sin(angle)) * radius;
  };
  MeshBuilder ring;
  ring.Paint(Colors::Black).Glow(color);
  // The last stroke runs to step 20, a full turn, and so closes the ring.
  for (int step = 0; step < Segments; ++step) Board.Stroke(ring, rim(step), rim(step + 1), 0.003f);
  const auto pulse = [](SceneObject& self, float share) {
    // One whole sine wave per round: the scale is 1 at the start, 1.15 at a quarter, 0.85 at three
    // quarters and 1 again at the end, so the loop has no jump.
    self.SetLocalScale(Vec3(1 + 0.15f * std::sin(share * glm::two_pi<float>())));
  };
  AddPiece(parent, "Ring", {0, 0, 0.008f}, ring)
      .Add<Animator>()
      .Looping({1, pulse, Easing::Linear});
}

SceneObject& AddLooseEnds(SceneObject& wires) {
  MeshBuilder stump;
  AddSaggingWire(Torchlit(stump, Red), RedEnd, {-0.11f, 0.02f, WireDepth}, -0.008f, Thickness);
  SceneObject& loose = AddPiece(wires, "WiresToConnect", {}, stump);

  SceneObject& contact = loose.AddChild("Contact");
  contact.SetLocalPosition(Contact);
  contact.SetTag(Tags::Connect);
  // The radii of this trigger and the wire end's add up to 0.032, so they touch once their centres
  // are that close. The end starts about 0.2 away.
  contact.Add<Collider>(SphereShape{{}, 0.02f}, ColliderKind::Trigger);
  AddPulsingRing(contact, 0.028f, Live);

  MeshBuilder tip;
  Torchlit(tip, Rgb(0xF09050)).Ball({}, Vec3(0.011f), 8);
  SceneObject& end = AddPiece(loose, "WireEnd", {0.07f, -0.03f, WireDepth}, tip);
  end.Add<Collider>(SphereShape{{}, 0.012f}, ColliderKind::Trigger);
  // As far as the camera sees from bottom to top, so that the end keeps pace with the finger.
  end.Add<MoveObject>().sensitivity =
      2 * (CarInterior::CloseUpDistance - WireDepth) * std::tan(glm::radians(WireFieldOfView / 2));
  KeptInBox& kept = end.Add<KeptInBox>();
  kept.Size = BoxSize;
  kept.Depth = WireDepth;
  end.Add<CarWire>();

  SceneObject& start = loose.AddChild("WireStart");
  start.SetLocalPosition(RedStart);
  loose.AddChild("Rod").Add<Rope>(
      start, end, 0.19f, Thickness,
      MakeMaterial({.Name = "Wire", .Tint = Red, .Emission = Red * 0.5f}));
  // Hidden while the wire is whole. The caller passes the object to the cutter.
  loose.SetActive(false);
  return loose;
}

}  // namespace

Animator& AddWireRig(SceneObject& dashboard, const WireGuide& guide) {
  constexpr float Sag = 0.045f;
  SceneObject& rig = AddPiece(dashboard, "WireRig", {}, Box());
  rig.SetLocalRotation(FromEuler({0, 180, 0}));
  SceneObject& wires = rig.AddChild("Wires");

  MeshBuilder red;
  AddSaggingWire(Torchlit(red, Red), RedStart, RedEnd, Sag, Thickness);
  SceneObject& wire = AddPiece(wires, "Wire", {}, red);
  wire.SetTag(Tags::Wire);
  wire.SetLayer(WireLayer);
  // Far thicker than the wire, for a thumb. The lid is in its way until it opens.
  const Ref<Collider> target = wire.Add<Collider>(
      BoxShape{{0, RedStart.y - Sag / 2, WireDepth}, {RedStart.x - RedEnd.x, Sag + 0.05f, 0.02f}},
      ColliderKind::Trigger);
  // Off until the lid's animation ends, so that the wire can't be cut through a closed lid.
  target->SetEnabled(false);
  WireCutter& cutter = wire.Add<WireCutter>();
  // The loose ends hang from `wires` and not from the wire itself, so they don't depend on the
  // whole wire staying active.
  cutter.WiresToConnect = AddLooseEnds(wires);
  cutter.StartThisCar = guide.StartThisCar;
  // The button is used right here, so the guide must already hold it when the rig is built.
  guide.StartThisCarButton->OnClick.Wire(cutter, &WireCutter::OnStartCarButton);

  // This comes to 0.05, enough to cover the posts, which stand out 0.043.
  constexpr float LidDepth = WireDepth + 0.015f;
  MeshBuilder cover;
  // The mesh is built upwards from its origin, which puts the hinge at the lid's lower edge. The
  // lid is then set at -0.125, the lower edge of the frame.
  Torchlit(cover, Rgb(0x484C58))
      .Box({0, BoxSize.y / 2 + 0.01f, LidDepth / 2}, {BoxSize + 0.02f, LidDepth});
  AddLettering(Torchlit(cover, Rgb(0x9094A0)), Board, "FUSES",
               Around({0, BoxSize.y / 2}, {0.16f, 0.035f}), LidDepth + 0.001f);
  SceneObject& lid = AddPiece(rig, "Lid", {0, -BoxSize.y / 2 - 0.01f, 0}, cover);
  const auto open = [target, note = guide.CutTheWire](SceneObject& self, float share) {
    self.SetLocalRotation(FromEuler({118 * share, 0, 0}));
    // The rest happens only at the end of the swing. At a share of 0.5 the lid is at 59 degrees
    // and the wire still can't be touched.
    if (share < 1) return;
    target->SetEnabled(true);
    note->SetActive(true);
  };
  Animator& animator = lid.Add<Animator>().Once({0.5f, open});
  animator.SetEnabled(false);
  return animator;
}

}  // namespace Kerbside
