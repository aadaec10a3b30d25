/*
 * Gives the caller a handle on an exchange that it shares with Web's list, so the answer stays
 * readable after Web has dropped the finished exchange.
 */
#include "engine/io/web_request.h"

#include "engine/io/web.h"
#include "engine/io/web_exchange.h"

namespace Kerbside {
namespace {

// The coroutine holds its own share of the exchange, so the wait may outlive the request, whose
// destructor ends it by aborting.
Routine WaitFor(std::shared_ptr<const WebExchange> exchange) {
  while (exchange->Result() == WebResult::InProgress) co_await WaitNextFrame();
}

}  // namespace

WebRequest::WebRequest(WebQuery query) : _exchange(Web::Open(std::move(query))) {}

WebRequest::~WebRequest() {
  // The pointer is null once the request has been moved from.
  if (_exchange) Abort();
}

Routine WebRequest::Finished() const { return WaitFor(_exchange); }

void WebRequest::Abort() { _exchange->Abort(); }

WebResult WebRequest::Result() const { return _exchange->Result(); }

const std::string& WebRequest::ErrorText() const { return _exchange->ErrorText(); }

int WebRequest::Status() const { return _exchange->Answer().Status; }

std::optional<std::string> WebRequest::Header(std::string_view name) const {
  return FindHeader(_exchange->Answer().Headers, name);
}

const std::string& WebRequest::Body() const { return _exchange->Answer().Body; }

uint64_t WebRequest::ReceivedBytes() const { return _exchange->ReceivedBytes(); }

}  // namespace Kerbside
