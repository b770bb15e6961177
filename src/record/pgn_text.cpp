#include "record/pgn_text.h"

#include <array>
#include <sstream>
#include <utility>

namespace record {
namespace {

// The export format keeps lines shorter than 80 columns.
constexpr std::size_t LINE_WIDTH = 79;
constexpr const char* UNKNOWN = "?";

// Words joined by blanks, a new line started wherever the next word would pass the width.
class wrappedText {
 public:
  void add(const std::string& word) {
    if (!line_.empty() && line_.size() + 1 + word.size() > LINE_WIDTH) {
      text_ += line_ + '\n';
      line_.clear();
    }
    if (!line_.empty()) line_ += ' ';
    line_ += word;
  }
  std::string finished() const { return text_ + line_ + '\n'; }

 private:
  std::string text_;
  std::string line_;
};

std::string tagLine(const std::string& name, const std::string& value) {
  return "[" + name + " \"" + value + "\"]\n";
}

// The Seven Tag Roster in its order, then the tags only a live game knows; a trace tells the
// result alone.
std::string tags(const gameRecord& game) {
  const std::array<std::pair<const char*, std::string>, 7> roster{{{"Event", UNKNOWN},
                                                                   {"Site", UNKNOWN},
                                                                   {"Date", game.date},
                                                                   {"Round", UNKNOWN},
                                                                   {"White", UNKNOWN},
                                                                   {"Black", UNKNOWN},
                                                                   {"Result", game.result}}};
  std::string text;
  for (const auto& [name, value] : roster) text += tagLine(name, value);
  for (const pgnTag& tag : game.moreTags) text += tagLine(tag.name, tag.value);
  return text;
}

}  // namespace

std::string pgnText(const gameRecord& game) {
  wrappedText moveText;
  for (std::size_t ply = 0; ply < game.moves.size(); ++ply) {
    if (ply % 2 == 0) moveText.add(std::to_string(ply / 2 + 1) + ".");
    moveText.add(game.moves[ply]);
  }
  if (!game.closingComment.empty()) {
    std::istringstream words("{" + game.closingComment + "}");
    for (std::string word; words >> word;) moveText.add(word);
  }
  moveText.add(game.result);
  return tags(game) + "\n" + moveText.finished() + "\n";
}

}  // namespace record
