/*
 * Checks how a backend campaign list is merged into the cached one, how campaigns take turns, and
 * how video files are named, kept and deleted. The tests work on real files in the data folder:
 * they lay down a cache record or sparse videos, call the cache, then compare the stored JSON, the
 * files left and the log. The fixture's helpers turn campaigns into short text lines, so that a
 * whole list is checked together with its order. The last test goes through the running
 * integration, where a refused address must come out as a failed load.
 */
#include "integrations/cross_promotion/campaign_cache.h"

#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/json_records.h"
#include "integrations/cross_promotion/video_cache.h"
#include "support/cross_promotion_fixture.h"

namespace Kerbside {
namespace {

namespace fs = std::filesystem;

// The video comes before the store address here, the reverse of the record's own order, so that
// most calls can leave the store at its default.
CampaignData Campaign(int id, std::string name, std::optional<std::string> video,
                      std::string store = "https://store.example/app") {
  return {id, std::move(name), std::move(store), std::move(video)};
}

void MakeFile(const fs::path& path, uintmax_t bytes) {
  // resize_file works only on a file that exists, so an empty one is put there first and then
  // grown.
  ReplaceFile(path, "");
  fs::resize_file(path, bytes);  // sparse: nothing is written
}

class CampaignCacheTest : public CrossPromotionTest {
 protected:
  // Drops what the fixture's start logged, since the tests compare the whole log.
  CampaignCacheTest() { TakeLog(); }

  static fs::path DataFile() { return Folders::Data() / "CampaignsData.json"; }

  static void Cache(const std::vector<CampaignData>& campaigns) {
    ReplaceFile(DataFile(), WriteRecord(CampaignDataList{campaigns}).ToText());
  }
  static std::vector<CampaignData> Cached() {
    return ReadRecord<CampaignDataList>(ReadJsonFile(DataFile())).CampaignData;
  }
  static Lines Ids(const std::vector<CampaignData>& campaigns) {
    Lines ids;
    for (const CampaignData& it : campaigns)
      ids.push_back(Format("{0} {1}", it.ProjectId, it.ProjectName));
    return ids;
  }
};

TEST_F(CampaignCacheTest, TheBackendsListIsLaidOverTheCacheAndWhatItDropsIsDeleted) {
  // ProjectId 1 is cached twice on purpose. The address of campaign 5 decodes to a path two
  // folders up, which from quorvikads/5 is victim.mp4 in the data folder itself.
  Cache({Campaign(1, "One", "https://cdn.example/a/one.mp4", "https://store.example/one"),
         Campaign(1, "Twin", "https://cdn.example/a/twin.mp4"),
         Campaign(2, "Two", "https://cdn.example/b/two.mp4"),
         Campaign(3, "Three", "https://cdn.example/c/three.mp4"),
         Campaign(5, "Five", "https://cdn.example/e/..%2F..%2Fvictim.mp4")});
  // With what a killed run left of a download, which no later one would finish.
  for (const auto& [id, name] : {std::pair(1, "one.mp4"),
                                 {1, "one.mp4.download"},
                                 {2, "two.mp4"},
                                 {3, "three.mp4"},
                                 {9, "stray.mp4"}}) {
    MakeFile(VideoPath(id, name), 10);
  }
  MakeFile(Folders::Data() / "victim.mp4", 10);
  fs::create_directories(VideoPath(5, ""));  // or the path out of it would lead nowhere

  CampaignCache cache;
  // Cached entries keep their places and new ones go to the end: cached 1, 1, 2, 3, 5 with remote
  // 1, 3, 5, 4 gives 1, 1, 3, 5, 4. Campaign 2 is missing from the remote list and is dropped.
  cache.LoadOrCreateData(
      {Campaign(1, "Renamed", "https://cdn.example/a/one-v2.mp4", "https://store.example/one-v2"),
       Campaign(3, "Three", "https://cdn.example/c/three.mp4", ""),
       Campaign(5, "Five", "https://cdn.example/e/five.mp4"),
       Campaign(4, "Four", "https://cdn.example/d/four.mp4")});

  const std::vector<CampaignData> cached = Cached();
  // The name stays "One" although the backend sent "Renamed", while both addresses of that entry
  // are replaced. Only the first of the two entries with ProjectId 1 is updated; the twin keeps
  // its own video.
  EXPECT_THAT(Ids(cached), ElementsAre("1 One", "1 Twin", "3 Three", "5 Five", "4 Four"));
  EXPECT_EQ(cached[0].VideoURL, "https://cdn.example/a/one-v2.mp4");
  EXPECT_EQ(cached[0].DownloadURL, "https://store.example/one-v2");
  EXPECT_EQ(cached[1].VideoURL, "https://cdn.example/a/twin.mp4");
  EXPECT_EQ(cached[2].DownloadURL, "https://store.example/app");
  EXPECT_EQ(cached[3].VideoURL, "https://cdn.example/e/five.mp4");
  EXPECT_EQ(Ids(cache.Campaigns()), Ids(cached));
  // one.mp4 goes because its campaign now points at one-v2.mp4, two.mp4 because its campaign was
  // dropped, and stray.mp4 because no campaign has id 9. victim.mp4 must survive the clean-up of
  // campaign 5's old video.
  EXPECT_THAT(DataFiles(),
              ElementsAre("CampaignsData.json", "quorvikads/3/three.mp4", "victim.mp4"));
  EXPECT_THAT(TakeLog(), ElementsAre("W: [QUORVIKADS] Duplicate ProjectId detected in campaign "
                                     "data, deduplicating: ProjectId 1 is listed more than once."));
}

TEST_F(CampaignCacheTest, AFileThatCannotBeReadIsRebuiltFromTheBackendsList) {
  // The flag says whether a warning is due. A null or an object without the list passes silently
  // as an empty cache, while broken JSON, a wrong type or a fractional id is reported.
  const std::pair<const char*, bool> cases[] = {
      {"", false},
      {"null", false},
      {"{}", false},
      {"{", true},
      {"[]", true},
      {R"({"CampaignData": 7})", true},
      {R"({"CampaignData": [{"ProjectId": 1.5}]})", true},
  };
  // The ids run downwards, so a cache that sorted them would fail the comparison. Campaign 6 has
  // no video, which must be written as null and not left out.
  const std::vector<CampaignData> remote = {Campaign(8, "Eight", "https://cdn.example/8.mp4"),
                                            Campaign(6, "Six", {})};
  const std::string written = R"({
  "CampaignData": [
    {
      "ProjectId": 8,
      "ProjectName": "Eight",
      "DownloadURL": "https://store.example/app",
      "VideoURL": "https://cdn.example/8.mp4"
    },
    {
      "ProjectId": 6,
      "ProjectName": "Six",
      "DownloadURL": "https://store.example/app",
      "VideoURL": null
    }
  ]
})";
  for (const auto& [content, isDamaged] : cases) {
    SCOPED_TRACE(content);
    ReplaceFile(DataFile(), content);
    CampaignCache().LoadOrCreateData(remote);
    EXPECT_EQ(ReadFile(DataFile()), written);
    const Lines log = TakeLog();
    EXPECT_EQ(log.size(), isDamaged ? 1 : 0);
    if (isDamaged) {
      EXPECT_THAT(log[0], testing::StartsWith("W: [QUORVIKADS] Campaign cache is invalid and will "
                                              "be rebuilt: "));
    }
  }
}

