#pragma once

#include <cstdint>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace Kerbside {

BOOST_DEFINE_FIXED_ENUM_CLASS(NotificationType, int32_t, Info, Warning, Error)
BOOST_DEFINE_FIXED_ENUM_CLASS(NotificationPosition, int32_t, Top, Bottom)

// Short messages at the top or bottom of the screen, for two seconds of real time.
class NotificationSystem {
 public:
  static constexpr const char* ToastTemplatePath = "Prefabs/NotificationToast";

  // Creates the one toast view on first use, under the first canvas of the loaded scenes. With no
  // canvas, an error line and no toast.
  static void ShowToast(const std::string& message, NotificationType type,
                        NotificationPosition position);

 private:
  static inline Ref<Canvas> _canvas;
};

}  // namespace Kerbside
