#include "replay/script_parser.h"

#include <charconv>
#include <stdexcept>
#include <vector>

#include "pieces/square_math.h"
#include "replay/script_words.h"

namespace replay {
namespace {

constexpr char COMMENT = '#';
constexpr std::string_view BLANKS = " \t\r\v\f";
constexpr std::size_t WORDS_PER_COMMAND = 3;  // the command's name and two arguments
constexpr int LAST_PIXEL = pieces::WINDOW_EDGE - 1;

constexpr std::string_view DRAG_USAGE = "FROM TO";
constexpr std::string_view POINTER_USAGE = "X Y";
constexpr std::size_t SQUARE_NAME_LENGTH = 2;

// Enough of a word to recognise it; an error never echoes a huge one whole.
constexpr std::size_t SHOWN_WORD_BYTES = 32;
constexpr std::string_view ELLIPSIS = "\u2026";
constexpr std::string_view HEX_DIGITS = "0123456789abcdef";

// Thrown by the helpers below and turned into a parseError at the line's top.
class lineProblem : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string quoted(std::string_view word) {
  return "\"" + shownWord(word) + "\"";
}

std::vector<std::string_view> wordsOf(std::string_view line) {
  line = line.substr(0, line.find(COMMENT));
  std::vector<std::string_view> words;
  std::size_t start = line.find_first_not_of(BLANKS);
  while (start != std::string_view::npos) {
    const std::size_t end = std::min(line.find_first_of(BLANKS, start), line.size());
    words.push_back(line.substr(start, end - start));
    start = line.find_first_not_of(BLANKS, end);
  }
  return words;
}

void requireArguments(const std::vector<std::string_view>& words, std::string_view usage) {
  const std::string form = quoted(words.front()) + " takes " + std::string(usage);
  if (words.size() < WORDS_PER_COMMAND) throw lineProblem("missing argument: " + form);
  if (words.size() > WORDS_PER_COMMAND) {
    throw lineProblem("extra argument " + quoted(words[WORDS_PER_COMMAND]) + ": " + form);
  }
}

int pixelNamed(std::string_view word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  const bool whole = end == word.data() + word.size();
  if (error == std::errc::invalid_argument || !whole) {
    throw lineProblem(quoted(word) + " is not a whole number");
  }
  if (error == std::errc::result_out_of_range || value < 0 || value > LAST_PIXEL) {
    throw lineProblem(shownWord(word) + " lies outside the window (0 to " +
                      std::to_string(LAST_PIXEL) + ")");
  }
  return value;
}

// "e2" is column 4, row 6: files run left to right, ranks bottom to top.
pieces::squareIndex squareNamed(std::string_view word) {
  if (word.size() == SQUARE_NAME_LENGTH) {
    const pieces::squareIndex square{word[0] - FIRST_FILE,
                                     pieces::ROWS - 1 - (word[1] - FIRST_RANK)};
    if (pieces::onBoard(square)) return square;
  }
  throw lineProblem(quoted(word) + " is not a square (a1 to h8)");
}

parsedLine commandOf(const std::vector<std::string_view>& words) {
  const std::string_view name = words.front();
  if (name == DRAG) {
    requireArguments(words, DRAG_USAGE);
    return dragCommand{squareNamed(words[1]), squareNamed(words[2])};
  }
  for (const auto& [word, action] : POINTER_COMMANDS) {
    if (name != word) continue;
    requireArguments(words, POINTER_USAGE);
    return pointerCommand{action, {pixelNamed(words[1]), pixelNamed(words[2])}};
  }
  throw lineProblem("unknown command " + quoted(name));
}

}  // namespace

parsedLine parseLine(std::string_view line, std::uint64_t lineNumber) {
  const std::vector<std::string_view> words = wordsOf(line);
  if (words.empty()) return noCommand{};
  try {
    return commandOf(words);
  } catch (const lineProblem& problem) {
    return parseError{lineNumber, problem.what()};
  }
}

std::string shownWord(std::string_view word) {
  std::string shown;
  for (const char c : word.substr(0, SHOWN_WORD_BYTES)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\\' || byte == '"') {
      shown += '\\';
      shown += c;
    } else if (byte < ' ' || byte > '~') {
      shown += "\\x";
      shown += HEX_DIGITS[byte >> 4];
      shown += HEX_DIGITS[byte & 0xf];
    } else {
      shown += c;
    }
  }
  if (word.size() > SHOWN_WORD_BYTES) shown += ELLIPSIS;
  return shown;
}

std::string errorMessage(const parseError& error) {
  return "line " + std::to_string(error.lineNumber) + ": " + error.problem;
}

}  // namespace replay
