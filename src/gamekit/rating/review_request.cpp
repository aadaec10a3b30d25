#include "gamekit/rating/review_request.h"

#include "engine/core/enum_names.h"
#include "shared/shared_constants.h"

namespace Kerbside {
namespace {

// Enough for any short answer. A longer one ends the request as a data-processing error.
constexpr size_t MostAnswerBytes = 16 << 10;

}  // namespace

WebQuery ReviewQuery(const ReviewPost& post) {
  const std::string fields = Url::JoinFields({{"pid", std::to_string(post.ProjectId)},
                                              {"platform", std::string(EnumName(post.Platform))},
                                              {"version", std::string(post.Version)}});
  return {.Address = SharedConstants::CORE_URL() + SharedConstants::ADD_REVIEW + '?' + fields,
          .Headers = {{"signature", post.Signature}, {"userid", post.UserId}},
          .Form = std::vector<WebField>{{"rating", std::to_string(post.Rating)},
                                        {"review", post.Review}},
          .MostBodyBytes = MostAnswerBytes};
}

}  // namespace Kerbside
