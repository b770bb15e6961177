#include "platform/font_lookup.h"

#include <gtest/gtest.h>

namespace shell::testing {
namespace {

TEST(FontLookup, FamiliesMatchIgnoringCaseAndBlanks) {
  EXPECT_TRUE(platform::sameFamily("Comic Sans MS", "comicsansms"));
  EXPECT_TRUE(platform::sameFamily("DejaVu Sans", "DEJAVUSANS"));
  EXPECT_FALSE(platform::sameFamily("DejaVu Sans Mono", "dejavusans"));
  EXPECT_FALSE(platform::sameFamily("Comic Neue", "comicsansms"));
}

// DejaVu comes with fontconfig's own Debian package, so these families are always installed.
TEST(FontLookup, AnInstalledFamilyGivesItsRegularFace) {
  EXPECT_EQ(platform::findFont("dejavusans").path.filename(), "DejaVuSans.ttf");
  EXPECT_EQ(platform::findFont("DEJAVU SANS MONO").path.filename(), "DejaVuSansMono.ttf");
}

TEST(FontLookup, AMissingFamilyFallsBackToTheDefaultSansSerif) {
  const platform::fontFile fallback = platform::findFont("nosuchfamilyanywhere");
  EXPECT_FALSE(fallback.path.empty());
  EXPECT_EQ(fallback.path, platform::findFont("sans-serif").path);
}

}  // namespace
}  // namespace shell::testing
