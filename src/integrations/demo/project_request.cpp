/*
 * Builds the web request that fetches a project's record, and turns such a record into JSON text.
 */
#include "integrations/demo/project_request.h"

#include "engine/io/json_records.h"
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
  // The signature travels as a header and stays out of the address. The limit on the answer is 256
  // << 10, which is 262144 bytes.
  return {.Address = SharedConstants::CORE_URL() + SharedConstants::GET_PROJECT + '?' + fields,
          .Headers = {{"signature", signature}},
          .MostBodyBytes = MostAnswerBytes};
}

std::string DescribeProject(Project project) {
  if (project.AdConfigs) {
    for (AdConfig& config : *project.AdConfigs) {
      // Only ids that are present are replaced; a configuration without them stays without.
      if (config.AdIds) config.AdIds = AdIds();
    }
  }
  return WriteRecord(project).ToText();
}

}  // namespace Kerbside
