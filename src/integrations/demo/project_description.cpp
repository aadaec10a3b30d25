/*
 * Turns its own copy of a project record into JSON text, after emptying the ad ids.
 */
#include "integrations/demo/project_description.h"

#include "engine/io/json_records.h"

namespace Kerbside {
std::string DescribeProject(Project project) {
  if (project.AdConfigs) {
    for (AdConfig& config : *project.AdConfigs) {
      if (config.AdIds) config.AdIds = AdIds();
    }
  }
  return WriteRecord(project).ToText();
}

}  // namespace Kerbside
