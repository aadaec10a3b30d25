#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/routine.h"
#include "engine/io/web_message.h"

namespace Kerbside {

class WebExchange;

// One HTTP or HTTPS request, sent as it is made and aborted when it is dropped:
//
//   const WebQuery query{.Address = address, .Headers = {{"signature", signature}}};
//   WebRequest request(query);
//   co_await request.Finished();
//
// It never blocks, and never ends in the frame that made it unless it is aborted. Certificates and
// host names are verified, and HTTPS is never redirected to another scheme.
class WebRequest {
 public:
  explicit WebRequest(WebQuery query);
  WebRequest(WebRequest&&) noexcept = default;
  WebRequest& operator=(WebRequest&&) = delete;
  ~WebRequest();

  bool IsDone() const { return Result() != WebResult::InProgress; }
  Routine Finished() const;
  // Ends it at once as a connection error, unless it has ended already.
  void Abort();

  WebResult Result() const;
  // Empty on success.
  const std::string& ErrorText() const;
  // 0 until the server has answered.
  int Status() const;
  std::optional<std::string> Header(std::string_view name) const;
  // Also of an error answer. Empty when it goes to a file.
  const std::string& Body() const;
  uint64_t ReceivedBytes() const;

 private:
  std::shared_ptr<WebExchange> _exchange;
};

}  // namespace Kerbside
