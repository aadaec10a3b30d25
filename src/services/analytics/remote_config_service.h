#pragma once

#include <chrono>
#include <map>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/handler.h"
#include "services/service.h"

namespace Kerbside {

// How one step of the service ended.
struct TaskResult {
  enum class Outcome { Completed, Faulted, Cancelled };

  Outcome Ending = Outcome::Completed;
  std::string Fault;  // may be empty even then
};

BOOST_DEFINE_ENUM_CLASS(FetchStatus, NoFetchYet, Success, Failure)

// Values by key that can be changed from afar. What is fetched counts only once it is activated.
class RemoteConfigService : public Service<RemoteConfigService> {
 public:
  using Values = std::map<std::string, std::string>;
  using Continuation = Handler<TaskResult>;

  virtual void SetDefaults(Values defaults, Continuation then) = 0;
  // Values that were fetched less than `cacheLifetime` ago are not fetched again.
  virtual void Fetch(std::chrono::seconds cacheLifetime, Continuation then) = 0;
  virtual FetchStatus LastFetchStatus() const = 0;
  virtual void Activate(Continuation then) = 0;
  // The activated value, else the default, else nothing.
  virtual std::string GetText(const std::string& key) const = 0;
};

}  // namespace Kerbside
