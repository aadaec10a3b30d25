/*
 * Builds the look of a test ad in three sizes: a strip, a card and a full page. The constructor
 * settles the advertiser and the personalised flag, and the Build methods only read them, so one
 * creative can be drawn into several boxes. They share AddBadge for the "Test ad" mark and
 * AddEmblem for the coloured disc, and the card and the page end with a line from SmallPrint.
 */
#include "services/ads/test_creative.h"

namespace Kerbside {
namespace {

// A corner radius far beyond half of the largest emblem, which is 200 units across, so that a
// square box becomes a disc.
constexpr float Round = 1000;

TextStyle Sized(TextStyle style, float size) {
  style.Size = size;
  return style;
}

// `height` is the badge's, from which its width and its text follow.
void AddBadge(const UiBuilder& box, Vec2 anchor, Vec2 offset, float height) {
  // A height of 20 gives a badge 58 wide, with a corner radius of 5 and text of size 12.
  box.AddBox("Badge", Theme::Accent, height / 4)
      .At(anchor, offset, {height * 2.9f, height})
      .AddLabel("Text", "Test ad", Sized(Theme::Action, height * 0.6f), Theme::InkOnAccent);
}

}  // namespace

TestCreative::TestCreative(size_t number, bool isPersonalised) : _isPersonalised(isPersonalised) {
  static constexpr Advertiser Advertisers[] = {
      {"Night Owl Diner", "Coffee and pie until sunrise", Icons::Coffee, Rgb(0xE8705A)},
      {"Kerb & Shine", "In dirty, out gleaming", Icons::CarWash, Rgb(0x3FA7D6)},
      {"Last Stop Fuel", "The only lights for forty miles", Icons::FuelPump, Rgb(0x4DB67F)},
  };
  // With three advertisers, number 4 gives index 1, Kerb & Shine. The copy holds pointers to
  // string literals, so it stays valid however long the creative lives.
  _advertiser = Advertisers[number % std::size(Advertisers)];
}

AdRevenue TestCreative::Revenue() {
  return {.Revenue = 0, .Currency = "USD", .RevenuePrecision = "exact", .NetworkName = "local"};
}

// The disc comes back without a place or size, and the caller has to give it both with At.
Built<Image> TestCreative::AddEmblem(const UiBuilder& box) const {
  const Built<Image> disc = box.AddBox("Emblem", _advertiser.Colour, Round);
  disc->BottomTint = glm::mix(_advertiser.Colour, Theme::Well, 0.3f);
  // The icon spans the middle 60 percent of the disc, so it follows whatever size the caller
  // chooses.
  disc.AddPicture("Icon", {.Icon = _advertiser.Icon}).Stretched({}, Vec2(0.2f), Vec2(0.8f));
  return disc;
}

std::string TestCreative::SmallPrint(std::initializer_list<std::string_view> facts) const {
  std::string line;
  // Each fact brings its own separator, because the personalised note always comes last. An empty
  // placement is left out together with its separator: {"Rewarded", ""} gives "Rewarded  ·  Not
  // personalised".
  for (const std::string_view fact : facts) {
    if (!fact.empty()) line.append(fact).append("  ·  ");
  }
  return line + (_isPersonalised ? "Personalised" : "Not personalised");
}

// The sizes here are fixed, with no scaling to the box. The texts start at 54, which is the
// emblem's 8 of margin and 36 of width plus a gap of 10.
void TestCreative::BuildStrip(const UiBuilder& box) const {
  AddEmblem(box).At(Anchor::Left, {8, 0}, {36, 36});
  box.AddLabel("Name", _advertiser.Name, Theme::Aligned(Sized(Theme::Action, 16), Anchor::Left))
      .At(Anchor::TopLeft, {54, -5}, {190, 22});
  box.AddLabel("Slogan", _advertiser.Slogan, Theme::Aligned(Sized(Theme::Body, 13), Anchor::Left),
               Theme::MutedInk)
      .At(Anchor::BottomLeft, {54, 6}, {196, 18});
  AddBadge(box, Anchor::Right, {-8, 0}, 20);
}

// Drawn up for 300 by 250, and scaled to the card.
void TestCreative::BuildCard(const UiBuilder& box, Vec2 size, std::string_view placement) const {
  // The smaller ratio wins, so that the drawing fits both ways: a card of 600 by 300 gives min(2,
  // 1.2) = 1.2. Every offset, size and font below must be multiplied by it to keep the
  // proportions.
  const float k = std::min(size.x / 300, size.y / 250);
  AddBadge(box, Anchor::TopLeft, Vec2(10, -10) * k, 20 * k);
  AddEmblem(box).At(Anchor::Centre, Vec2(0, 40) * k, Vec2(88) * k);
  box.AddLabel("Name", _advertiser.Name, Sized(Theme::Heading, 24 * k))
      .At(Anchor::Centre, Vec2(0, -32) * k, Vec2(280, 34) * k);
  box.AddLabel("Slogan", _advertiser.Slogan, Sized(Theme::Body, 16 * k))
      .At(Anchor::Centre, Vec2(0, -60) * k, Vec2(280, 24) * k);
  box.AddLabel("SmallPrint", SmallPrint({placement}), Sized(Theme::Body, 12 * k), Theme::MutedInk)
      .At(Anchor::Bottom, Vec2(0, 10) * k, Vec2(280, 18) * k);
}

void TestCreative::BuildPage(const UiBuilder& box, std::string_view format,
                             std::string_view placement) const {
  const Built<Image> glow = box.AddBox("Glow", glm::mix(Theme::Well, _advertiser.Colour, 0.28f));
  glow->BottomTint = Theme::Well;
  AddBadge(box, Anchor::TopLeft, {Theme::Padding, -Theme::Padding - 12}, 40);
  AddEmblem(box).At(Anchor::Centre, {0, 110}, {200, 200});
  box.AddLabel("Name", _advertiser.Name, Sized(Theme::Title, 64))
      .At(Anchor::Centre, {0, -60}, {900, 80});
  box.AddLabel("Slogan", _advertiser.Slogan, Sized(Theme::Body, 30))
      .At(Anchor::Centre, {0, -126}, {900, 44});
  box.AddLabel("SmallPrint", SmallPrint({format, placement}), Theme::Caption, Theme::MutedInk)
      .At(Anchor::Bottom, {0, Theme::Padding}, {900, 28});
}

}  // namespace Kerbside