TEST_F(CampaignCacheTest, CampaignsTakeTurnsAndATurnPastTheEndOfAShorterListIsClamped) {
  CampaignCache cache;
  cache.LoadOrCreateData(
      {Campaign(1, "One", ""), Campaign(2, "Two", ""), Campaign(3, "Three", "")});
  Lines chosen;
  // ChooseNext gives one campaign, wrapped in a list only to reuse the formatting of Ids.
  for (int i = 0; i < 6; ++i) chosen.push_back(Ids({cache.ChooseNext()})[0]);
  EXPECT_THAT(chosen, ElementsAre("1 One", "2 Two", "3 Three", "1 One", "2 Two", "3 Three"));

  cache.LoadOrCreateData({Campaign(1, "One", ""), Campaign(2, "Two", "")});
  EXPECT_EQ(cache.ChooseNext().ProjectId, 1);
  cache.LoadOrCreateData({});
  // The empty list before this dropped both campaigns, so the new order 2, 1 is kept. Getting 2
  // means that the turn went back to the first entry; one left at the second place would give 1.
  cache.LoadOrCreateData({Campaign(2, "Two", ""), Campaign(1, "One", "")});
  EXPECT_EQ(cache.ChooseNext().ProjectId, 2);
}

TEST_F(CampaignCacheTest, TheOldestVideosGoUntilTheCacheFitsButNeverOneInUseOrOnItsWayIn) {
  constexpr uintmax_t MiB = 1 << 20;
  // Oldest first.
  const std::pair<fs::path, uintmax_t> files[] = {
      {VideoPath(1, "ready.mp4"), 40 * MiB},
      {VideoPath(2, "Active.MP4"), 40 * MiB},
      {VideoPath(3, "old.mp4"), 50 * MiB},
      {VideoPath(3, "older.webm"), 50 * MiB},
      {VideoPath(4, "new.mp4"), 30 * MiB},
      {VideoPath(5, "small.mov"), 10 * MiB},
      {VideoPath(6, "next.mp4.DOWNLOAD"), 200 * MiB},
  };
  const auto start = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (size_t i = 0; i < std::size(files); ++i) {
    MakeFile(files[i].first, files[i].second);
    // The time is set after the file is made, because resizing changes it. Steps of a minute give
    // a clear order that files made in quick succession might not have.
    fs::last_write_time(files[i].first, start + std::chrono::minutes(i));
  }

  // active.mp4 must protect the file Active.MP4, so names are compared without regard to case.
  const fs::path kept[] = {VideoPath(4, "new.mp4"), VideoPath(1, "ready.mp4"),
                           VideoPath(2, "active.mp4")};
  VideoCache::EnforceCacheQuota(kept);
  EXPECT_THAT(DataFiles(), ElementsAre("quorvikads/1/ready.mp4", "quorvikads/2/Active.MP4",
                                       "quorvikads/4/new.mp4", "quorvikads/5/small.mov",
                                       "quorvikads/6/next.mp4.DOWNLOAD"));
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(CampaignCacheTest, OnlyAnHttpsVideoWithAPlainNameOfItsOwnIsAllowed) {
  constexpr const char* NoHttps = "only absolute HTTPS URLs are allowed";
  constexpr const char* NoName = "URL must end with a supported video filename";
  // The second value is the file name if the address is allowed and otherwise the error. Addresses
  // are std::string so that one can end in a NUL: its length of 29 is 28 characters and that NUL.
  // A plain ".." segment is resolved away, but an encoded slash or backslash would put a separator
  // into the decoded name and is refused.
  const std::pair<std::string, std::string> cases[] = {
      {"https://cdn.example/clips/promo.mp4?v=2#top", "promo.mp4"},
      {"HTTPS://cdn.example/CLIP.MP4", "CLIP.MP4"},
      {"https://cdn.example/a/../b.webm", "b.webm"},
      {"https://cdn.example/a%20b.m4v", "a b.m4v"},
      {"https://cdn.example/clip.mov", "clip.mov"},
      {"http://cdn.example/clip.mp4", NoHttps},
      {"https:///clip.mp4", NoHttps},
      {"https:/clip.mp4", NoHttps},
      {"/videos/clip.mp4", NoHttps},
      {std::string("https://cdn.example/clip.mp4\0", 29), NoHttps},
      {"", NoHttps},
      {"https://cdn.example/clip.avi", NoName},
      {"https://cdn.example/clip.mp4/", NoName},
      {"https://cdn.example/", NoName},
      {"https://cdn.example", NoName},
      {"https://cdn.example/a/..%2F..%2Fclip.mp4", NoName},
      {"https://cdn.example/a/..%2f..%2fclip.mp4", NoName},
      {"https://cdn.example/a/..%5C..%5Cclip.mp4", NoName},
      {"https://cdn.example/a\\..\\clip.mp4", NoName},
      {"https://cdn.example/%2E%2E", NoName},
      {"https://cdn.example/%2e%2e%2fclip.mp4", NoName},
      {"https://cdn.example/clip%00.mp4", NoName},
      {"https://cdn.example/clip.mp4%00", NoName},
      {"https://cdn.example/%20", NoName},
      {"https://cdn.example/clip.mp4%0A", NoName},
  };
  for (const auto& [url, expected] : cases) {
    SCOPED_TRACE(url);
    std::string error;
    const std::optional<std::string> name = VideoCache::TryGetAllowedVideoUri(url, error);
    // An allowed address gives a name and a refused one fills the error, so one comparison covers
    // both outcomes.
    EXPECT_EQ(name.value_or(error), expected);
  }
}

TEST_F(CampaignCacheTest, AnAddressThatWouldLeadOutOfTheCampaignsFolderFailsTheLoad) {
  Start({Campaign(7, "Seven", "https://cdn.invalid/a/..%2F..%2F..%2FCampaignsData.mp4")});
  RunSeconds(1.1);
  EXPECT_THAT(TakeSpotlightEvents(),
              ElementsAre("AdFailedToLoad: Campaign '7' has an invalid video URL: URL must end "
                          "with a supported video filename"));
  // The campaign list is still stored, but nothing was downloaded and the file beside it was not
  // replaced.
  EXPECT_THAT(DataFiles(), ElementsAre("CampaignsData.json"));
}

}  // namespace
}  // namespace Kerbside
