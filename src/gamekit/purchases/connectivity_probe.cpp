#include "engine/io/config.h"
#include "engine/io/web_request.h"
#include "gamekit/purchases/in_app_controller.h"
#include "shared/kit_log.h"

namespace Kerbside {

void TRN_InAppController::CheckNetworkConnection() { Run(ProbeConnection()); }

// Once for each call, never again by itself: whoever wants another answer asks again.
Routine TRN_InAppController::ProbeConnection() {
  const WebQuery query{.Address = Config::Get("ConnectivityProbeURL")};
  const WebRequest request(query);
  co_await request.Finished();
  if (request.Result() != WebResult::Success) {
    InternetAlertMessage();
    TRNLog::Error("Could not connect to server. Please check your internet connection. {0}",
                  request.ErrorText());
    co_return;
  }
  TRNLog::Error("Internet connection is available. Initializing the framework !");
}

}  // namespace Kerbside
