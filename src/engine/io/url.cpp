#include "engine/io/url.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <new>
#include <ranges>

#include "engine/core/text.h"

namespace Kerbside {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;
using CurlUrl = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

bool Navigate(CURLU* url, const std::string& text) {
  return curl_url_set(url, CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
}

std::string PartOf(CURLU* url, CURLUPart part, unsigned flags = 0) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, flags) != CURLUE_OK) return {};
  return CurlText(text, &curl_free).get();
}

// The library would read "https:///x.mp4" and "https:/x.mp4" as the host x.mp4.
bool HasAuthority(std::string_view text) {
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string_view rest = text.substr(colon);
  return rest.starts_with("://") && !rest.starts_with(":///");
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
  if (!HasAuthority(text) || text.find('\0') != std::string_view::npos) return std::nullopt;

  const CurlUrl parsed(curl_url(), &curl_url_cleanup);
  if (!Navigate(parsed.get(), std::string(text))) return std::nullopt;

  const std::string port = PartOf(parsed.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
  Url url{.Scheme = ToLower(PartOf(parsed.get(), CURLUPART_SCHEME)),
          .Host = ToLower(PartOf(parsed.get(), CURLUPART_HOST)),
          .Port = port.empty() ? 0 : std::stoi(port),
          .Path = PartOf(parsed.get(), CURLUPART_PATH),
          .Query = PartOf(parsed.get(), CURLUPART_QUERY)};
  if (url.Host.empty()) return std::nullopt;
  return url;
}

std::string Url::Resolve(const std::string& base, const std::string& reference) {
  const CurlUrl url(curl_url(), &curl_url_cleanup);
  const bool isValid = Navigate(url.get(), base) && Navigate(url.get(), reference);
  return isValid ? PartOf(url.get(), CURLUPART_URL) : "";
}

std::string Url::Escape(std::string_view text) {
  if (text.empty()) return {};
  const CurlText escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())),
                         &curl_free);
  if (!escaped) throw std::bad_alloc();
  return escaped.get();
}

std::string Url::Unescape(std::string_view text) {
  if (text.empty()) return {};
  int length = 0;
  const CurlText plain(
      curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length), &curl_free);
  if (!plain) throw std::bad_alloc();
  return {plain.get(), static_cast<size_t>(length)};
}

std::string Url::JoinFields(const std::vector<WebField>& fields) {
  std::string joined;
  for (const auto& [name, value] : fields) {
    if (!joined.empty()) joined += '&';
    joined += Escape(name) + '=' + Escape(value);
  }
  return joined;
}

std::vector<WebField> Url::SplitFields(std::string_view joined) {
  std::vector<WebField> fields;
  for (const auto piece : std::views::split(joined, '&')) {
    const std::string_view field(piece.begin(), piece.end());
    const size_t nameEnd = std::min(field.find('='), field.size());
    fields.push_back({Unescape(field.substr(0, nameEnd)),
                      Unescape(field.substr(std::min(nameEnd + 1, field.size())))});
  }
  return fields;
}

}  // namespace Kerbside
