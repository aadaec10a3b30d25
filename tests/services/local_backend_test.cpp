/*
 * Runs review posts and video downloads through the local backend with real WebRequest objects,
 * and checks what it answers and what it leaves on disk. The fixture builds an asset folder,
 * points the engine at it, restarts, and then installs the backend for its host. Get and Send run
 * frames until a request is done and boil the answer down to a short string, so that a test is
 * mostly a table of paths or posts and expected strings. Accepted reviews are read back from the
 * data folder, one JSON object to a line.
 */
#include "services/backend/local_backend.h"

#include <fstream>

#include "engine/core/text.h"
#include "engine/io/crypto.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/json.h"
#include "engine/io/web_request.h"
#include "support/engine_fixture.h"

namespace Kerbside {
namespace {

// A post that is accepted as it stands once project 4127 has an account. The tests change it by
// position: the signature must stay first and the userid last among the headers, and the rating
// first in the form.
struct Post {
  std::string Query = "pid=4127&platform=Google&version=1.2";
  std::vector<WebField> Headers = {{"signature", "open sesame"}, {"userid", "Abc123"}};
  std::vector<WebField> Form = {{"rating", "4"}, {"review", "Fast & \"loud\""}};
};

class LocalBackendTest : public EngineTest {
 protected:
  // An asset folder of its own, with one video and a file beside the folder of videos.
  LocalBackendTest() {
    const std::filesystem::path assets = Folder / "assets";
    ReplaceFile(assets / "config.json", ReadFile(Folders::Assets() / "config.json"));
    ReplaceFile(assets / "backend/accounts.json", "[]");
    // It has an extension that is served, so a 404 for it can only come from where it lies,
    // outside the folder of videos.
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
    // The answer arrives over frames, so the loop has to run them for the request to finish.
    const WebRequest request(
        WebQuery{.Address = Format("https://{0}{1}", LocalBackend::Host, path)});
    while (!request.IsDone()) RunFrame();
    if (request.Status() != 200) return std::to_string(request.Status());
    return Format("200 {0} {1}", request.Header("Content-Type"), request.Body());
  }

  // "404 Not Found", or the status alone for a success.
  std::string Send(const Post& post, const std::string& path = "/review/add") {
    // Get asks without a form or headers, and is told 405 on /review/add. The query is joined on
    // here, so Post::Query must not start with a question mark.
    const WebRequest request(
        WebQuery{.Address = Format("https://{0}{1}?{2}", LocalBackend::Host, path, post.Query),
                 .Headers = post.Headers,
                 .Form = post.Form});
    while (!request.IsDone()) RunFrame();
    if (request.Status() == 200) return "200";
    // A refusal has to be JSON with a text under "detail", which becomes the second half of the
    // string, as in "405 Method Not Allowed".
    return Format("{0} {1}", request.Status(),
                  Json::Parse(request.Body()).Find("detail")->AsText());
  }

  // A file that does not exist gives no lines, which is how the tests see that nothing was
  // recorded.
  Lines Reviews() const {
    std::ifstream file(Options.DataFolder / LocalBackend::ReviewFile);
    Lines lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }
};

// The escapes stand for a slash (%2F), a dot (%2E), a backslash (%5C) and a null (%00). Decoded,
// "..%2Fsecret.mp4" is "../secret.mp4", a file that exists, so the 404 shows that it is held back
// and not merely missing. The last case leaves the videos and meets the signature check, hence
// 401.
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

TEST_F(LocalBackendTest, AnyoneMayProbeItButOnlyAProjectMayAddAReview) {
  // The account keeps the SHA-256 of the signature in hexadecimal, while the post carries the
  // signature itself.
  const Json account =
      Json::Object({{"ProjectId", 4127}, {"SignatureSha256", ToHex(Sha256("open sesame"))}});
  // The backend is already installed by now, so this passes only if the accounts are read after
  // installation.
  ReplaceFile(Folder / "assets/backend/accounts.json", Json::Array({account}).ToText());
  EXPECT_EQ(Get("/"), R"(200 application/json {"status":"ok"})");

  // Starts from a fresh valid post every time, so a refusal has a single cause and no change leaks
  // into the next row.
  const auto with = [](auto change) {
    Post post;
    change(post);
    return post;
  };
  const std::pair<Post, const char*> refusals[] = {
      {with([](Post& it) {
         it.Headers = {{"userid", "Abc123"}};
       }),
       "401 The signature is missing."},
      {with([](Post& it) { it.Headers[0].Value = "guess"; }),
       "403 The signature is not valid for this project."},
      {with([](Post& it) { it.Query = "pid=4127&platform=Google"; }), "422 'version' is missing."},
      {with([](Post& it) { it.Query = "pid=99&platform=Google&version=1"; }),
       "404 There is no such project."},
      {with([](Post& it) { it.Headers.pop_back(); }), "422 'userid' is missing."},
      {with([](Post& it) {
         it.Form = {{"review", "No stars"}};
       }),
       "422 'rating' must be a whole number from 0 to 5."},
      {with([](Post& it) { it.Form[0].Value = "6"; }),
       "422 'rating' must be a whole number from 0 to 5."},
      {with([](Post& it) { it.Form[0].Value = "4.5"; }),
       "422 'rating' must be a whole number from 0 to 5."},
  };
  for (const auto& [post, answer] : refusals) EXPECT_EQ(Send(post), answer);
  EXPECT_EQ(Send({}, "/"), "405 Method Not Allowed");
  EXPECT_EQ(Get("/review/add?pid=4127&platform=Google&version=1"), "405");
  EXPECT_THAT(Reviews(), testing::IsEmpty());

  EXPECT_EQ(Send({}), "200");
  // Covers two edges: 0 is the lowest rating allowed, and a line break in the text must be escaped
  // in the record, or this review would take up two lines and the count below would be 3.
  EXPECT_EQ(Send(with([](Post& it) {
              it.Form = {{"rating", "0"}, {"review", "Line\nbreak"}};
            })),
            "200");
  const Lines reviews = Reviews();
  ASSERT_EQ(reviews.size(), 2);
  const Json first = Json::Parse(reviews[0]);
  EXPECT_EQ(first.Find("pid")->AsInteger(), 4127);
  EXPECT_EQ(first.Find("platform")->AsText(), "Google");
  EXPECT_EQ(first.Find("version")->AsText(), "1.2");
  EXPECT_EQ(first.Find("userid")->AsText(), "Abc123");
  EXPECT_EQ(first.Find("rating")->AsInteger(), 4);
  EXPECT_EQ(first.Find("review")->AsText(), "Fast & \"loud\"");
  // The time differs from run to run, so its length alone is checked.
  EXPECT_EQ(first.Find("time")->AsText().size(), 20);
  EXPECT_EQ(Json::Parse(reviews[1]).Find("review")->AsText(), "Line\nbreak");
}

}  // namespace
}  // namespace Kerbside
