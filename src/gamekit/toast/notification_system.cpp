/*
 * Passes a message to the one toast view, making that view first if there is none. A new view is
 * spawned from its template, put under the canvas and initialized before it shows anything.
 */
#include "gamekit/toast/notification_system.h"

#include "engine/scene/resource_library.h"
#include "engine/scene/scene_search.h"
#include "gamekit/toast/trn_notification_toast.h"
#include "shared/kit_log.h"

namespace Kerbside {

void NotificationSystem::ShowToast(const std::string& message, NotificationType type,
                                   NotificationPosition position) {
  // Searched for again whenever the cached reference is empty.
  if (!_canvas) _canvas = FindInScenes<Canvas>();
  // Tested before the existing toast is looked up, so that one needs a canvas too.
  if (!_canvas) {
    return TRNLog::Error("There is no canvas to show the toast on: \"{0}\"", message);
  }
  if (const Ref<TRN_NotificationToast> toast = TRN_NotificationToast::Instance) {
    return toast->ShowToast(message, type, position);
  }

  const ObjectTemplate prefab = ResourceLibrary::FindTemplate(ToastTemplatePath);
  if (!prefab) {
    return TRNLog::Error("Notification Toast prefab not found at path: {0}", ToastTemplatePath);
  }
  SceneObject& object = prefab.Spawn();
  object.SetParent(_canvas->Object(), Keep::LocalPose);
  const Ref<TRN_NotificationToast> toast = object.Find<TRN_NotificationToast>();
  // Has to come first: ShowToast uses the panel, label and fade that Init finds.
  toast->Init();
  toast->ShowToast(message, type, position);
  TRNLog::Info("Notification Toast Loaded");
}

}  // namespace Kerbside
