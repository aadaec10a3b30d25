/*
 * Keeps the list of open exchanges and drives them. Open adds an exchange to the list, and Poll
 * pumps the pool, lets the exchanges advance and then drops those that have a result. The
 * exchanges take the online override, the server map and the pool from here as they advance.
 */
#include "engine/io/web.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/io/curl_transfer.h"
#include "engine/io/web_exchange.h"

namespace Kerbside {
namespace {

constexpr double DeviceCheckSeconds = 1;

bool DeviceHasNetwork() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return true;  // when in doubt, let the request find out
  bool hasNetwork = false;
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    hasNetwork |= (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
                  !(entry->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return hasNetwork;
}

}  // namespace

bool Web::IsReachable() {
  Web& web = Current();
  // The override outranks the servers, and they outrank the device, whose interfaces are listed at
  // most once a second of real time.
  if (web._isOnline) return *web._isOnline;
  if (!web._servers.empty()) return true;
  if (Clock::HasReached(web._nextDeviceCheck, TimeBase::Real)) {
    web._hasDeviceNetwork = DeviceHasNetwork();
    web._nextDeviceCheck = Clock::After(DeviceCheckSeconds, TimeBase::Real);
  }
  return web._hasDeviceNetwork;
}

void Web::Serve(std::string_view host, LocalServer server) {
  Current()._servers[ToLower(host)] = std::move(server);
}

Web::Web(std::string caFile, std::optional<bool> isOnline)
    : _caFile(std::move(caFile)), _isOnline(isOnline) {}

// A request may outlive the engine; its transfer must not outlive the pool.
Web::~Web() {
  for (const auto& exchange : _open) exchange->Abort();
}

std::shared_ptr<WebExchange> Web::Open(WebQuery query) {
  return Current()._open.emplace_back(std::make_shared<WebExchange>(std::move(query)));
}

CurlPool& Web::Pool() {
  if (!_pool) _pool = std::make_unique<CurlPool>(_caFile);
  return *_pool;
}

bool Web::HasOpenTransfers() const {
  return std::ranges::any_of(_open, &WebExchange::IsTransferring);
}

void Web::Poll() {
  if (_open.empty()) return;
  if (_pool) _pool->Pump();
  // Open may reallocate the vector during this loop, which would invalidate iterators; an index
  // stays good, and the size is read anew each time round. A newcomer returns at once, as this is
  // still its starting frame.
  for (size_t i = 0; i < _open.size(); ++i) _open[i]->Advance(*this);  // a server may open more
  std::erase_if(_open,
                [](const auto& exchange) { return exchange->Result() != WebResult::InProgress; });
}

}  // namespace Kerbside
