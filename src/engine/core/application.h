#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/facility.h"

namespace Kerbside {

// Hands a link to the system. Without one, links are only logged.
using LinkOpener = std::function<void(const std::string& url)>;
// Likewise for a text on its way to the clipboard.
using ClipboardWriter = std::function<void(const std::string& text)>;

// What the program is, and how it stands with the system it runs on.
class Application : public Facility<Application> {
 public:
  static constexpr std::string_view ProductName = "Kerbside";
  static constexpr std::string_view Identifier = "com.brindlemoor.kerbside";
  static const std::string_view Version;

  // Switches on the scripts' debugging aids. Never set in the game.
  static bool IsEditor() { return Current()._isEditor; }
  static bool IsInBackground() { return Current()._isInBackground; }
  static bool HasFocus() { return Current()._hasFocus; }

  // The frame is finished first.
  static void Quit() { Current()._isQuitRequested = true; }
  static bool IsQuitRequested() { return Current()._isQuitRequested; }

  // Opens a link in the system's browser or store. Anything but a URL with a scheme is refused with
  // an error line.
  static void OpenLink(const std::string& url);
  static void CopyText(const std::string& text);

  Application(bool isEditor, LinkOpener linkOpener, ClipboardWriter clipboardWriter);

  void SetInBackground(bool isInBackground) { _isInBackground = isInBackground; }
  void SetFocus(bool hasFocus) { _hasFocus = hasFocus; }

 private:
  LinkOpener _linkOpener;
  ClipboardWriter _clipboardWriter;
  bool _isEditor;
  bool _isInBackground = false;
  bool _hasFocus = true;
  bool _isQuitRequested = false;
};

}  // namespace Kerbside
