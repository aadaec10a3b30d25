#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/facility.h"
#include "engine/io/web_message.h"

namespace Kerbside {

class CurlPool;
class WebExchange;

// Answers requests in-process. `url` is the query's address, taken apart.
using LocalServer = std::function<WebAnswer(const Url& url, const WebQuery& query)>;

// The device's connection, and the requests under way on it.
class Web : public Facility<Web> {
 public:
  // True when the device has a network, or an in-process server stands in for one.
  static bool IsReachable();

  // From now on requests to `host` never leave the process.
  static void Serve(std::string_view host, LocalServer server);

  // `caFile`, unless empty, holds certificates to trust besides the system's.
  Web(std::string caFile, std::optional<bool> isOnline);
  ~Web();

  // Overrides what the device says. While offline every request fails, in-process ones too.
  void SetOnline(std::optional<bool> isOnline) { _isOnline = isOnline; }
  // Whether something outside the process is being waited for.
  bool HasOpenTransfers() const;
  void Poll();

 private:
  friend class WebExchange;
  friend class WebRequest;

  static std::shared_ptr<WebExchange> Open(WebQuery query);
  CurlPool& Pool();

  std::string _caFile;
  std::optional<bool> _isOnline;
  bool _hasDeviceNetwork = false;
  double _nextDeviceCheck = 0;
  std::map<std::string, LocalServer> _servers;
  std::unique_ptr<CurlPool> _pool;  // made by the first request that leaves the process
  std::vector<std::shared_ptr<WebExchange>> _open;
};

}  // namespace Kerbside
