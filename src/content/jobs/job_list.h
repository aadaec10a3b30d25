#pragma once

#include <string>
#include <vector>

#include "content/cars/car_design.h"
#include "content/city/city_plan.h"

namespace Kerbside {

BOOST_DEFINE_ENUM_CLASS(JobKind, HotWire, Hack, Battery)

// One entry of the jobs file.
struct JobPlan {
  static constexpr const char* ResourcePath = "jobs.json";

  CarDesign Design() const;

  std::string Description;
  JobKind Kind = JobKind::HotWire;
  CarModel Car = CarModel::Saloon;
  // Red, green and blue. Without it, the model's own.
  std::vector<uint8_t> Paint;
  Address Place;
  int Minutes = 0;
  int Reward = 0;
  bool PoliceChase = false;
};

// None, after an error line that names the fault, when any of them cannot be used.
std::vector<JobPlan> LoadJobPlans();

}  // namespace Kerbside
