#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/web_message.h"

struct curl_slist;

namespace Kerbside {

class AnswerReceiver {
 public:
  // Comes before the body, and again after an interim answer.
  virtual void ReceiveHead(int status, std::vector<WebField> headers) = 0;
  // False breaks the transfer off.
  virtual bool ReceiveBody(std::string_view bytes) = 0;

 protected:
  ~AnswerReceiver() = default;
};

// The connections that transfers share. Must outlive them.
class CurlPool {
 public:
  explicit CurlPool(std::string caFile);
  ~CurlPool();
  CurlPool(const CurlPool&) = delete;
  CurlPool& operator=(const CurlPool&) = delete;

  // Moves every transfer on as far as it goes without waiting.
  void Pump();

 private:
  friend class CurlTransfer;

  std::string _caFile;
  void* _multi = nullptr;
};

// One request and its answer over the network. Follows no redirect and has no deadline.
class CurlTransfer {
 public:
  // `receiver` is called from CurlPool::Pump, and must not delete the transfer there.
  CurlTransfer(CurlPool& pool, const WebQuery& query, AnswerReceiver& receiver);
  ~CurlTransfer();
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  bool IsDone() const { return _fault.has_value(); }
  // Once done: why no complete answer came, or empty.
  const std::string& Fault() const { return *_fault; }

 private:
  friend class CurlPool;

  static size_t OnHeaderLine(char* bytes, size_t, size_t count, void* transfer);
  static size_t OnBody(char* bytes, size_t, size_t count, void* transfer);

  CurlPool& _pool;
  AnswerReceiver& _receiver;
  void* _easy;
  curl_slist* _requestHeaders = nullptr;
  std::vector<WebField> _answerHeaders;
  size_t _headBytes = 0;
  std::optional<std::string> _fault;
};

}  // namespace Kerbside
