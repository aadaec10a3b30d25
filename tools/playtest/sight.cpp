/*
 * Works out from the engine's laid-out nodes and the GUI's last pass which texts can be read and
 * which controls would take a press. Texts are judged by opacity, clipping and the nodes that come
 * after them, whereas controls are put to the engine's own hit test at a few points. SeeControls
 * joins the two by giving a control the first visible text that belongs to it. Results keep the
 * order of the nodes, with the GUI's widgets after them, and FindPressable relies on that to find
 * the frontmost.
 */
#include "playtest/sight.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/gui/gui.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_router.h"

namespace Kerbside {
namespace {

constexpr float FaintestVisible = 0.1f;
// Well above FaintestVisible, so a half-transparent shade over the screen does not hide the texts
// beneath it.
constexpr float FaintestCover = 0.95f;

// Where on a control a press is tried, in shares of what shows of it.
constexpr Vec2 Aims[] = {{0.5f, 0.5f}, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}};

struct SeenText {
  std::string Text;
  const SceneObject* Control;  // the nearest object up the hierarchy that listens to pointers
};

// A copy, since every hit test lays the screen out anew.
std::vector<UiNode> Snapshot() {
  const std::span<const UiNode> nodes = Layout::Nodes();
  return {nodes.begin(), nodes.end()};
}

bool Covers(const UiNode& node, Vec2 pixel) {
  const Ref<Image> image = node.Object->Find<Image>();
  // An image with an icon or one that is only partly filled is not taken for a cover, so a text
  // beneath it still counts as visible.
  if (!image || !image->IsInPlay() || !image->Shows.Icon.empty() || image->FillAmount < 1)
    return false;
  if (!node.Place.Contains(pixel)) return false;
  // With two tints the fainter one decides, so both ends must be opaque enough to cover.
  float opacity = std::min(image->Tint.a, image->BottomTint.value_or(image->Tint).a);
  if (const SharedTexture& picture = image->Shows.Picture) {
    const Rect area = image->AreaWithin(node.Place.Area());
    const Vec2 point = node.Place.ToScreen.Undo(pixel);
    if (!area.Contains(point)) return false;
    // The pixel, taken back into the node's own space, becomes a share of the image's area and
    // then a texel. A share of 1 on a picture 64 wide would give 64, so it is cut to 63, the last
    // one.
    const PixelSize texel = glm::min(
        PixelSize((point - area.Min) / area.Size() * Vec2(picture->Size())), picture->Size() - 1);
    opacity *= picture->At(texel.x, texel.y).a;
  }
  return opacity * node.Place.Tint.a >= FaintestCover;
}

// Begins with the object itself and climbs, so a label inside a button belongs to the button.
// Gives null when nothing up to the root listens.
const SceneObject* ControlOf(const SceneObject* object) {
  while (object && !object->Find<PointerListener>()) object = object->Parent().Get();
  return object;
}

std::vector<SeenText> SeeTexts(const std::vector<UiNode>& nodes) {
  std::vector<SeenText> texts;
  for (auto node = nodes.begin(); node != nodes.end(); ++node) {
    const Ref<Label> label = node->Object->Find<Label>();
    const Placement& place = node->Place;
    if (!label || !label->IsInPlay() || IsBlank(label->Text())) continue;
    // Both opacities count together: 0.3 of each makes 0.09, which is too faint.
    if (label->Ink.a * place.Tint.a < FaintestVisible) continue;

    // Measures the text as laid out, not the label's box, which may be far larger than its words.
    const Rect shown =
        place.ToScreen.BoundsOf(label->LaidOut(place.Size).Extent()).Within(place.Clip);
    // Only the middle of what shows is tested, so a text covered at one end still counts as
    // visible.
    const auto covers = [&](const UiNode& later) { return Covers(later, shown.Centre()); };
    if (shown.IsEmpty() || std::any_of(node + 1, nodes.end(), covers)) continue;
    texts.push_back({label->Text(), ControlOf(node->Object)});
  }
  return texts;
}

std::optional<Vec2> AimAt(const UiNode& node) {
  const Ref<Control> control = node.Object->Find<Control>();
  // A listener without a Control passes, as it has nothing that could switch it off.
  if (control && !control->IsInteractable) return std::nullopt;
  const Rect shown = node.Place.ScreenBounds().Within(node.Place.Clip);
  if (shown.IsEmpty() || node.Place.Tint.a < FaintestVisible) return std::nullopt;
  for (const Vec2& aim : Aims) {
    const Vec2 point = glm::mix(shown.Min, shown.Max, aim);
    // The node itself must be what the hit test finds. If something else lies over its middle, the
    // other aims are tried: for a control from x 100 to 200 they include 120 and 180.
    if (ListenerAt(point) == node.Object) return point;
  }
  return std::nullopt;
}

// The first widget of the GUI's pass that holds a press takes it, so one drawn later is pressed
// only where none drawn before it lies.
std::optional<Vec2> AimAtGui(std::span<const GuiItem> items, size_t index) {
  const Rect& shown = items[index].Place;
  for (const Vec2& aim : Aims) {
    const Vec2 point = glm::mix(shown.Min, shown.Max, aim);
    const auto takesIt = [&](const GuiItem& earlier) {
      return earlier.IsPressable && earlier.Place.Contains(point);
    };
    if (std::none_of(items.begin(), items.begin() + static_cast<ptrdiff_t>(index), takesIt))
      return point;
  }
  return std::nullopt;
}

// Only those that `isWanted` are put to the hit test, which is the slow part. The GUI's widgets
// come last, as they are drawn over the others; they have no object, and so no name.
template <class Filter>
std::vector<SeenControl> SeeControls(const Filter& isWanted) {
  const std::vector<UiNode> nodes = Snapshot();
  const std::vector<SeenText> texts = SeeTexts(nodes);
  std::vector<SeenControl> controls;
  for (const UiNode& node : nodes) {
    if (!node.Object->Find<PointerListener>()) continue;
    // The texts are in node order, so a control with several of them is labelled with the first.
    const auto caption = std::ranges::find(texts, node.Object, &SeenText::Control);
    const SeenControl control{node.Object->Name(), caption == texts.end() ? "" : caption->Text};
    // The filter sees the name and label only, since the point is not known until the hit test has
    // run.
    const std::optional<Vec2> point = isWanted(control) ? AimAt(node) : std::nullopt;
    if (point) controls.push_back({control.Name, control.Label, *point});
  }

  const std::span<const GuiItem> items = GuiPass::LastItems();
  for (size_t i = 0; i < items.size(); ++i) {
    const SeenControl control{"", items[i].Text};
    if (!items[i].IsPressable || !isWanted(control)) continue;
    if (const std::optional<Vec2> point = AimAtGui(items, i))
      controls.push_back({control.Name, control.Label, *point});
  }
  return controls;
}

}  // namespace

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (SeenText& seen : SeeTexts(Snapshot())) texts.push_back(std::move(seen.Text));
  for (const GuiItem& item : GuiPass::LastItems()) {
    if (!IsBlank(item.Text)) texts.push_back(item.Text);
  }
  return texts;
}

std::vector<SeenControl> PressableControls() {
  return SeeControls([](const SeenControl&) { return true; });
}

std::optional<SeenControl> FindPressable(std::string_view nameOrLabel) {
  const std::vector<SeenControl> controls = SeeControls([&](const SeenControl& control) {
    return control.Name == nameOrLabel || control.Label == nameOrLabel;
  });
  if (controls.empty()) return std::nullopt;
  // Searches from the end, so the frontmost match wins, but a name goes before any label: a
  // control named Shop is taken even if one labelled Shop lies in front of it.
  const auto named =
      std::ranges::find(controls.rbegin(), controls.rend(), nameOrLabel, &SeenControl::Name);
  return named == controls.rend() ? controls.back() : *named;
}

}  // namespace Kerbside
