/*
 * Plain records and enums that the settings asset is made of, along with the names and folders
 * that go with it. The Boost.Describe lines publish the members of a record by name, so that
 * generic code can walk them. ProjectInfo and AdPlacements are the two records TRNSettings holds;
 * the structs further down are simple text carriers.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <string_view>

#include "gamekit/namespace.h"
#include "shared/enums.h"

namespace Kerbside::QuorvikGames::Tarnwick::Settings {

// The project as one store knows it.
struct ProjectInfo {
  // Needed because the constructor below suppresses the implicit one. It leaves the initializers
  // in force, so such a record has version "1.0" and build code 1.
  ProjectInfo() = default;
  // Has neither a version nor a build code yet.
  ProjectInfo(std::string name, Brands brand, ProjectCategory category,
              std::string bundleIdentifier)
      : ProjectName(std::move(name)),
        Brand(brand),
        Category(category),
        BundleIdentifier(std::move(bundleIdentifier)),
        Version(),  // empty, not the default "1.0"
        BuildCode(0) {}

  std::string ProjectName;
  Brands Brand = Brands::Brindlemoor;
  ProjectCategory Category = ProjectCategory::Action;
  std::string BundleIdentifier;
  std::string Version = "1.0";
  // A build code of 0 counts as missing in the build prechecks.
  int BuildCode = 1;
};
// A new field has to be named here as well, or code that walks the description will not see it.
BOOST_DESCRIBE_STRUCT(ProjectInfo, (),
                      (ProjectName, Brand, Category, BundleIdentifier, Version, BuildCode))

// The kit's own switch for one placement.
struct AdPlacements {
  bool Use = false;
  PlacementNames PlacementName = PlacementNames::Default;
};
// As above, the list has to follow the struct.
BOOST_DESCRIBE_STRUCT(AdPlacements, (), (Use, PlacementName))

// The rest is for the editor and build tools.

BOOST_DEFINE_FIXED_ENUM_CLASS(Stage, int32_t, TESTING, PRODUCTION)
BOOST_DEFINE_FIXED_ENUM_CLASS(BuildLocations, int32_t, REMOTE, LOCAL)
BOOST_DEFINE_FIXED_ENUM_CLASS(BuildTypes, int32_t, AppBundle, APK)
BOOST_DEFINE_FIXED_ENUM_CLASS(CampaignType, int32_t, LocalCampaign, BrandCampaign, CategoryCampaign,
                              UniversalCampaign)

struct ProjectData {
  int Id = 0;
  std::string Platform;
  std::string Name;
  std::string Brand;
  std::string Category;
  std::string BundleId;
  std::string AppleId;
  std::string Version;
  std::string AccountURL;
  std::string PrivacyURL;
};

struct MoreFunURL {
  std::string Platform;
  std::string Link;
};

struct SocialMediaURL {
  std::string SMName;
  std::string Link;
};

struct SettingsConstants {
  // With AssetFolder this spells the same place as TRNSettings::ResourcePath, which leaves out
  // "Resources/". Change them together.
  static constexpr std::string_view AssetName = "TRNSettings";
  static constexpr std::string_view AssetExtension = ".asset";
  static constexpr std::string_view AssetFolder = "Resources/QuorvikGames/Tarnwick";
  static constexpr std::string_view BuildServerRootOnWindows = "Q:";
  static constexpr std::string_view BuildServerRootOnMac = "/Volumes/Builds";
  // The folders start and end with a slash and the roots above end without one, so they join as
  // they are: "Q:" and "/Testing/" give "Q:/Testing/".
  static constexpr std::string_view RemoteTestingFolder = "/Testing/";
  static constexpr std::string_view RemoteProductionFolder = "/Production/";
  static constexpr std::string_view LocalTestingFolder = "/Builds/Testing/";
  static constexpr std::string_view LocalProductionFolder = "/Builds/Production/";
};

}  // namespace Kerbside::QuorvikGames::Tarnwick::Settings
