#include "services/backend/local_backend.h"

#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/web_request.h"
#include "support/engine_fixture.h"

namespace Kerbside {
namespace {

using testing::ElementsAre;

class LocalBackendTest : public EngineTest {
 protected:
  // An asset folder of its own, with one video and a file beside the folder of videos.
  LocalBackendTest() {
    const std::filesystem::path assets = Folder / "assets";
    ReplaceFile(assets / "config.json", ReadFile(Folders::Assets() / "config.json"));
    ReplaceFile(assets / "backend/accounts.json", "[]");
    ReplaceFile(assets / "backend/secret.mp4", "kept back");
    ReplaceFile(assets / "backend/videos/harbour.mp4", "harbour");
    ReplaceFile(assets / "backend/videos/moor.webm", "moor");
    ReplaceFile(assets / "backend/videos/notes.txt", "notes");
    Options.AssetFolder = assets;
    Restart();
    LocalBackend::Install(Format("https://{0}", LocalBackend::Host));
  }

  // "200 video/mp4 body", or the status alone.
  std::string Get(const std::string& path) {
    const WebRequest request(
        WebQuery{.Address = Format("https://{0}{1}", LocalBackend::Host, path)});
    while (!request.IsDone()) RunFrame();
    if (request.Status() != 200) return std::to_string(request.Status());
    return Format("200 {0} {1}", request.Header("Content-Type"), request.Body());
  }
};

TEST_F(LocalBackendTest, VideosAreServedByTheirNameAndNothingBesideThem) {
  const std::pair<const char*, const char*> cases[] = {
      {"/videos/harbour.mp4", "200 video/mp4 harbour"},
      {"/videos/harbour.mp4?v=2", "200 video/mp4 harbour"},
      {"/videos/moor.webm", "200 video/webm moor"},
      {"/videos/notes.txt", "404"},
      {"/videos/missing.mp4", "404"},
      {"/videos/", "404"},
      {"/videos/..%2Fsecret.mp4", "404"},
      {"/videos/%2E%2E%2Fsecret.mp4", "404"},
      {"/videos/..%5Csecret.mp4", "404"},
      {"/videos/../secret.mp4", "404"},
      {"/videos/harbour.mp4%00.txt", "404"},
      {"/videos/sub/harbour.mp4", "404"},
      {"/trn/project?pid=4127&platform=Google&version=1", "401"},
  };
  for (const auto& [path, answer] : cases) {
    EXPECT_EQ(Get(path), answer) << path;
  }
}

}  // namespace
}  // namespace Kerbside
