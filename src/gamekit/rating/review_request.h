#pragma once

#include <string>
#include <string_view>

#include "engine/io/web_message.h"
#include "shared/enums.h"

namespace Kerbside {

// What the backend is told of one rating.
struct ReviewPost {
  int ProjectId = 0;
  Platforms Platform = Platforms::Google;
  std::string_view Version;
  std::string Signature;
  std::string UserId;
  int Rating = 0;      // stars
  std::string Review;  // as typed, and possibly empty
};

// POST CORE_URL/review/add?pid=...&platform=...&version=..., each value escaped, with the fields
// "rating" and "review" as a form, and the signature and the player's anonymous id as headers.
// Nothing of the answer is read but its outcome.
WebQuery ReviewQuery(const ReviewPost& post);

}  // namespace Kerbside
