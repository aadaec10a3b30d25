#include "content/templates/toast_template.h"

#include "engine/ui/ui_builder.h"
#include "gamekit/toast/trn_notification_toast.h"

namespace Kerbside {
namespace {

constexpr float Round = 1000;  // a radius that makes a pill of anything

// A pill that lets pointers through to whatever lies behind it. The toast sizes and places it.
void BuildToast(SceneObject& root) {
  root.Add<UiRect>();
  root.Add<CanvasGroup>().BlocksPointer = false;
  Image& pill = root.Add<Image>(Theme::Raised, Round);
  pill.CatchesPointer = false;
  pill.BorderWidth = 1;
  pill.BorderColor = Theme::Edge;
  pill.ShadowSize = 14;

  TextStyle style = Theme::Action;
  style.Fit = Overflow::Wrap;
  UiBuilder(root).AddLabel("Text", "", style, Theme::Ink);

  TRN_NotificationToast& toast = root.Add<TRN_NotificationToast>();
  toast.infoColor = Rgb(0x2F3454);
  toast.warningColor = Rgb(0xA8620F);
  toast.errorColor = Rgb(0xB0333F);
}

}  // namespace

void AddToastTemplate(Catalog& catalog) {
  catalog.Templates[NotificationSystem::ToastTemplatePath] = &BuildToast;
}

}  // namespace Kerbside
