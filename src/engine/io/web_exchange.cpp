/*
 * Carries a request through its hops as a state machine that Advance steps. BeginHop starts a curl
 * transfer, whose answer arrives through ReceiveHead and ReceiveBody, or calls an in-process
 * server and feeds its answer through the same two methods. EndHop then either finishes the
 * exchange or lets FollowRedirect rewrite the query, and a later Advance begins the next hop
 * because no transfer is left.
 */
#include "engine/io/web_exchange.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/io/web.h"

namespace Kerbside {
namespace {

constexpr int MostRedirects = 8;

bool IsWebAddress(const std::optional<Url>& url) {
  return url && (url->Scheme == "https" || url->Scheme == "http");
}

// A line break would let a value write headers of its own.
bool IsValidHeader(const WebField& header) {
  const auto isControl = [](unsigned char c) { return c < ' ' && c != '\t'; };
  return !header.Name.empty() && header.Name.find_first_of(":; \t") == std::string::npos &&
         std::ranges::none_of(header.Name + header.Value, isControl);
}

}  // namespace

WebExchange::WebExchange(WebQuery query)
    : _query(std::move(query)),
      _startFrame(Clock::Frame()),
      _deadline(Clock::After(_query.TimeoutSeconds, TimeBase::Real)) {}

void WebExchange::Advance(Web& web) {
  if (_result != WebResult::InProgress || Clock::Frame() == _startFrame) return;

  // An empty override does not equal false, so only an explicit offline setting ends the request
  // here. A finished transfer is looked at before the deadline, so an answer that is complete in
  // the frame of the deadline still counts.
  if (web._isOnline == false) {
    Finish(WebResult::ConnectionError, "The device is offline");
  } else if (_transfer && _transfer->IsDone()) {
    EndHop();
  } else if (Clock::HasReached(_deadline, TimeBase::Real)) {
    Finish(WebResult::ConnectionError, "Request timeout");
  } else if (!_transfer) {
    BeginHop(web);
  }
}

void WebExchange::Abort() { Finish(WebResult::ConnectionError, "Request aborted"); }

void WebExchange::BeginHop(Web& web) {
  const std::optional<Url> url = Url::Parse(_query.Address);
  if (!IsWebAddress(url)) {
    return Finish(WebResult::ConnectionError, "The address is not an HTTP or HTTPS URL");
  }
  if (!std::ranges::all_of(_query.Headers, IsValidHeader)) {
    return Finish(WebResult::ConnectionError, "A request header holds a forbidden character");
  }
  // The file opens on the first hop and stays open across redirects, so later hops neither reopen
  // nor truncate it.
  if (!_query.DownloadPath.empty() && !_file.is_open()) {
    _file.open(_query.DownloadPath, std::ios::binary);
    if (!_file) return Finish(WebResult::DataProcessingError, "Cannot create the download file");
  }

  const auto server = web._servers.find(url->Host);
  if (server == web._servers.end()) {
    _transfer =
        std::make_unique<CurlTransfer>(web.Pool(), _query, static_cast<AnswerReceiver&>(*this));
    return;
  }

  // The 500 stands if the server's function throws before it returns an answer, and EndHop then
  // reports a ProtocolError.
  WebAnswer answer{.Status = 500};
  Guarded("an in-process server", [&] { answer = server->second(*url, _query); });
  ReceiveHead(answer.Status, std::move(answer.Headers));
  ReceiveBody(answer.Body);
  EndHop();
}

void WebExchange::ReceiveHead(int status, std::vector<WebField> headers) {
  // Replaces the whole answer, the body included. It has to come before the body, since
  // ReceiveBody asks IsRedirect, which reads this status and these headers.
  _answer = {status, std::move(headers)};
}

bool WebExchange::ReceiveBody(std::string_view bytes) {
  // The body of a redirect is dropped: it reaches neither the file nor the byte count.
  if (IsRedirect()) return true;
  _receivedBytes += bytes.size();
  if (_file.is_open()) {
    _file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!_file.flush()) _bodyFault = "Cannot write the download file";
  } else if (_receivedBytes > _query.MostBodyBytes) {
    _bodyFault = Format("The answer is larger than {0} bytes", _query.MostBodyBytes);
    _answer.Body.clear();
  } else {
    _answer.Body += bytes;
  }
  return _bodyFault.empty();
}

void WebExchange::EndHop() {
  // Copied before the reset destroys the transfer. A body fault is tested first, so it decides the
  // result even when the transfer reports a fault as well.
  const std::string transferFault = _transfer ? _transfer->Fault() : "";
  _transfer.reset();

  if (!_bodyFault.empty()) {
    Finish(WebResult::DataProcessingError, _bodyFault);
  } else if (!transferFault.empty()) {
    Finish(WebResult::ConnectionError, transferFault);
  } else if (IsRedirect()) {
    FollowRedirect();
  } else if (_answer.Status < 200 || _answer.Status > 299) {
    Finish(WebResult::ProtocolError, Format("HTTP status {0}", _answer.Status));
  } else {
    Finish(WebResult::Success, "");
  }
}

bool WebExchange::IsRedirect() const {
  constexpr int Statuses[] = {301, 302, 303, 307, 308};
  return std::ranges::count(Statuses, _answer.Status) && FindHeader(_answer.Headers, "Location");
}

void WebExchange::FollowRedirect() {
  const std::string address =
      Url::Resolve(_query.Address, *FindHeader(_answer.Headers, "Location"));
  // BeginHop has already parsed this address, and IsRedirect has found the Location header, so
  // both can be dereferenced.
  const Url from = *Url::Parse(_query.Address);
  const std::optional<Url> to = Url::Parse(address);
  if (!IsWebAddress(to) || (from.Scheme == "https" && to->Scheme != "https")) {
    return Finish(WebResult::ConnectionError, "Refused a redirect to an insecure address");
  }
  // Eight redirects are followed; the ninth raises the count to 9 and ends the request.
  if (++_redirects > MostRedirects) return Finish(WebResult::ConnectionError, "Too many redirects");

  const bool keepsMethod = _answer.Status == 307 || _answer.Status == 308;
  if (!keepsMethod) _query.Form.reset();
  // The headers are gone for good: a later redirect back to the first origin does not restore
  // them.
  if (!to->HasSameOrigin(from)) _query.Headers.clear();
  _query.Address = address;
  _answer = {.Status = 0};
}

void WebExchange::Finish(WebResult result, std::string errorText) {
  // The first result stands, so an Abort after the end changes nothing.
  if (_result != WebResult::InProgress) return;
  _transfer.reset();
  _file.close();
  _result = result;
  _errorText = std::move(errorText);
}

}  // namespace Kerbside
