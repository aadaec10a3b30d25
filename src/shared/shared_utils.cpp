/*
 * Holds the project's identity in statics that the whole process shares, and answers questions
 * that depend on it or on a given brand: whether a server's text reports failure, whether a bundle
 * id fits, which store page to open. OpenAppURL reads the static Platform, so until that is set it
 * goes to Google's store.
 */
#include "shared/shared_utils.h"

#include <algorithm>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/format.h"
#include "engine/core/static_reset.h"

namespace Kerbside::QuorvikGames::Shared {

int SharedUtils::ProjectID = -1;
std::string SharedUtils::Signature;
bool SharedUtils::EnableLogs = true;
bool SharedUtils::TestAds = true;
Brands SharedUtils::Brand = Brands::Brindlemoor;
Platforms SharedUtils::Platform = Platforms::Google;
ProjectCategory SharedUtils::Category = ProjectCategory::Action;
Orientation SharedUtils::GameOrientation = Orientation::Landscape;

namespace {

// Stands below the definitions because the statics of one file are initialised in order. A new
// static of the project belongs in this list too.
const StaticReset resetProjectStatics(SharedUtils::ProjectID, SharedUtils::Signature,
                                      SharedUtils::EnableLogs, SharedUtils::TestAds,
                                      SharedUtils::Brand, SharedUtils::Platform,
                                      SharedUtils::Category, SharedUtils::GameOrientation);

// An id needs just one of these words. Kelvaran and Harrowmede share theirs, so an id with
// "kelvaran" fits either brand.
std::vector<std::string> BundleFragments(Brands brand) {
  const auto word = [](Brands named) { return ToLower(EnumName(named)); };
  switch (brand) {
    case Brands::Brindlemoor: return {word(brand), "pellwater"};
    case Brands::Cassenvale: return {word(brand), "quillmarsh"};
    case Brands::Harrowmede:
    case Brands::Kelvaran: return {word(Brands::Kelvaran), word(Brands::Harrowmede)};
    default: break;
  }
  // A number outside the enum yields no words, and any_of over none is false, so no id is valid
  // for it.
  if (!EnumFromNumber<Brands>(static_cast<int32_t>(brand))) return {};
  return {word(brand)};
}

// Null for a platform without a page, such as UDP; OpenAppURL then does nothing.
const char* StorePageFormat(Platforms platform) {
  switch (platform) {
    case Platforms::Google: return "https://play.google.com/store/apps/details?id={0}";
    case Platforms::Apple: return "itms-apps://apps.apple.com/app/id{0}";
    case Platforms::Amazon: return "https://www.amazon.com/gp/mas/dl/android?p={0}";
    default: return nullptr;
  }
}

}  // namespace

bool SharedUtils::HasError_TRN(std::string_view query, bool ignore) {
  // Lowered first, so "FAILED" counts as well. `ignore` spares that word alone: "Failed: invalid
  // key" is still an error.
  const std::string text = ToLower(query);
  return (!ignore && Contains(text, "failed")) || Contains(text, "sorry") ||
         Contains(text, "invalid") || Contains(text, "mismatch");
}

std::pair<bool, std::string> SharedUtils::IsBundleIdValid(std::string_view bundleId, Brands brand) {
  if (bundleId.empty()) return {false, "Bundle Identifier is empty !"};
  const bool isValid = std::ranges::any_of(
      BundleFragments(brand), [&](const std::string& part) { return Contains(bundleId, part); });
  // The text comes back with a valid id too, so look at the flag first.
  return {isValid, "Please choose correct Brand for this project !"};
}

void SharedUtils::OpenAppURL(std::string_view appID) {
  if (const char* format = StorePageFormat(Platform)) Application::OpenLink(Format(format, appID));
}

}  // namespace Kerbside::QuorvikGames::Shared
