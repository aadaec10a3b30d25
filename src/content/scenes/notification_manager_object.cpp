/*
 * Creates the reminder manager on its own object the first time it is called; when an instance
 * already exists, the call changes nothing.
 */
#include "content/scenes/notification_manager_object.h"

#include "gamekit/notifications/notification_manager.h"

namespace Kerbside {

void BuildNotificationManager() {
  // A second one would only destroy itself.
  if (TRN_NotificationManager::Instance) return;
  TRN_NotificationManager& manager =
      SceneObject::Create("NotificationManager").Add<TRN_NotificationManager>();
  manager.TimeValue = 24;
  manager.Messages = {
      "A buyer is waiting on a car tonight. The job won't keep.",
      "Your garage is empty, and the city is full of cars.",
      "The streets are dark and quiet. Time to go to work.",
      "The police have gone home. Your next job hasn't.",
      "A shiny coupe is parked downtown with nobody watching it.",
  };
  // Comes last, once TimeValue and Messages are both in place.
  manager.UpdateTitleValue();
}

}  // namespace Kerbside
