#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/io/url.h"

namespace Kerbside {

// ConnectionError: no complete answer came (offline, refused, untrusted, timed out, aborted, or a
// redirect that is not followed). ProtocolError: the server answered with an error status.
// DataProcessingError: the body could not be kept.
BOOST_DEFINE_ENUM_CLASS(WebResult, InProgress, Success, ConnectionError, ProtocolError,
                        DataProcessingError)

// What to ask of a server.
struct WebQuery {
  std::string Address;
  // Sent only to the scheme, host and port of Address, wherever a redirect leads.
  std::vector<WebField> Headers;
  // With a form the request is a POST.
  std::optional<std::vector<WebField>> Form;
  // Real time for the whole request, redirects included.
  double TimeoutSeconds = 30;
  // When set, the body is streamed to this file, which is the caller's to move or delete, whatever
  // the outcome.
  std::filesystem::path DownloadPath;
  // For a body kept in memory.
  size_t MostBodyBytes = 4 << 20;
};

// What an in-process server answers.
struct WebAnswer {
  int Status = 200;
  std::vector<WebField> Headers;
  std::string Body;
};

// The first field of that name, whatever its letter case.
inline std::optional<std::string> FindHeader(const std::vector<WebField>& headers,
                                             std::string_view name) {
  for (const WebField& header : headers) {
    if (SameText(header.Name, name, LetterCase::Ignored)) return header.Value;
  }
  return std::nullopt;
}

}  // namespace Kerbside
