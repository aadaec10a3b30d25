#include "content/city/city.h"
#include "content/game_catalog.h"
#include "services/ingame_ads/local_in_game_ad_service.h"
#include "support/engine_fixture.h"

namespace Kerbside {
namespace {

using BillboardsTest = EngineTest;

// Each board is seen well by a driver on the road that it faces, through the city as it is built.
TEST_F(BillboardsTest, EachIsSeenFromTheRoadThatItFaces) {
  struct Viewpoint {
    const char* Board;
    Vec2 Driver;  // on the road, metres
  };
  constexpr Viewpoint Viewpoints[] = {
      {"park-south", {-82, -30}}, {"park-north", {-82, 115}},     {"foundry-yard", {158, -130}},
      {"works-yard", {60, -158}}, {"car-park-corner", {3, -110}}, {"docks-corner", {20, -158}},
  };

  Options.Content.SettingsFiles = GameCatalog().SettingsFiles;
  RestartIn("City", [] { BuildCity(); });
  const Ref<LocalInGameAdService> service =
      SceneObject::Create("Service").Add<LocalInGameAdService>();
  service->ViewCamera = SceneObject::Create("Eyes").Add<Camera>();
  RunFrame();

  ASSERT_EQ(InGameAdPlacement::InPlay().size(), std::size(Viewpoints));
  for (const Ref<InGameAdPlacement>& board : InGameAdPlacement::InPlay()) {
    const auto* viewpoint = std::ranges::find(Viewpoints, board->Id(), &Viewpoint::Board);
    ASSERT_NE(viewpoint, std::end(Viewpoints)) << board->Id();
    const Vec3 eye = AtHeight(viewpoint->Driver, 2.5f);
    service->ViewCamera->Object().SetPose(eye, Facing(board->PointAt({0, 0}) - eye));
    EXPECT_TRUE(service->IsInView(*board)) << board->Id();
  }
}

}  // namespace
}  // namespace Kerbside
