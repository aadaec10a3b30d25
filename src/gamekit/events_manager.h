#pragma once

#include <string>

namespace Kerbside {

// The kit's way to the analytics services. Once the application is quitting, nothing is sent.
class EventsManager {
 public:
  static bool IsZVAvailable();

  static void PlayButtonEvent();
  static void ShopOpenEvent();
  static void ShopExitEvent();
  static void UnlockAllPanelOpenEvent();
  static void UnlockAllPanelCloseEvent();
  static void GenericDesignEvent(const std::string& eventName);
  static void GenericProgressionStart(const std::string& eventName);
  static void GenericProgressionComplete(const std::string& eventName);
  static void GenericProgressionFail(const std::string& eventName);
};

}  // namespace Kerbside
