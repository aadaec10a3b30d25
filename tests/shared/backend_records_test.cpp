/*
 * Feeds literal JSON to the backend records and to the array helper, then compares fields or the
 * text written back. No engine is started, so each test needs just its own strings. A missing or
 * null member shows up as an empty optional, while text of the wrong shape is reported as a
 * JsonError.
 */
#include "shared/backend_records.h"

#include <gmock/gmock.h>

#include "shared/json_helper.h"

namespace Kerbside {
namespace {

TEST(BackendRecords, AnEmptyProjectHasNoneOfItsMembers) {
  const Project project = Project::Parse(R"({"Unknown": 1})");
  EXPECT_FALSE(project.ProjectConfig || project.AdPlacements || project.AdConfigs ||
               project.CampaignsData);
  // Valid JSON is not enough: null and an array are no project, and AdConfigs must hold an array,
  // not an object.
  for (const char* garbage : {"null", "[]", "<html>", R"({"AdConfigs": {}})"}) {
    EXPECT_THROW(Project::Parse(garbage), JsonError) << garbage;
  }
}

TEST(BackendRecords, TheProjectIgnoresLetterCaseAndTheErrorDoesNot) {
  const Project project = Project::Parse(R"({
    "projectconfig": {"isShowAdsEnabled": true},
    "adPlacements": [{"isenabled": true, "placementname": "mainmenu"}, null],
    "ADCONFIGS": [{"platform": "Google", "configData": {"adTimer": 45.5}, "adIds": null},
                  {"AdIds": {"yodo1AdmobAppId": "id", "ISKey": null}}],
    "campaignsData": [{"projectId": 7, "videoUrl": "v"}]})");
  EXPECT_TRUE(project.ProjectConfig->IsShowAdsEnabled);
  EXPECT_FALSE(project.ProjectConfig->IsLogsEnabled);
  EXPECT_EQ(project.AdPlacements->at(0).PlacementName, "mainmenu");
  // The null entry keeps its place in the list as a record with default values.
  EXPECT_FALSE(project.AdPlacements->at(1).IsEnabled);
  EXPECT_EQ(project.AdConfigs->at(0).ConfigData->AdTimer, 45.5f);
  EXPECT_FALSE(project.AdConfigs->at(0).AdIds || project.AdConfigs->at(1).ConfigData);
  EXPECT_EQ(project.AdConfigs->at(1).AdIds->Yodo1AdmobAppId, "id");
  // Output uses the record's own spelling whatever the input used, and unset strings are written
  // as null.
  EXPECT_EQ(WriteRecord(project.CampaignsData).ToText(),
            R"([{"ProjectId":7,"ProjectName":null,"DownloadURL":null,"VideoURL":"v"}])");

  EXPECT_EQ(ErrorResponse::Parse(R"({"detail": "no"})").detail, "no");
  // The name differs in case, so the field stays empty and nothing is thrown.
  EXPECT_EQ(ErrorResponse::Parse(R"({"Detail": "no"})").detail, "");
}

TEST(JsonHelper, WrapsArraysInData) {
  EXPECT_EQ(JsonHelper::ToJson<int>(std::vector{1, 2}), R"({"Data":[1,2]})");
  EXPECT_EQ(JsonHelper::ToJson<int>(std::nullopt, true), R"({"Data":[]})");
  EXPECT_EQ(JsonHelper::FromJson<int>(JsonHelper::ToJson<int>(std::vector{3}, true)),
            std::vector{3});
  // The wrapper's name must be exactly Data; a lower-case one counts as no list.
  for (const char* nothing : {"", "   ", "null", R"({"data":[1]})"}) {
    EXPECT_EQ(JsonHelper::FromJson<int>(nothing), std::nullopt) << nothing;
  }
}

}  // namespace
}  // namespace Kerbside
