/*
 * Runs web requests side by side on one curl multi handle, without blocking. A CurlTransfer adds
 * itself to the pool on construction; from then on each Pump moves all transfers along, and curl
 * calls OnHeaderLine and OnBody, which pass the answer to the receiver. The pool must outlive its
 * transfers, because their destructors use its handle.
 */
#include "engine/io/curl_transfer.h"

#include <curl/curl.h>

#include <utility>

#include "engine/core/application.h"
#include "engine/core/format.h"

namespace Kerbside {
namespace {

constexpr size_t MostHeadBytes = 256 << 10;

}  // namespace

CurlPool::CurlPool(std::string caFile) : _caFile(std::move(caFile)) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  _multi = curl_multi_init();
}

CurlPool::~CurlPool() {
  curl_multi_cleanup(_multi);
  curl_global_cleanup();
}

void CurlPool::Pump() {
  int count = 0;
  curl_multi_perform(_multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
    if (message->msg != CURLMSG_DONE) continue;
    void* transfer = nullptr;
    // Gets back the `this` that the constructor stored, which is why a transfer must keep its
    // address.
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    const CURLcode code = message->data.result;
    // An HTTP error status is no fault here: a 404 that arrives whole ends with CURLE_OK.
    static_cast<CurlTransfer*>(transfer)->_fault = code == CURLE_OK ? "" : curl_easy_strerror(code);
  }
}

CurlTransfer::CurlTransfer(CurlPool& pool, const WebQuery& query, AnswerReceiver& receiver)
    : _pool(pool), _receiver(receiver), _easy(curl_easy_init()) {
  for (const auto& [name, value] : query.Headers) {
    // To the library "name:" removes a header and "name;" sends an empty one.
    const std::string line = IsBlank(value) ? name + ';' : Format("{0}: {1}", name, value);
    _requestHeaders = curl_slist_append(_requestHeaders, line.c_str());
  }
  const std::string agent = Format("{0}/{1}", Application::ProductName, Application::Version);

  curl_easy_setopt(_easy, CURLOPT_URL, query.Address.c_str());
  curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(_easy, CURLOPT_USERAGENT, agent.c_str());
  curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _requestHeaders);
  if (query.Form) {
    // The option copies the fields, so the temporary string may go; it also makes the request a
    // POST.
    curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, Url::JoinFields(*query.Form).c_str());
  }

  curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // Parsing the system's bundle would cost several frames. Its certificate folder stays in force,
  // and is read one certificate at a time.
  curl_easy_setopt(_easy, CURLOPT_CAINFO, pool._caFile.empty() ? nullptr : pool._caFile.c_str());
  // An abort must not wait for a name lookup that is still under way.
  curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
  // Otherwise a proxy's reply to CONNECT would reach OnHeaderLine and pass for the head of the
  // answer.
  curl_easy_setopt(_easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);

  curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
  curl_easy_setopt(_easy, CURLOPT_HEADERFUNCTION, &OnHeaderLine);
  curl_easy_setopt(_easy, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
  if (curl_multi_add_handle(pool._multi, _easy) != CURLM_OK) _fault = "Cannot start the request";
}

CurlTransfer::~CurlTransfer() {
  // The header list goes last, since curl uses it without copying for as long as the handle may
  // send.
  curl_multi_remove_handle(_pool._multi, _easy);
  curl_easy_cleanup(_easy);
  curl_slist_free_all(_requestHeaders);
}

size_t CurlTransfer::OnHeaderLine(char* bytes, size_t, size_t count, void* transfer) {
  auto& self = *static_cast<CurlTransfer*>(transfer);
  self._headBytes += count;
  // Any result other than `count` makes curl abort the transfer. The sum runs over all heads of
  // the transfer, up to 262144 bytes.
  if (self._headBytes > MostHeadBytes) return CURL_WRITEFUNC_ERROR;

  const std::string_view line = Trim({bytes, count});
  if (line.empty()) {
    long status = 0;
    curl_easy_getinfo(self._easy, CURLINFO_RESPONSE_CODE, &status);
    // A blank line ends a head. An interim answer such as 100 has its own, so this can run more
    // than once, and the exchange leaves an empty list for the next head.
    self._receiver.ReceiveHead(static_cast<int>(status), std::exchange(self._answerHeaders, {}));
  } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
    self._answerHeaders.push_back(
        {std::string(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1)))});
  }
  return count;
}

size_t CurlTransfer::OnBody(char* bytes, size_t, size_t count, void* transfer) {
  const bool isKept = static_cast<CurlTransfer*>(transfer)->_receiver.ReceiveBody({bytes, count});
  // A receiver that returns false ends the transfer, and Pump then reports a write error as its
  // fault.
  return isKept ? count : CURL_WRITEFUNC_ERROR;
}

}  // namespace Kerbside
