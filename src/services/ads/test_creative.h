#pragma once

#include <string>
#include <string_view>

#include "engine/ui/ui_builder.h"
#include "services/ads/ad_revenue.h"

namespace Kerbside {

// What a test ad shows: one of a few made-up advertisers, always marked "Test ad".
class TestCreative {
 public:
  // `number` chooses the advertiser, round and round.
  TestCreative(size_t number, bool isPersonalised);

  // Each fills a box that is already there.
  void BuildStrip(const UiBuilder& box) const;
  void BuildCard(const UiBuilder& box, Vec2 size, std::string_view placement) const;
  void BuildPage(const UiBuilder& box, std::string_view format, std::string_view placement) const;

  // What an impression earns, which is nothing.
  static AdRevenue Revenue();

 private:
  struct Advertiser {
    const char* Name;
    const char* Slogan;
    const char* Icon;
    Color Colour;
  };

  Built<Image> AddEmblem(const UiBuilder& box) const;
  std::string SmallPrint(std::initializer_list<std::string_view> facts) const;

  Advertiser _advertiser;
  bool _isPersonalised;
};

}  // namespace Kerbside
