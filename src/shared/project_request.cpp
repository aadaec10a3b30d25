#include "shared/project_request.h"

#include "engine/core/enum_names.h"
#include "shared/shared_constants.h"

namespace Kerbside {
namespace {

// Far more than any record, and little enough to be read within a frame.
constexpr size_t MostAnswerBytes = 256 << 10;

}  // namespace

WebQuery ProjectQuery(int projectId, Platforms platform, std::string_view version,
                      const std::string& signature) {
  const std::string fields = Url::JoinFields({{"pid", std::to_string(projectId)},
                                              {"platform", std::string(EnumName(platform))},
                                              {"version", std::string(version)}});
  return {.Address = SharedConstants::CORE_URL() + SharedConstants::GET_PROJECT + '?' + fields,
          .Headers = {{"signature", signature}},
          .MostBodyBytes = MostAnswerBytes};
}

}  // namespace Kerbside
