/*
 * Hands each analytics event to the one Zelvora instance, or drops it when there is none. The
 * public methods differ only in the Zelvora method that they name; all go through Forward, which
 * checks IsZVAvailable before each call.
 */
#include "gamekit/events_manager.h"

#include "mediation/zelvora.h"
#include "shared/kit_log.h"

namespace Kerbside {
namespace {

// Takes a pointer to a member function of Zelvora and calls it on the instance. The check must
// come first, since the instance is dereferenced.
void Forward(auto operation, const auto&... arguments) {
  if (EventsManager::IsZVAvailable()) std::invoke(operation, *Zelvora::Instance(), arguments...);
}

}  // namespace

bool EventsManager::IsZVAvailable() {
  if (Zelvora::Instance()) return true;
  // Logged at every failed check, so once for each event that is dropped.
  ZVLog::Info("Instance Not Available !");
  return false;
}

void EventsManager::PlayButtonEvent() { Forward(&Zelvora::PlayButtonEvent); }

void EventsManager::ShopOpenEvent() { Forward(&Zelvora::ShopOpenEvent); }

void EventsManager::ShopExitEvent() { Forward(&Zelvora::ShopExitEvent); }

void EventsManager::UnlockAllPanelOpenEvent() { Forward(&Zelvora::UnlockAllPanelOpenEvent); }

void EventsManager::UnlockAllPanelCloseEvent() { Forward(&Zelvora::UnlockAllPanelCloseEvent); }

void EventsManager::GenericDesignEvent(const std::string& eventName) {
  Forward(&Zelvora::GenericDesignEvent, eventName);
}

void EventsManager::GenericProgressionStart(const std::string& eventName) {
  Forward(&Zelvora::GenericProgressionStart, eventName);
}

void EventsManager::GenericProgressionComplete(const std::string& eventName) {
  Forward(&Zelvora::GenericProgressionComplete, eventName);
}

void EventsManager::GenericProgressionFail(const std::string& eventName) {
  Forward(&Zelvora::GenericProgressionFail, eventName);
}

}  // namespace Kerbside
