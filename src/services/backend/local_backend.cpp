/*
 * Answers web requests inside this process, in place of a server. Install registers Answer for
 * Host; Answer looks the path up in Routes or takes it for a video, checks that a form is present
 * just where one is expected, and calls the matching function. Project and review requests must
 * first get through FindRefusal, while the probe and the videos skip it. No state is kept here
 * between requests: each one reads its files again, and a runtime_error on the way turns into a
 * 500 answer.
 */
#include "services/backend/local_backend.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <filesystem>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/io/config.h"
#include "engine/io/crypto.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/json_records.h"
#include "engine/io/web.h"

namespace Kerbside {
namespace {

// An entry of accounts.json. It holds only the hash of the signature, so the signature itself
// cannot be read from the file.
struct Account {
  int ProjectId = 0;
  std::string SignatureSha256;  // in lower-case hexadecimal
};
// Lists the members for Boost.Describe, and a new member has to be added here as well.
BOOST_DESCRIBE_STRUCT(Account, (), (ProjectId, SignatureSha256))

constexpr std::string_view Platforms[] = {"Google", "Apple", "Amazon", "UDP"};

WebAnswer JsonAnswer(int status, std::string body) {
  return {status, {{"Content-Type", "application/json"}}, std::move(body)};
}

WebAnswer Refusal(int status, std::string_view detail) {
  return JsonAnswer(status, Json::Object({{"detail", detail}}).ToText());
}

// The first field of that name counts. A missing key and an empty value look the same to the
// caller.
std::string QueryValue(const Url& url, std::string_view key) {
  for (const WebField& field : Url::SplitFields(url.Query)) {
    if (field.Name == key) return field.Value;
  }
  return {};
}

// Nothing for a request that names a project and bears its signature.
std::optional<WebAnswer> FindRefusal(const Url& url, const WebQuery& query) {
  const std::optional<std::string> signature = FindHeader(query.Headers, "signature");
  if (!signature || signature->empty()) return Refusal(401, "The signature is missing.");
  for (const char* key : {"pid", "platform", "version"}) {
    if (QueryValue(url, key).empty()) return Refusal(422, Format("'{0}' is missing.", key));
  }
  if (std::ranges::count(Platforms, QueryValue(url, "platform")) == 0) {
    return Refusal(422, "There is no such platform.");
  }

  const auto accounts =
      ReadRecord<std::vector<Account>>(ReadJsonFile(Folders::Assets() / "backend/accounts.json"));
  // The ids are compared as text, so "7" finds project 7 but "07" and "7x" find none.
  const auto account = std::ranges::find(accounts, QueryValue(url, "pid"), [](const Account& it) {
    return std::to_string(it.ProjectId);
  });
  if (account == accounts.end()) return Refusal(404, "There is no such project.");
  // The header is hashed as it came and compared with lower-case digits, so an entry in upper case
  // would never match.
  if (ToHex(Sha256(*signature)) != account->SignatureSha256) {
    return Refusal(403, "The signature is not valid for this project.");
  }
  return std::nullopt;
}

struct VideoType {
  std::string_view Extension;
  std::string_view ContentType;
};
constexpr VideoType VideoTypes[] = {{".mp4", "video/mp4"}, {".webm", "video/webm"}};

// A file of backend/videos/, by a name that cannot lead out of that folder.
WebAnswer VideoAnswer(std::string_view escapedName) {
  // Unescaped before the checks, so that a slash written as %2F is seen as a slash.
  const std::string name = Url::Unescape(escapedName);
  const std::filesystem::path file = Folders::Assets() / "backend/videos" / name;
  const auto type = std::ranges::find_if(
      VideoTypes, [&](const VideoType& it) { return name.ends_with(it.Extension); });
  // The length is given because the view would otherwise end at the null character and leave it
  // out of the search.
  constexpr std::string_view Separators("/\\\0", 3);  // and the end of a C string
  const bool isPlainName = !name.empty() && !name.starts_with('.') &&
                           name.find_first_of(Separators) == std::string::npos;
  std::error_code error;
  // The name is judged first, and the disk is asked only about a name that passed. Every failure
  // gives the same 404.
  if (!isPlainName || type == std::end(VideoTypes) ||
      !std::filesystem::is_regular_file(file, error)) {
    return Refusal(404, "Not Found");
  }
  return {200, {{"Content-Type", std::string(type->ContentType)}}, ReadFile(file)};
}

std::string FieldValue(const std::vector<WebField>& fields, std::string_view name) {
  const auto field = std::ranges::find(fields, name, &WebField::Name);
  return field == fields.end() ? "" : field->Value;
}

std::optional<int> ReadRating(std::string_view text) {
  constexpr int MostStars = 5;
  int stars = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stars);
  // The number must take up the whole text: "4" passes, while "4.5" stops at the point and ""
  // gives an error. "-1" and "6" are read but lie out of range.
  if (error != std::errc() || end != text.data() + text.size() || stars < 0 || stars > MostStars) {
    return std::nullopt;
  }
  return stars;
}

std::string UtcNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(Clock::WallNow());
  std::tm parts{};
  char text[32];
  return {text, std::strftime(text, sizeof(text), "%FT%TZ", gmtime_r(&now, &parts))};
}

