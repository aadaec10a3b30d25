#pragma once

#include <string>

#include "engine/io/config.h"
#include "shared/namespace.h"

namespace Kerbside::QuorvikGames::Shared {

struct SharedConstants {
  // Addresses of the deployment, from config.json.
  static std::string CORE_URL() {
    const std::string& url = Config::Get("CORE_URL");
    return url.substr(0, url.find_last_not_of('/') + 1);  // the paths bring their own slash
  }
  static const std::string& API_URL() { return Config::Get("API_URL"); }
  static const std::string& GET_SKADNETWORK_IDS() { return Config::Get("GET_SKADNETWORK_IDS"); }

  // Paths below CORE_URL.
  static constexpr const char* AUTH_USER = "/auth/validate/signature";
  static constexpr const char* GET_PROJECT = "/trn/project";
  static constexpr const char* SYNC_PROJECT = "/trn/project/sync";
  static constexpr const char* SYNC_PROJECT_PLACEMENTS = "/trn/project/placements/sync";
  static constexpr const char* SYNC_PROJECT_FILE = "/trn/file/upload";
  static constexpr const char* ADD_REVIEW = "/review/add";
  static constexpr const char* GET_ADS_CONFIG = "/zv/configs";

  // Build symbols that mark the presence of the two kits and of the native services.
  static constexpr const char* TRN_SYMBOL = "TARNWICK";
  static constexpr const char* ZV_SYMBOL = "ZELVORA";
  static constexpr const char* NATIVE_SERVICES_SYMBOL = "NATIVE_SERVICES";
};

}  // namespace Kerbside::QuorvikGames::Shared
