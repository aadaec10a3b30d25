#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kerbside {

// A header, a form field or a query parameter.
struct WebField {
  std::string Name;
  std::string Value;

  bool operator==(const WebField&) const = default;
};

// An absolute URL with a host.
struct Url {
  // Nothing for any other text.
  static std::optional<Url> Parse(std::string_view text);
  // The address that `reference`, which may be relative, names from `base`; empty if none.
  static std::string Resolve(const std::string& base, const std::string& reference);

  // Percent-encodes everything but letters, digits and -._~
  static std::string Escape(std::string_view text);
  // The result may hold any byte, slashes and zeros included: check it before it names a file.
  static std::string Unescape(std::string_view text);
  // name=value&name=value, each part escaped, for a query or a form.
  static std::string JoinFields(const std::vector<WebField>& fields);
  static std::vector<WebField> SplitFields(std::string_view joined);

  bool HasSameOrigin(const Url& other) const {
    return Scheme == other.Scheme && Host == other.Host && Port == other.Port;
  }

  std::string Scheme;  // lower case
  std::string Host;    // lower case
  int Port = 0;        // the scheme's own when none is given, or 0 if it has none
  std::string Path;    // still escaped; begins with a slash
  std::string Query;   // still escaped; without the question mark
};

}  // namespace Kerbside
