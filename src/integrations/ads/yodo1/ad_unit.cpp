/*
 * Posts revenue events to the facade on the main thread, with copies of what they need, so the
 * task does not touch the unit.
 */
#include "integrations/ads/yodo1/ad_unit.h"

#include "mediation/main_thread_dispatcher.h"
#include "mediation/zelvora.h"

namespace Kerbside::QuorvikGames::Zelvora {

void AdUnit::ReportRevenue(const AdRevenue& revenue, std::function<std::string()> adUnit) const {
  ZV_MainThreadDispatcher::Post([revenue, type = _type, adUnit = std::move(adUnit)] {
    // Looked up when the task runs; without a facade by then, the report is dropped.
    if (const Ref<Zelvora> facade = Zelvora::Instance()) {
      facade->Yodo1ImpressionDataEvent(revenue, EnumName(type), adUnit ? adUnit() : "");
    }
  });
}

}  // namespace Kerbside::QuorvikGames::Zelvora
