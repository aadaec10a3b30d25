/*
 * Reduces consent payloads to plain yes-or-no answers. Members are looked up leniently, with a
 * null value standing for whatever is missing, and then judged strictly by kind. The purpose
 * checks build on one another, while the check for a visible form lets the message text overrule
 * the other details.
 */
#include "integrations/privacy/consent_payloads.h"

#include <algorithm>

#include "engine/core/format.h"

namespace Kerbside {
namespace {

using Texts = std::initializer_list<std::string_view>;

// The text "true" or the number 1 does not count as consent.
bool IsTrue(const Json& value) { return value.Kind() == JsonKind::Boolean && value.AsBoolean(); }

bool MentionsAny(std::string_view message, Texts phrases) {
  // Only the message is lowered, so the phrases must be written in lower case.
  const std::string lowered = ToLower(message);
  return std::ranges::any_of(phrases,
                             [&](std::string_view phrase) { return Contains(lowered, phrase); });
}

Json ConsentsOf(const Json& payload) {
  // A missing "purpose" gives null, and looking into null gives null again, so the chain needs no
  // check between.
  return GetMemberValue(GetMemberValue(payload, "purpose"), "consents");
}

bool NamesARegulation(std::string_view text) {
  if (IsBlank(text)) return false;
  std::string name = ToLower(Trim(text));
  // "Not_Applicable" and "not applicable" both become "notapplicable" and so name no regulation,
  // while "GDPR" does.
  std::erase_if(name, [](char c) { return c == '_' || c == '-' || c == ' '; });
  return std::ranges::count(Texts{"none", "unknown", "notapplicable", "na"}, name) == 0;
}

}  // namespace

Json GetMemberValue(const Json& target, std::string_view name) {
  if (target.Kind() != JsonKind::Object) return {};
  return target.Find(name, LetterCase::Ignored).value_or(Json());
}

std::string TextOf(const Json& value) {
  return value.Kind() == JsonKind::String ? value.AsText() : "";
}

std::string TextFormOf(const Json& value) {
  switch (value.Kind()) {
    case JsonKind::Null: return "";
    case JsonKind::String: return value.AsText();
    case JsonKind::Boolean: return Format("{0}", value.AsBoolean());
    default: return value.ToText();
  }
}

bool AreRequiredConsentValuesGranted(const Json& values, Texts keys) {
  return values.Kind() == JsonKind::Object && std::ranges::all_of(keys, [&](std::string_view key) {
           return IsTrue(values.Find(key).value_or(Json()));
         });
}

bool HasPurposeOneConsent(const Json& payload) {
  // The purpose flag alone is not enough: a blank or missing tcString makes this false.
  return !IsBlank(TextOf(GetMemberValue(payload, "tcString"))) &&
         AreRequiredConsentValuesGranted(ConsentsOf(payload), {"1"});
}

bool HasCompleteStructuredConsent(const Json& payload) {
  return HasPurposeOneConsent(payload) &&
         AreRequiredConsentValuesGranted(ConsentsOf(payload), {"1", "3", "4"});
}

bool DisplayInfoIdentifiesConsentSurface(const Json& details) {
  // Comes first, so that a message such as "Dialog disabled" wins even when gbcShown is true.
  if (DescribesUnavailableConsentSurface(TextFormOf(GetMemberValue(details, "displayMessage")))) {
    return false;
  }
  return IsTrue(GetMemberValue(details, "gbcShown")) ||
         NamesARegulation(TextFormOf(GetMemberValue(details, "regulationShown")));
}

bool DescribesUnavailableConsentSurface(std::string_view message) {
  return DescribesSavedDecisionWithoutScreen(message) ||
         MentionsAny(message,
                     {"not applicable", "not available", "no regulation", "no dialog", "disabled"});
}

bool DescribesSavedDecisionWithoutScreen(std::string_view message) {
  return MentionsAny(message, {"no need to re-trigger", "no need to retrigger"});
}

}  // namespace Kerbside
