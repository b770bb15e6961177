#include "record/pgn_text.h"

#include <array>
#include <cctype>
#include <limits>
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

// A sentence going on as a clause of the one before it: a first word capitalised only as a
// sentence's first goes in lower case.
std::string asClause(std::string sentence) {
  const auto letter = [&sentence](std::size_t at) {
    return static_cast<unsigned char>(sentence[at]);
  };
  if (sentence.size() > 1 && std::isupper(letter(0)) && std::islower(letter(1))) {
    sentence[0] = static_cast<char>(std::tolower(letter(0)));
  }
  return sentence;
}

// The comments that stand at one place as one: some readers refuse a game with two comments in
// a row.
std::string joined(const std::vector<std::string>& comments) {
  std::string text;
  for (const std::string& comment : comments) {
    text += text.empty() ? comment : "; " + asClause(comment);
  }
  return text;
}

// The comment in braces, its words wrapped with the rest.
void addComment(wrappedText& moveText, const std::string& comment) {
  std::istringstream words("{" + comment + "}");
  for (std::string word; words >> word;) moveText.add(word);
}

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
  auto comment = game.moveComments.begin();
  bool commented = false;
  const auto commentsAfter = [&](std::size_t plies, const std::string& closing = {}) {
    std::vector<std::string> here;
    for (; comment != game.moveComments.end() && comment->afterPly <= plies; ++comment) {
      here.push_back(comment->text);
    }
    if (!closing.empty()) here.push_back(closing);
    commented = !here.empty();
    if (commented) addComment(moveText, joined(here));
  };
  // The comments after the last move join the closing one.
  const std::size_t last = game.moves.size();
  if (last > 0) commentsAfter(0);
  for (std::size_t ply = 0; ply < last; ++ply) {
    const std::string number = std::to_string(ply / 2 + 1);
    // After a comment, a move of black's names its number again, as the export format asks.
    if (ply % 2 == 0) {
      moveText.add(number + ".");
    } else if (commented) {
      moveText.add(number + "...");
    }
    moveText.add(game.moves[ply]);
    if (ply + 1 < last) commentsAfter(ply + 1);
  }
  commentsAfter(std::numeric_limits<std::size_t>::max(), game.closingComment);
  moveText.add(game.result);
  return tags(game) + "\n" + moveText.finished() + "\n";
}

}  // namespace record
