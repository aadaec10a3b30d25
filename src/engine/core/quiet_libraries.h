#pragma once

namespace Kerbside {

// Discards standard error for as long as it lives. The system's sound and display libraries print
// pages while they probe for devices; the player is to get one clear line instead.
class QuietLibraries {
 public:
  QuietLibraries();
  ~QuietLibraries();
  QuietLibraries(const QuietLibraries&) = delete;
  QuietLibraries& operator=(const QuietLibraries&) = delete;

 private:
  int _standardError;
};

}  // namespace Kerbside
