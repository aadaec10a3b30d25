#pragma once

#include "services/consent/consent_form.h"
#include "services/consent/consent_service.h"
#include "services/local_service.h"

namespace Kerbside {

// Asks the player and remembers the answer. The deployment's ConsentRegion says which rules apply:
// "none", "gdpr" or "us". Its consent strings are its own, and mean nothing to anyone else.
class LocalConsentService final : public LocalService, public ConsentService {
 public:
  Conduct Loads = Conduct::Sound;
  Conduct Fetches = Conduct::Sound;

  void Start(const std::string& publisherCode, const ConsentStyle& style,
             bool showsAdvertisingId) override;
  void ShowConsentForm() override;
  void ShowUsRegulations() override;
  void FetchGdprData(Handler<Json> answer) override;

  // For the local ad service: a network reads this from the platform, and not from the game.
  bool HasOptedOutOfTargeting() const;

 private:
  using AnswerHandler = void (LocalConsentService::*)(const ConsentChoices&);

  void Load(const std::string& publisherCode, bool mayDoItsJob);
  void AskForGdprConsent();
  void AskForUsOptOuts();
  void OpenForm(const ConsentQuestions& questions, const std::optional<ConsentChoices>& choices,
                const char* regulation, AnswerHandler onAnswered);
  void OnGdprAnswered(const ConsentChoices& purposes);
  void OnUsAnswered(const ConsentChoices& optOuts);
  void ReportVendorSignals() const;
  void ReportUsSignals() const;
  void ReportUi(ConsentDisplayStatus status, const char* regulation, const char* message) const;

  ConsentPalette _palette;
  ConsentApplicability _rules;
  ConsentStore _store;
  Ref<ConsentForm> _form;
};

}  // namespace Kerbside
