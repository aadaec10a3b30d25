/*
 * Passes links and texts to the system through two functions given at construction, logging each
 * first. A link must pass the check for a scheme before it gets that far; an empty function leaves
 * it at the log line.
 */
#include "engine/core/application.h"

#include <algorithm>
#include <utility>

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace Kerbside {
namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsSchemeCharacter(char c) {
  return IsLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

// Unsigned, because bytes above 0x7F, as in UTF-8, could be negative as plain char and would count
// as controls.
bool IsSpaceOrControl(unsigned char c) { return c <= ' ' || c == 0x7F; }

// Starting with a letter, a link can never be taken for an option of the program that opens it.
bool IsUrlWithScheme(std::string_view url) {
  const size_t colon = url.find(':');
  // npos is ruled out first, since npos + 1 wraps to 0. Something must follow the colon: "mailto:"
  // alone is refused. A colon that was found also means that url[0] exists.
  return colon != std::string_view::npos && colon + 1 < url.size() && IsLetter(url[0]) &&
         std::ranges::all_of(url.substr(0, colon), IsSchemeCharacter) &&
         std::ranges::none_of(url, IsSpaceOrControl);
}

}  // namespace

const std::string_view Application::Version = KERBSIDE_VERSION;

void Application::OpenLink(const std::string& url) {
  if (!IsUrlWithScheme(url)) {
    Log::Error(Format("Cannot open '{0}': it is not a URL with a scheme.", url));
    return;
  }
  Log::Info(Format("Opening link: {0}", url));
  if (const LinkOpener& open = Current()._linkOpener) open(url);
}

void Application::CopyText(const std::string& text) {
  Log::Info(Format("Copying to the clipboard: {0}", text));
  if (const ClipboardWriter& write = Current()._clipboardWriter) write(text);
}

Application::Application(bool isEditor, LinkOpener linkOpener, ClipboardWriter clipboardWriter)
    : _linkOpener(std::move(linkOpener)),
      _clipboardWriter(std::move(clipboardWriter)),
      _isEditor(isEditor) {}

}  // namespace Kerbside
