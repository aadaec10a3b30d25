#include "services/native/local_system_ui.h"

#include "engine/core/application.h"
#include "engine/core/format.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/url.h"
#include "engine/ui/icons.h"
#include "services/native/system_dialog.h"

namespace Kerbside {
namespace {

void KeepRating(int stars) {
  try {
    ReplaceFile(Folders::Data() / "StoreRating.json", Json::Object({{"Stars", stars}}).ToText());
  } catch (const FileError& error) {
    Log::Warning(Format("The rating was not kept. {0}", error.what()));
  }
}

}  // namespace

void LocalSystemUi::ShowAlert(Alert alert) { Open(std::move(alert), Icons::Info); }

void LocalSystemUi::ShowShareSheet(SharedItem item, Handler<ShareResult> onClosed) {
  const std::string text = item.Link.empty() ? item.Text : item.Text + '\n' + item.Link;
  const auto copy = [text, onClosed] {
    Application::CopyText(text);
    onClosed(ShareResult::Done);
  };
  const auto mail = [text, onClosed] {
    Application::OpenLink("mailto:?body=" + Url::Escape(text));
    onClosed(ShareResult::Done);
  };
  Open({.Title = "Share",
        .Message = text,
        .Buttons = {{"Copy", copy}, {"E-mail", mail}},
        .CancelButton = {{"Cancel", [onClosed] { onClosed(ShareResult::Cancelled); }}}},
       Icons::Share);
}

void LocalSystemUi::RequestReview() {
  constexpr int MostStars = 5;
  Alert alert{.Title = Format("Enjoying {0}?", Application::ProductName),
              .Message = "Give it one to five stars.\nYour rating stays on this machine.",
              .CancelButton = {{"Later"}}};
  for (int stars = 1; stars <= MostStars; ++stars) {
    alert.Buttons.push_back(
        {Format("{0} {1}", stars, Icons::Star), [stars] { KeepRating(stars); }});
  }
  Open(std::move(alert), Icons::Star);
}

void LocalSystemUi::Open(Alert alert, const char* icon) {
  // Nothing else would ever close it.
  if (alert.Buttons.empty() && !alert.CancelButton) alert.CancelButton = {"Ok"};
  Object().AddChild("SystemDialog").Add<SystemDialog>(std::move(alert), icon);
}

}  // namespace Kerbside
