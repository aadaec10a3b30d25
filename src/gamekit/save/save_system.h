#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Kerbside {

// Keeps SaveData's instance in its file. Trouble with the disk is an error line, and play goes on.
class TRN_SaveSystem {
 public:
  // All or nothing: after a crash or on a full disk, the file is the old one or the new.
  static void SaveProgress();
  // Lays the file over the instance, or writes the first one. A legacy file is converted. A file
  // that cannot be read changes nothing, and is moved to its name plus ".bad".
  static void LoadProgress();
  static void DeleteProgress();

  static std::filesystem::path GetSavePath();
  static std::filesystem::path GetLegacySavePath();

  // Scrambles or unscrambles, against idle editing and nothing more: each UTF-16 unit is XOR-ed
  // with the key. Both texts are UTF-8, in which a surrogate without its other half takes three
  // bytes.
  static std::string EncryptDecryptData(std::string_view gameData);
  // The key, which follows from the project id.
  static int GetIntegerValue();
};

}  // namespace Kerbside
