// The kept answer of a font lookup: its text read back as written, junk read as none, and an
// answer that holds only while everything its lookup read is as it was.
#include "platform/font_answer.h"

#include <time.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/shell/scratch_folder.h"

namespace shell::testing {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> FAMILIES = {"comicsansms", "Comic Neue"};
// A lookup that ran now, after every file of the fixture was last changed.
timespec now() {
  timespec moment{};
  clock_gettime(CLOCK_REALTIME_COARSE, &moment);
  return moment;
}

class FontAnswer : public scratchFolder {
 protected:
  void SetUp() override {
    scratchFolder::SetUp();
    fs::create_directory(configuration());
    write(configuration() / "fonts.conf", "<fontconfig/>");
    write(font(), "a face");
    for (const fs::path& input : {configuration() / "fonts.conf", font(), configuration()}) {
      age(input);
    }
  }

  fs::path configuration() const { return folder_ / "fonts"; }
  fs::path font() const { return folder_ / "face.otf"; }
  fs::path userConfiguration() const { return folder_ / "user fontconfig"; }
  std::vector<fs::path> inputs() const {
    return {configuration(), configuration() / "fonts.conf", font(), userConfiguration()};
  }
  platform::fontAnswer kept() const {
    const auto answer = platform::answerToKeep(FAMILIES, {font(), 0}, inputs(), now());
    if (!answer) throw std::runtime_error("the fixture's answer was not kept");
    return *answer;
  }
};

TEST_F(FontAnswer, ItsTextReadsBackAsTheSameAnswer) {
  platform::fontAnswer answer = kept();
  answer.file.faceIndex = 2;
  const std::optional<std::string> text = platform::answerText(answer);
  ASSERT_TRUE(text);
  const std::optional<platform::fontAnswer> read = platform::readAnswer(*text);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->families, answer.families);
  EXPECT_EQ(read->file.path, answer.file.path);
  EXPECT_EQ(read->file.faceIndex, 2);
  EXPECT_EQ(read->settings, answer.settings);
  EXPECT_EQ(read->inputs, answer.inputs);
  EXPECT_TRUE(platform::stillHolds(*read, FAMILIES));
}

TEST_F(FontAnswer, AnAnswerWithNoFontAtAllReadsBackToo) {
  platform::fontAnswer answer = kept();
  answer.file = {};
  const std::optional<platform::fontAnswer> read =
      platform::readAnswer(*platform::answerText(answer));
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->file.path.empty());
}

TEST_F(FontAnswer, ANameWithALineBreakIsNotKept) {
  platform::fontAnswer answer = kept();
  answer.inputs.push_back(platform::stateOf(folder_ / "two\nlines"));
  EXPECT_EQ(platform::answerText(answer), std::nullopt);
}

TEST(FontAnswerText, JunkReadsAsNoAnswer) {
  const std::string header = "chess font lookup 1\n";
  const std::string found = "found 0 /fonts/face.otf\n";
  const std::string end = "end\n";
  const std::vector<std::string> junk = {
      "",
      "\x7f"
      "ELF\x02\x01\x01",
      header,
      header + found,                                      // cut short before its last line
      header + found + "end",                              // and before the last line break
      "chess font lookup 0\n" + found + end,               // another layout's
      header + end,                                        // nothing found
      header + found + found + end,                        // found twice
      header + "found x /fonts/face.otf\n" + end,          // no face index
      header + found + "seen 1 2 3 4 /etc/fonts\n" + end,  // a number short
      header + found + "seen 1 2 3 4 5x /etc/fonts\n" + end,
      header + found + "remembered /etc/fonts\n" + end,
      header + found + "family\n" + end,
  };
  for (const std::string& text : junk) {
    EXPECT_EQ(platform::readAnswer(text), std::nullopt) << text;
  }
}

TEST_F(FontAnswer, HoldsOnlyWhileEverythingTheLookupReadIsAsItWas) {
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"a configuration file edited", [this] { write(configuration() / "fonts.conf", "<x/>"); }},
      {"a file added beside the configuration",
       [this] {
         write(configuration() / "local.conf", "<fontconfig/>");
         age(configuration() / "local.conf");
       }},
      {"the user's configuration made", [this] { fs::create_directory(userConfiguration()); }},
      {"the font file removed", [this] { fs::remove(font()); }},
      {"the font file replaced by another of the same time",
       [this] {
         const auto time = fs::last_write_time(font());
         write(folder_ / "new.otf", "a face");
         fs::last_write_time(folder_ / "new.otf", time);
         fs::rename(folder_ / "new.otf", font());
       }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    TearDown();
    SetUp();
    const platform::fontAnswer answer = kept();
    ASSERT_TRUE(platform::stillHolds(answer, FAMILIES));
    change();
    EXPECT_FALSE(platform::stillHolds(answer, FAMILIES));
  }
}

TEST_F(FontAnswer, HoldsOnlyForTheSameFamiliesAndSettings) {
  const platform::fontAnswer answer = kept();
  EXPECT_FALSE(platform::stillHolds(answer, {"Comic Neue", "comicsansms"}));
  EXPECT_FALSE(platform::stillHolds(answer, {"comicsansms"}));
  for (const char* variable : {"LANG", "FONTCONFIG_FILE", "XDG_CONFIG_HOME", "HOME"}) {
    const variableForTest changed(variable, "/somewhere/else");
    EXPECT_FALSE(platform::stillHolds(answer, FAMILIES)) << variable;
  }
  EXPECT_TRUE(platform::stillHolds(answer, FAMILIES));
}

TEST_F(FontAnswer, AnInputChangedAsTheLookupRanIsNotKept) {
  write(configuration() / "fonts.conf", "<fontconfig/>");
  EXPECT_EQ(platform::answerToKeep(FAMILIES, {font(), 0}, inputs(), now()), std::nullopt);
  age(configuration() / "fonts.conf");
  EXPECT_NE(platform::answerToKeep(FAMILIES, {font(), 0}, inputs(), now()), std::nullopt);
}

}  // namespace
}  // namespace shell::testing
