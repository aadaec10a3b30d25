/*
 * Picks the privacy rules from the ConsentRegion setting, gets the player's answer from the store
 * or from a form, and passes it on as events. Start keeps the palette and leads to Load, which
 * sets the rules and the store that the later steps read. With a saved answer, Load raises its
 * signals at once; without one it opens the form, whose answer goes to a handler that stores it,
 * saves it and then raises the signals. Until Load has succeeded no rules apply, so a request for
 * a form is only answered with a Disabled status.
 */
#include "services/consent/local_consent_service.h"

#include "engine/core/format.h"
#include "engine/io/config.h"

namespace Kerbside {
namespace {

using Item = ConsentQuestions::Item;
using enum ConsentDisplayStatus;

// Runs in step with Purposes: the switch at index 4 is reported as purpose "7", not "5". A change
// to one array needs the same change to the other.
constexpr const char* PurposeNumbers[] = {"1", "2", "3", "4", "7"};  // as IAB TCF counts them
constexpr Item Purposes[] = {
    {"Purpose1", "Store and read information on this device"},
    {"Purpose2", "Choose ads from limited data"},
    {"Purpose3", "Build a profile for personalised ads"},
    {"Purpose4", "Choose personalised ads from that profile"},
    {"Purpose7", "Measure how well ads work"},
};
constexpr ConsentQuestions GdprQuestions{
    "Your privacy",
    "Ads keep this game free. With your consent, our advertising partners use data from this "
    "device for the purposes below. Without it, the ads are not personalised.",
    Purposes, Item{"RejectAll", "Reject all"}, Item{"AcceptAll", "Accept all"}};

// These are indices into the choices, so they must keep the order of OptOuts.
enum OptOut { Sale, Sharing, TargetedAdvertising };
constexpr Item OptOuts[] = {
    {"SaleOptOut", "Do not sell my personal information"},
    {"SharingOptOut", "Do not share my personal information"},
    {"TargetingOptOut", "Do not use it for targeted advertising"},
};
// A switch that is on is a refusal here, while on the GDPR form it is a consent.
constexpr ConsentQuestions UsQuestions{
    "Your privacy choices",
    "Ads keep this game free. The law of your state lets you limit what is done with your personal "
    "information. If you opt out, you still see ads.",
    OptOuts, std::nullopt, Item{"OptOutOfAll", "Opt out of all"}};

// The same answer always gives the same string, so that repeating it changes nothing.
std::string ConsentString(std::string_view kind, const ConsentChoices& choices) {
  std::string text = Format("local-{0}-", kind);
  // Choices of yes, no, yes, yes, no under "tcf" give "local-tcf-10110".
  for (const bool choice : choices) text += choice ? '1' : '0';
  return text;
}

// Takes at most as many choices as there are PurposeNumbers, since the index is not checked.
// ConsentStore::Load drops a stored answer of another length.
Json IabPayload(const ConsentChoices& purposes) {
  std::vector<Json::Member> consents;
  for (size_t i = 0; i < purposes.size(); ++i)
    consents.emplace_back(PurposeNumbers[i], purposes[i]);
  return Json::Object({{"tcString", ConsentString("tcf", purposes)},
                       {"purpose", Json::Object({{"consents", Json::Object(consents)}})}});
}

UsRegulationsConsent UsPayload(const ConsentChoices& optOuts) {
  const auto code = [&](OptOut which) {
    // An answered question is 1 or 2, never the 0 of NotApplicable.
    return optOuts[which] ? UsRegulationsConsent::OptedOut : UsRegulationsConsent::NotOptedOut;
  };
  return {ConsentString("gpp", optOuts), code(Sale), code(Sharing), code(TargetedAdvertising)};
}

}  // namespace

// There is no advertising identifier here to show, and the game's own look is dark.
void LocalConsentService::Start(const std::string& publisherCode, const ConsentStyle& style, bool) {
  // Automatic takes the dark palette too. It is set before the load, since that may open a form at
  // once.
  _palette = style.Mode == ConsentStyle::ThemeMode::Light ? style.Light : style.Dark;
  // The publisher code is captured by copy, because the caller's string may be gone when the
  // callback runs.
  AnswerLater(Loads, 0, [=, this](bool mayDoItsJob) { Load(publisherCode, mayDoItsJob); });
}

void LocalConsentService::Load(const std::string& publisherCode, bool mayDoItsJob) {
  const std::string& region = Config::Get("ConsentRegion");
  if (!mayDoItsJob || IsBlank(publisherCode)) return OnError.Raise("The publisher is not known.");
  // A misspelt region is an error and not "none", so a wrong setting cannot quietly switch the
  // rules off. OnLoaded is not raised then.
  if (region != "none" && region != "gdpr" && region != "us") {
    return OnError.Raise(Format("ConsentRegion is '{0}', and must be none, gdpr or us.", region));
  }

  _rules = {.GdprApplies = region == "gdpr", .UsRegulationApplies = region == "us"};
  // Both answers are loaded whichever region applies, since Save writes the whole store: answering
  // one form must not erase the answer to the other.
  if (region != "none") _store = ConsentStore::Load(std::size(Purposes), std::size(OptOuts));
  // Listeners learn the rules before any signal or form that follows from them.
  OnLoaded.Raise(_rules);

  if (_rules.GdprApplies) {
    // Without an answer no consent signal goes out; the form's handler raises them later.
    if (!_store.GdprPurposes) return AskForGdprConsent();
    ReportVendorSignals();
    ReportUi(Disabled, "GDPR", "The choice is saved, no need to re-trigger the form.");
  } else if (_rules.UsRegulationApplies) {
    if (!_store.UsOptOuts) return AskForUsOptOuts();
    ReportUsSignals();
  } else {
    ReportUi(Disabled, "NA", "No regulation applies.");
  }
}

// False before the load, outside the US rules and while the question is unanswered. The tests come
// in this order so that the choices are read only when there are some.
bool LocalConsentService::HasOptedOutOfTargeting() const {
  return _rules.UsRegulationApplies && _store.UsOptOuts && (*_store.UsOptOuts)[TargetedAdvertising];
}

void LocalConsentService::ShowConsentForm() {
  // A saved answer does not stop the form here, unlike in Load, so the player can change it. The
  // rules are checked when the callback runs, not when the form is requested.
  AnswerLater(Conduct::Sound, 0, [this](bool) { AskForGdprConsent(); });
}

void LocalConsentService::ShowUsRegulations() {
  AnswerLater(Conduct::Sound, 0, [this](bool) { AskForUsOptOuts(); });
}

void LocalConsentService::FetchGdprData(Handler<Json> answer) {
  AnswerLater(Fetches, 0, [this, answer](bool mayDoItsJob) {
    // A failed fetch and a missing answer both give null, so the caller cannot tell them apart.
    answer(mayDoItsJob && _store.GdprPurposes ? IabPayload(*_store.GdprPurposes) : Json());
  });
}

void LocalConsentService::AskForGdprConsent() {
  if (!_rules.GdprApplies) return ReportUi(Disabled, "NA", "GDPR is not applicable.");
  OpenForm(GdprQuestions, _store.GdprPurposes, "GDPR", &LocalConsentService::OnGdprAnswered);
}

void LocalConsentService::AskForUsOptOuts() {
  if (!_rules.UsRegulationApplies) return ReportUi(Disabled, "NA", "US rules are not applicable.");
  OpenForm(UsQuestions, _store.UsOptOuts, "MSPA", &LocalConsentService::OnUsAnswered);
}

void LocalConsentService::OpenForm(const ConsentQuestions& questions,
                                   const std::optional<ConsentChoices>& choices,
                                   const char* regulation, AnswerHandler onAnswered) {
  // One form at a time, whichever regulation it is for: while one is open, a second request only
  // repeats the Visible status.
  if (!_form || !_form->IsOpen()) {
    // The form starts from the saved choices, or with every switch off: no consent under GDPR, no
    // opt-out under the US rules. The store changes only when the answer comes back.
    _form =
        Object()
            .AddChild("ConsentForm")
            .Add<ConsentForm>(questions, _palette,
                              choices.value_or(ConsentChoices(questions.Switches.size(), false)));
    // Added only for a new form, so that a repeated request does not make one answer run its
    // handler twice.
    _form->OnAnswered.Add(this, onAnswered);
  }
  ReportUi(Visible, regulation, "The form is on screen.");
}

void LocalConsentService::OnGdprAnswered(const ConsentChoices& purposes) {
  // The store is updated before any event, so a listener that fetches the data in response gets
  // the new answer.
  _store.GdprPurposes = purposes;
  _store.Save();
  ReportVendorSignals();
  OnIabVendorConsent.Raise(IabPayload(purposes));
  ReportUi(Dismissed, "GDPR", "The form was answered.");
}

// Every signal changes while the form is still up, so that a listener acts on them together when it
// goes. The last word repeats the outcome, for one that waits for a signal after the form.
void LocalConsentService::OnUsAnswered(const ConsentChoices& optOuts) {
  _store.UsOptOuts = optOuts;
  _store.Save();
  ReportUsSignals();
  ReportUi(Dismissed, "MSPA", "The form was answered.");
  OnUsRegulationsConsent.Raise(UsPayload(optOuts));
}

// It has no vendors outside the IAB's list, so these never change.
void LocalConsentService::ReportVendorSignals() const {
  OnNonIabVendorConsent.Raise(NonIabVendorConsent{.GdprApplies = true});
  OnAdditionalConsent.Raise(AdditionalConsent{"local-ac-none"});
}

void LocalConsentService::ReportUsSignals() const {
  // There must be an answer by now: Load returns early without one, and OnUsAnswered stores it
  // first. Of the three choices only the sale shows in the legacy string, so opting out of sharing
  // alone still gives "1YNN".
  const ConsentChoices& optOuts = *_store.UsOptOuts;
  // Version, notice given, opted out of the sale, no service-provider agreement.
  OnLegacyCcpaConsent.Raise(optOuts[Sale] ? "1YYN" : "1YNN");
  OnUsRegulationsConsent.Raise(UsPayload(optOuts));
}

void LocalConsentService::ReportUi(ConsentDisplayStatus status, const char* regulation,
                                   const char* message) const {
  OnUiStatusChanged.Raise(ConsentUiStatus{status, Json::Object({{"displayMessage", message},
                                                                {"regulationShown", regulation},
                                                                {"gbcShown", false}})});
}

}  // namespace Kerbside