// What anyone who can reach the backend may ask, to learn whether they can.
WebAnswer ProbeAnswer(const Url&, const WebQuery&) {
  return JsonAnswer(200, Json::Object({{"status", "ok"}}).ToText());
}

WebAnswer ProjectAnswer(const Url& url, const WebQuery& query) {
  if (std::optional<WebAnswer> refusal = FindRefusal(url, query)) return std::move(*refusal);
  return JsonAnswer(200, ReadFile(Folders::Assets() / Config::Get("LocalProjectFile")));
}

// One line of JSON for each review, in the data folder.
WebAnswer ReviewAnswer(const Url& url, const WebQuery& query) {
  if (std::optional<WebAnswer> refusal = FindRefusal(url, query)) return std::move(*refusal);
  const std::optional<std::string> userId = FindHeader(query.Headers, "userid");
  if (!userId || userId->empty()) return Refusal(422, "'userid' is missing.");
  // Answer calls this route only when the request has a form, so Form can be dereferenced here. A
  // missing rating becomes empty text, which ReadRating rejects.
  const std::optional<int> rating = ReadRating(FieldValue(*query.Form, "rating"));
  if (!rating) return Refusal(422, "'rating' must be a whole number from 0 to 5.");

  const Json review = Json::Object({{"time", UtcNow()},
                                    {"pid", std::stoi(QueryValue(url, "pid"))},
                                    {"platform", QueryValue(url, "platform")},
                                    {"version", QueryValue(url, "version")},
                                    {"userid", *userId},
                                    {"rating", *rating},
                                    {"review", FieldValue(*query.Form, "review")}});
  AppendToFile(Folders::Data() / LocalBackend::ReviewFile, review.ToText() + '\n');
  return JsonAnswer(200, Json::Object({{"detail", "The review was added."}}).ToText());
}

struct Route {
  std::string_view Path;
  bool IsPost;
  WebAnswer (*Answer)(const Url& url, const WebQuery& query);
};
// Paths are matched whole, so "/review/add/" is not found. IsPost says whether the request must
// bring a form.
constexpr Route Routes[] = {
    {"/", false, &ProbeAnswer},
    {"/trn/project", false, &ProjectAnswer},
    {"/review/add", true, &ReviewAnswer},
};

}  // namespace

void LocalBackend::Install(std::string_view coreUrl) {
  const std::optional<Url> url = Url::Parse(coreUrl);
  // An address that does not parse, or that names another host, registers nothing.
  if (url && url->Host == Host) Web::Serve(Host, &LocalBackend::Answer);
}

WebAnswer LocalBackend::Answer(const Url& url, const WebQuery& query) {
  constexpr std::string_view Videos = "/videos/";
  const bool isVideo = url.Path.starts_with(Videos);
  const Route* route = std::ranges::find(Routes, url.Path, &Route::Path);
  if (route == std::end(Routes) && !isVideo) return Refusal(404, "Not Found");
  // For a video the route is the end of the table and must not be read, so isVideo is tested
  // first.
  const bool isPost = !isVideo && route->IsPost;
  // The presence of a form stands for the method: a form sent to "/" or to a video is refused, and
  // so is a review without one.
  if (query.Form.has_value() != isPost) return Refusal(405, "Method Not Allowed");
  try {
    if (isVideo) return VideoAnswer(std::string_view(url.Path).substr(Videos.size()));
    return route->Answer(url, query);
  } catch (const std::runtime_error& error) {
    // This covers a file that cannot be read or parsed, for example, and the caller sees the
    // error's own text as the detail.
    return Refusal(500, error.what());
  }
}

}  // namespace Kerbside
