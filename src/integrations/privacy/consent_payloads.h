#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/io/json.h"

// Reads the consent service's loosely typed payloads. Nothing here throws, and whatever is missing
// or of another kind counts as a no.
namespace Kerbside {

// Whatever its letter case. Null when there is none, or `target` is no object.
Json GetMemberValue(const Json& target, std::string_view name);
// Empty for anything but a string.
std::string TextOf(const Json& value);
// Any value as a text, and null as an empty one.
std::string TextFormOf(const Json& value);

// Each key is there, and is the Boolean true.
bool AreRequiredConsentValuesGranted(const Json& values,
                                     std::initializer_list<std::string_view> keys);
bool HasPurposeOneConsent(const Json& payload);
// Purposes 1, 3 and 4, which personalised ads need.
bool HasCompleteStructuredConsent(const Json& payload);

// Whether the details of a UI status tell of a form that the player can really see.
bool DisplayInfoIdentifiesConsentSurface(const Json& details);
bool DescribesUnavailableConsentSurface(std::string_view message);
bool DescribesSavedDecisionWithoutScreen(std::string_view message);

}  // namespace Kerbside
