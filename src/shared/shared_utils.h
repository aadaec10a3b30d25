#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "shared/enums.h"
#include "shared/project_meta.h"

namespace Kerbside::QuorvikGames::Shared {

// The project's identity for the run, and the loggers that every kit writes through.
struct SharedUtils {
  enum class MessageSource : int32_t { TRN, ZV, QUORVIKADS };
  BOOST_DESCRIBE_NESTED_ENUM(MessageSource, TRN, ZV, QUORVIKADS)

  enum class MessageTypes : int32_t { Info, Error, Warning };
  BOOST_DESCRIBE_NESTED_ENUM(MessageTypes, Info, Error, Warning)

  enum class SyncTypes : int32_t {
    Project,
    Icon,
    Interstitial,
    Placements,
    IdFetch,
    NetworkData,
    Video,
    CPId,
    InterstitialVideo,
    Spotlight,
  };
  BOOST_DESCRIBE_NESTED_ENUM(SyncTypes, Project, Icon, Interstitial, Placements, IdFetch,
                             NetworkData, Video, CPId, InterstitialVideo, Spotlight)

  // Filled by the game kit at start-up; the last writer wins.
  static int ProjectID;  // -1 while unassigned
  static std::string Signature;
  static bool EnableLogs;
  static bool TestAds;
  static Brands Brand;
  static Platforms Platform;
  static ProjectCategory Category;
  static Orientation GameOrientation;

  static int GetProjectId() { return ProjectID; }
  static Platforms GetCurrentPlatform() { return Platform; }
  static bool IsStringValid(std::string_view value) { return !value.empty(); }

  // Errors are always written; information and warnings only with EnableLogs.
  static void Log(std::string_view message, MessageSource source, MessageTypes type);
  static void ShowMessage_TRN(std::string_view message);
  static void ShowWarning_TRN(std::string_view message);
  static void ShowError_TRN(std::string_view message);
  static void ShowMessage_ZV(std::string_view message);
  static void ShowWarning_ZV(std::string_view message);
  static void ShowError_ZV(std::string_view message);

  // Whether a server's message holds a word of failure. With `ignore`, "failed" is not one.
  static bool HasError_ZV(std::string_view query) { return HasError_TRN(query, false); }
  static bool HasError_TRN(std::string_view query, bool ignore);

  // Whether the id belongs to the brand, and the text to show if it does not.
  static std::pair<bool, std::string> IsBundleIdValid(std::string_view bundleId, Brands brand);

  // Opens the app's page in the store of Platform.
  static void OpenAppURL(std::string_view appID);

  // The synchronisation notes of the kits' editor tools.
  static std::filesystem::path GetSavePath();
  static std::optional<ProjectMeta> GetMeta();
  static bool IsSynced(SyncTypes syncType, std::string_view platform, bool isInterstitial);
};

using MessageSource = SharedUtils::MessageSource;
using MessageTypes = SharedUtils::MessageTypes;

}  // namespace Kerbside::QuorvikGames::Shared
