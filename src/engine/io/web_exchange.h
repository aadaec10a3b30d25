#pragma once

#include <cstdint>
#include <fstream>
#include <memory>

#include "engine/io/curl_transfer.h"
#include "engine/io/web_message.h"

namespace Kerbside {

class Web;

// The course of one WebRequest: its hops from redirect to redirect, its deadline and its body. The
// same rules hold whether a hop goes over the network or to an in-process server.
class WebExchange final : AnswerReceiver {
 public:
  explicit WebExchange(WebQuery query);

  // Once a frame.
  void Advance(Web& web);
  void Abort();

  bool IsTransferring() const { return _transfer != nullptr; }
  WebResult Result() const { return _result; }
  const std::string& ErrorText() const { return _errorText; }
  const WebAnswer& Answer() const { return _answer; }
  uint64_t ReceivedBytes() const { return _receivedBytes; }

 private:
  void ReceiveHead(int status, std::vector<WebField> headers) override;
  bool ReceiveBody(std::string_view bytes) override;

  void BeginHop(Web& web);
  void EndHop();
  bool IsRedirect() const;
  void FollowRedirect();
  void Finish(WebResult result, std::string errorText);

  WebQuery _query;  // of the present hop
  uint64_t _startFrame;
  double _deadline;
  int _redirects = 0;
  std::unique_ptr<CurlTransfer> _transfer;
  std::ofstream _file;
  WebAnswer _answer{.Status = 0};
  uint64_t _receivedBytes = 0;
  std::string _bodyFault;
  WebResult _result = WebResult::InProgress;
  std::string _errorText;
};

}  // namespace Kerbside
