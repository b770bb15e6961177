// The title screen's offer of a game to resume, as R and G find it: asked once, gone once
// declined or refused, whatever asked (R, or --resume at the start).
#include "shell/resume_offer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shell {
namespace {

using offerState = resumeOffer::state;

// An offer whose game plays back or not as the test says, noting what it was asked to do.
class notedOffer : public resumeOffer {
 public:
  notedOffer(bool offering, bool playsBack) : resumeOffer(offering), playsBack_(playsBack) {}
  std::vector<std::string> asked;

 private:
  bool playBack() override {
    asked.push_back("play back");
    return playsBack_;
  }
  void keepAsItStood() override { asked.push_back("keep as it stood"); }
  void newGameStarted() override { asked.push_back("new game"); }

  bool playsBack_;
};

TEST(ResumeOffer, EachKeyLeavesTheOfferInItsStateAndAsksOnlyWhatThatStateNeeds) {
  const struct {
    const char* name;
    bool offering;
    bool playsBack;
    std::vector<char> keys;  // R or G, in turn
    offerState after;
    std::vector<std::string> asked;
  } cases[] = {
      {"nothing offered, G", false, true, {'G'}, offerState::none, {"new game"}},
      {"nothing offered, R", false, true, {'R'}, offerState::none, {}},
      {"R, and it plays back", true, true, {'R'}, offerState::resumed, {"play back"}},
      {"R, and it does not",
       true,
       false,
       {'R'},
       offerState::refused,
       {"play back", "keep as it stood"}},
      {"refused, then R again",
       true,
       false,
       {'R', 'R'},
       offerState::refused,
       {"play back", "keep as it stood"}},
      {"refused, then G",
       true,
       false,
       {'R', 'G'},
       offerState::refused,
       {"play back", "keep as it stood", "new game"}},
      {"G over it", true, true, {'G'}, offerState::declined, {"keep as it stood", "new game"}},
      {"G over it, then R",
       true,
       true,
       {'G', 'R'},
       offerState::declined,
       {"keep as it stood", "new game"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    notedOffer offer(c.offering, c.playsBack);
    EXPECT_EQ(offer.shown(), c.offering);
    for (const char key : c.keys) {
      if (key == 'R') {
        offer.resume();
      } else {
        offer.startNewGame();
      }
    }
    EXPECT_EQ(offer.current(), c.after);
    EXPECT_EQ(offer.asked, c.asked);
    EXPECT_FALSE(offer.shown());
  }
}

TEST(ResumeOffer, TheTitleAsksTheOfferInstalledLastOrNothing) {
  EXPECT_FALSE(theOffer().shown());
  installOffer(std::make_unique<notedOffer>(true, false));
  EXPECT_TRUE(theOffer().shown());
  EXPECT_FALSE(theOffer().resume());
  EXPECT_FALSE(theOffer().shown());
  installOffer(nullptr);
  EXPECT_EQ(theOffer().current(), offerState::none);
}

}  // namespace
}  // namespace shell
