/*
 * Lists, as compile-time constants, the outcomes with which the show pipeline stops a show before
 * the network gets it. The pipeline passes them by address, with null meaning that the show may go
 * on, and its Refuse method turns any of them into an event, a loader change and a diagnostic
 * stage.
 */
#pragma once

#include "mediation/events/diagnostics.h"

namespace Kerbside {

// One way in which a show ends before it reaches the network.
struct ShowRefusal {
  // Of the AdFailedToShow event, with {0} the type and {1} the placement; null for no event.
  const char* EventFormat;
  AdShowDiagnosticStage Stage;
  const char* StageMessage;
  // Leaves the loader alone unless a refusal sets it.
  bool HidesLoader = false;
};

namespace ShowRefusals {

using enum AdShowDiagnosticStage;

// Lends its event text to ChangedDuringDelay, so an edit here changes both events. The stage
// messages still tell a loss before selection from one during the delay.
inline constexpr ShowRefusal Superseded{
    "{0} show cancelled because serving policy or show intent changed.", Cancelled,
    "Show intent was cancelled before selection.", true};
inline constexpr ShowRefusal InterstitialIsOpen{"An interstitial is already being displayed.",
                                                Failed,
                                                "An interstitial is already being displayed."};
inline constexpr ShowRefusal NoInterstitialSlot{
    "Both primary and secondary interstitials failed to load or are unavailable.", Failed,
    "Both interstitial slots are unavailable."};
inline constexpr ShowRefusal BlockedByPolicy{"{0} failed to show for placement {1}.", Cancelled,
                                             "Serving policy blocked the show."};
// With no event format, this refusal shows up in the diagnostics but not among the ad events.
inline constexpr ShowRefusal BackgroundAdsPaused{nullptr, Cancelled, "Background ads are paused."};
inline constexpr ShowRefusal Unavailable{
    "{0} failed to show for placement {1} due to unavailability/expiry.", Failed,
    "Ad was unavailable or expired.", true};
inline constexpr ShowRefusal ChangedDuringDelay{
    Superseded.EventFormat, Cancelled, "Serving policy or show intent changed during delay.", true};
// An ad that was ready at selection and gone after the 0.5 second interstitial delay ends here,
// not in Unavailable.
inline constexpr ShowRefusal ExpiredDuringDelay{
    "{0} became unavailable during delay for placement {1}.", Failed,
    "Ad became unavailable during delay.", true};
inline constexpr ShowRefusal NoNetwork{
    "No available {0} to show for placement {1} for any network.", Failed,
    "No network is available for this show."};
// The reservation raises the event itself.
inline constexpr ShowRefusal NotReserved{nullptr, Failed, "Another show is already in progress."};

}  // namespace ShowRefusals
}  // namespace Kerbside
