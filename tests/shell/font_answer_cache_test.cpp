// The font lookup's answer kept from one start to the next: where it lies, taken while it
// holds, and a stale or junk one looked past and replaced.
#include "platform/font_answer_cache.h"

#include <string>
#include <vector>

#include "shell/text_drawing.h"
#include "tests/shell/private_fonts.h"
#include "tests/shell/scratch_folder.h"

namespace shell::testing {
namespace {

namespace fs = std::filesystem;

TEST(FontAnswerFile, TheCacheFolderVariableWhenAbsoluteElseTheOneUnderHome) {
  const struct {
    const char* cacheHome;
    const char* home;
    const char* expected;
  } cases[] = {
      {"/cache", "/home/a", "/cache/chess/font-lookup"},
      {nullptr, "/home/a", "/home/a/.cache/chess/font-lookup"},
      {"", "/home/a", "/home/a/.cache/chess/font-lookup"},
      {"relative/cache", "/home/a", "/home/a/.cache/chess/font-lookup"},
      {nullptr, nullptr, ""},
  };
  for (const auto& c : cases) {
    const variableForTest cacheHome("XDG_CACHE_HOME", c.cacheHome);
    const variableForTest home("HOME", c.home);
    EXPECT_EQ(platform::fontAnswerFile(), fs::path(c.expected))
        << (c.cacheHome ? c.cacheHome : "unset");
  }
}

// A start's lookup, and the answer kept at its end, as closing the fonts keeps it.
platform::fontFile lookUpAndKeep(const std::vector<std::string>& families) {
  const platform::lookedUpFont found = platform::lookUpFont(families);
  if (found.answer) platform::keepFontAnswer(*found.answer);
  return found.file;
}

class KeptFontAnswer : public scratchFolder {
 protected:
  void SetUp() override {
    scratchFolder::SetUp();
    cacheHome_.emplace("XDG_CACHE_HOME", folder_.c_str());
  }
  void TearDown() override {
    cacheHome_.reset();
    scratchFolder::TearDown();
  }

  std::optional<variableForTest> cacheHome_;
};

TEST_F(KeptFontAnswer, ALookupsAnswerIsTakenAtTheNextStartWhileItHolds) {
  privateFonts fonts({DEJAVU_SANS, COMIC_NEUE});
  fonts.age();
  EXPECT_EQ(platform::keptFontFile(TEXT_FONTS), std::nullopt);
  EXPECT_EQ(lookUpAndKeep(TEXT_FONTS).path, fonts.installed(COMIC_NEUE));
  const std::optional<platform::fontFile> kept = platform::keptFontFile(TEXT_FONTS);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->path, fonts.installed(COMIC_NEUE));
  EXPECT_EQ(platform::keptFontFile({"dejavusans"}), std::nullopt);
}

TEST_F(KeptFontAnswer, AFontInstalledSinceMakesTheAnswerStaleAndTheNextLookupFindsIt) {
  privateFonts fonts({DEJAVU_SANS});
  fonts.age();
  EXPECT_EQ(lookUpAndKeep(TEXT_FONTS).path, fonts.installed(DEJAVU_SANS));
  ASSERT_TRUE(platform::keptFontFile(TEXT_FONTS));
  fonts.install(COMIC_NEUE);
  EXPECT_EQ(platform::keptFontFile(TEXT_FONTS), std::nullopt);
  fonts.age();
  EXPECT_EQ(lookUpAndKeep(TEXT_FONTS).path, fonts.installed(COMIC_NEUE));
  const std::optional<platform::fontFile> kept = platform::keptFontFile(TEXT_FONTS);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->path, fonts.installed(COMIC_NEUE));
}

TEST_F(KeptFontAnswer, JunkInItsPlaceIsLookedPastAndReplaced) {
  privateFonts fonts({DEJAVU_SANS, COMIC_NEUE});
  fonts.age();
  const fs::path file = platform::fontAnswerFile();
  fs::create_directories(file.parent_path());
  write(file, "chess font lookup 1\nfound 0 " + fonts.installed(DEJAVU_SANS).string() + "\n");
  EXPECT_EQ(platform::keptFontFile(TEXT_FONTS), std::nullopt);
  lookUpAndKeep(TEXT_FONTS);
  const std::optional<platform::fontFile> kept = platform::keptFontFile(TEXT_FONTS);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->path, fonts.installed(COMIC_NEUE));
  EXPECT_EQ(namesIn(file.parent_path()), std::set<std::string>{"font-lookup"});
}

}  // namespace
}  // namespace shell::testing
