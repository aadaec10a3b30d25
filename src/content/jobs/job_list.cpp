/*
 * Reads the jobs file into plans and checks them before use. The descriptions of the types give
 * the loader its field names, `FaultOf` then tests what types cannot express, and a single fault
 * empties the whole list.
 */
#include "content/jobs/job_list.h"

#include "engine/scene/settings_asset.h"

namespace Kerbside {

BOOST_DESCRIBE_ENUM(Side, South, East, North, West)
BOOST_DESCRIBE_STRUCT(Address, (), (Column, Row, Street))
BOOST_DESCRIBE_STRUCT(JobPlan, (),
                      (Description, Kind, Car, Paint, Place, Minutes, Reward, PoliceChase))

namespace {

struct JobFile {
  std::vector<JobPlan> Jobs;
};
BOOST_DESCRIBE_STRUCT(JobFile, (), (Jobs))

// Null for a sound one.
const char* FaultOf(const JobPlan& job) {
  if (job.Minutes < 1 || job.Minutes > 99) return "Minutes: It must be from 1 to 99.";
  if (job.Reward < 0) return "Reward: It must not be negative.";
  // `JobPlan::Design` indexes three entries of any paint that is not empty, and relies on this
  // check.
  if (!job.Paint.empty() && job.Paint.size() != 3) return "Paint: It must be red, green and blue.";
  if (!CityPlan::Exists(job.Place)) return "Place: The city has no street there.";
  return nullptr;
}

}  // namespace

CarDesign JobPlan::Design() const {
  CarDesign design = CarDesign::Of(Car);
  if (!Paint.empty()) design.Paint = Unpack({Paint[0], Paint[1], Paint[2], 255});
  return design;
}

std::vector<JobPlan> LoadJobPlans() {
  // A file that cannot be loaded gives an empty list, just like one without jobs.
  std::vector<JobPlan> jobs =
      LoadSettingsAsset<JobFile>(JobPlan::ResourcePath).value_or(JobFile()).Jobs;
  for (size_t i = 0; i < jobs.size(); ++i) {
    const char* fault = FaultOf(jobs[i]);
    if (!fault) continue;
    // The index counts from 0, so a fault in the second plan reads "Jobs[1].Minutes: It must be
    // from 1 to 99."
    Log::Error(Format("The settings at '{0}' cannot be used. Jobs[{1}].{2}", JobPlan::ResourcePath,
                      i, fault));
    return {};
  }
  return jobs;
}

}  // namespace Kerbside
