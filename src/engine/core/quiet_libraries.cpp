/*
 * Points descriptor 2 at /dev/null and keeps a duplicate of the old one, which the destructor puts
 * back; if that duplicate cannot be made, both do nothing.
 */
#include "engine/core/quiet_libraries.h"

#include <fcntl.h>
#include <unistd.h>

namespace Kerbside {

QuietLibraries::QuietLibraries() : _standardError(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
  if (_standardError < 0) return;
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere < 0) return;
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

QuietLibraries::~QuietLibraries() {
  if (_standardError < 0) return;
  dup2(_standardError, STDERR_FILENO);
  close(_standardError);
}

}  // namespace Kerbside
