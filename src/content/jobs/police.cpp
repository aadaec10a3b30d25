/*
 * Builds the police cars once, inactive, and moves them to fresh junctions whenever a job is
 * accepted. Posts are chosen by distance from the theft and ranked by distance from home.
 */
#include "content/jobs/police.h"

#include "content/cars/car_builder.h"
#include "content/city/city_plan.h"
#include "content/city/site.h"
#include "engine/ui/icons.h"
#include "packages/hud/map_marker.h"

namespace Kerbside {

std::vector<Ref<ChaseDriver>> BuildPolice() {
  std::vector<Ref<ChaseDriver>> drivers;
  for (const float lane : {0.0f, 2.0f, -2.0f}) {
    SceneObject& root = SceneObject::Create("PoliceCar");
    root.SetActive(false);
    const Car car = BuildCar(root, {CarModel::Police});
    car.Controller->IsEngineRunning = true;
    car.Cabin->DriverFigure->SetActive(true);
    root.Add<MapMarker>(Icons::Police, Rgb(0x6C9CFF), MapMarker::Importance::Nearby);
    ChaseDriver& driver = root.Add<ChaseDriver>(CityPlan::Roads());
    // Different lanes keep the chasing cars from all driving along the same line.
    driver.Pilot.Lane = lane;
    driver.Pilot.Walls = WallLayers;
    drivers.push_back(driver);
  }
  return drivers;
}

void PostPolice(const std::vector<Ref<SceneObject>>& cars, Vec3 theft, Vec3 home) {
  constexpr Vec2 Distances{85, 190};
  std::vector<Vec3> posts;
  for (const Rect& junction : CityPlan::Junctions()) {
    // Only junctions between 85 and 190 from the theft qualify. The city has to offer at least as
    // many as there are cars, or they cannot each have their own.
    const float distance = glm::distance(junction.Centre(), OnGround(theft));
    if (distance > Distances.x && distance < Distances.y)
      posts.push_back(AtHeight(junction.Centre(), 0));
  }
  // The farthest from home comes first, so the front of the list tends to lie beyond the theft.
  std::ranges::stable_sort(posts, std::greater(),
                           [&](Vec3 post) { return glm::distance(post, home); });

  for (size_t i = 0; i < cars.size(); ++i) {
    // With three cars, the first two take posts 0 and 1, and the third takes the last post, the
    // nearest to home.
    const Vec3 post = i + 1 < cars.size() ? posts.at(i) : posts.back();
    const Vec3 way = theft - post;
    // Keeps the longer axis alone, so the car lines up with a street: a way of (30, 0, -80) faces
    // (0, 0, -80).
    const Vec3 alongStreet =
        std::abs(way.x) > std::abs(way.z) ? Vec3(way.x, 0, 0) : Vec3(0, 0, way.z);
    cars[i]->SetPose(post, Facing(alongStreet));
  }
}

}  // namespace Kerbside
