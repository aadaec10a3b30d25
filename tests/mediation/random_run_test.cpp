/*
 * Plays a seeded random game against the kit and a fake network and checks what must hold whatever
 * the order of calls. Act makes one random call or answer, while Step runs a frame, reads the
 * calls the network got and notes a fullscreen show in _open until AnswerShow ends it. A second
 * fullscreen show while _open is set fails the test.
 */
#include "engine/core/random.h"
#include "support/mediation_fixture.h"

namespace Kerbside {
namespace {

using enum AdEventType;

// A game that asks for anything at any time, over a network that answers late, twice or never.
class RandomRunTest : public MediationTest, public testing::WithParamInterface<int> {
 protected:
  AdType AnyType() { return static_cast<AdType>(_dice.Index(9)); }
  bool Chance(float share) { return _dice.Between(0, 1) < share; }

  void Act() {
    const auto placement = static_cast<PlacementNames>(_dice.Index(16));
    const std::function<void()> actions[] = {
        [&] { Kit().ShowAd(AnyType(), placement); },
        [&] { Kit().ShowAd(static_cast<AdType>(1 + _dice.Index(4)), placement); },
        [&] { Kit().RequestAd(AnyType(), placement); },
        [&] { Kit().HideAd(AnyType()); },
        [&] { Game->SetInBackground(Chance(0.2f)); },
        [&] { Game->SetOnline(Chance(0.9f)); },
        [&] { Consent->SetFormUp(Chance(0.1f)); },
        [&] { Chance(0.2f) ? Consent->ChangeSignal() : Consent->ConsentChanged.Raise(); },
        [&] { Chance(0.8f) ? Kit().StartAdBreak() : Kit().StopAdBreak(); },
        [&] { Chance(0.1f) ? ChangeScene() : Strike(Key::W); },
        [&] { AnswerLoads(); },
        [&] { AnswerLoads(); },
        [&] { AnswerShow(); },
        [&] { AnswerShow(); },
    };
    actions[_dice.Index(std::size(actions))]();
  }

  // A type that is not loading gets its old callback again, which makes the late and repeated
  // answers; a load under way is answered seven times in ten.
  void AnswerLoads() {
    for (const auto& [type, callback] : Network->OnLoaded) {
      if (Network->GetAdState(type) != AdState::Loading) {
        callback(Chance(0.5f), "late or twice");
      } else if (Chance(0.7f)) {
        Network->FinishLoad(type, Chance(0.8f));
      }
    }
  }

  // While the ad is not Showing, four calls in five report AdShown and leave _open set, and the
  // fifth ends it as failed. Once it is Showing, the next call closes it, and one end in five is
  // followed by a stray AdClosed.
  void AnswerShow() {
    if (!_open) return;
    const AdType type = *_open;
    if (Network->GetAdState(type) != AdState::Showing && Chance(0.8f)) {
      return Network->Report(type, AdShown);
    }
    _open.reset();
    Network->Report(type,
                    Network->GetAdState(type) == AdState::Showing ? AdClosed : AdFailedToShow);
    if (Chance(0.2f)) Network->Report(type, AdClosed);
  }

  void Step() {
    RunFrame();
    for (const std::string& call : Network->TakeCalls()) {
      if (!call.starts_with("Show ")) continue;
      // In "Show Interstitial Default" the last space is at 17, so 17 - 5 = 12 characters from 5
      // on give the type.
      const AdType type = *EnumFromName<AdType>(call.substr(5, call.rfind(' ') - 5));
      if (!IsFullscreenAdType(type)) continue;
      ASSERT_FALSE(_open) << call;
      _open = type;
      ++FullscreenShows;
    }
  }

  void EndTheOpenAd() {
    while (_open) AnswerShow();
  }

  int FullscreenShows = 0;

 private:
  RandomStream _dice{static_cast<uint64_t>(GetParam())};
  std::optional<AdType> _open;
};

TEST_P(RandomRunTest, OneFullscreenAdAtATimeEveryRequestEndsOnceAndNoHoldIsLeft) {
  std::set<std::string> started;
  Afresh(Automatic);
  ZelvoraEvents::OnAdAdapterLoadCall.Add(
      [&](const std::string& id, Networks, AdType, int) { started.insert(id); });
  Network->Recovers = GetParam() % 2 == 0;
  StartAds();
  for (int frame = 0; frame < 20 * 60 * 60; ++frame) {
    if (Chance(0.1f)) Act();
    ASSERT_NO_FATAL_FAILURE(Step());
  }

  // No more random calls come, so 400 seconds must be enough for pending requests and holds to run
  // out.
  ChangeScene();
  for (int frame = 0; frame < 400 * 60; ++frame) {
    ASSERT_NO_FATAL_FAILURE(Step());
    EndTheOpenAd();
  }
  EXPECT_TRUE(IsGameRunning());
  EXPECT_GT(FullscreenShows, 50);
  std::set<std::string> ended;
  for (const AdRequestDiagnostic& request : EndedRequests) {
    EXPECT_TRUE(ended.insert(request.OperationId).second);
  }
  // A request can end without a load, so ended may hold more, but each one that reached the
  // adapter must be in it. Both sets are sorted, as includes needs.
  EXPECT_TRUE(std::ranges::includes(ended, started));
  EXPECT_THAT(TakeKitLog(), Not(Contains(testing::StartsWith("E: "))));
}

// One odd and one even seed, so Recovers is tried both ways.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomRunTest, testing::Values(1, 2));

}  // namespace
}  // namespace Kerbside
