#include "collection/collection_scan.h"

#include <array>
#include <cstring>
#include <limits>

#include "collection/record_text.h"

namespace collection {
namespace {

// Longer tag names and values are nobody's game name; what a foreign file holds stays bounded.
constexpr std::size_t LONGEST_KEPT = 64;
// What a record that names the game but not its number of moves holds.
constexpr std::size_t EVERY_MOVE = std::numeric_limits<std::size_t>::max();

void keepBounded(std::string& into, std::string_view text) {
  const std::size_t room = into.size() <= LONGEST_KEPT ? LONGEST_KEPT + 1 - into.size() : 0;
  into.append(text.substr(0, room));
}

// The characters of the move text's words, looked up rather than tested: a collection of ten
// thousand games is read at every append.
constexpr std::array<bool, 256> SYMBOL_CHARACTERS = [] {
  std::array<bool, 256> table{};
  for (char c = '0'; c <= '9'; ++c) table[static_cast<unsigned char>(c)] = true;
  for (char c = 'a'; c <= 'z'; ++c) table[static_cast<unsigned char>(c)] = true;
  for (char c = 'A'; c <= 'Z'; ++c) table[static_cast<unsigned char>(c)] = true;
  for (const char c : std::string_view("_+#=:/-")) table[static_cast<unsigned char>(c)] = true;
  return table;
}();

bool inSymbol(char c) {
  return SYMBOL_CHARACTERS[static_cast<unsigned char>(c)];
}

// Whether the character is simply part of a tag's name, or of its value.
bool plainInTag(char c, bool inName) {
  if (c == '"' || c == '\n') return false;
  return inName ? c != ' ' && c != '\t' && c != ']' : c != '\\';
}

// The results that end a game's move text, but for `*`, a word of its own.
bool isResult(std::string_view symbol) {
  return symbol == "1-0" || symbol == "0-1" || symbol == "1/2-1/2";
}

}  // namespace

collectionScan::collectionScan(std::string gameId) : gameId_(std::move(gameId)) {}

void collectionScan::lookFor(const std::string& gameId) {
  if (gameId == gameId_) return;
  gameId_ = gameId;
  held_.reset();
  gameNamed_ = false;
}

std::optional<std::size_t> collectionScan::heldPlies() const {
  if (!gameNamed_) return held_;
  const std::size_t plies = gamePlies_.value_or(EVERY_MOVE);
  return held_ ? std::max(*held_, plies) : plies;
}

void collectionScan::beginGame() {
  gameNamed_ = false;
  gamePlies_.reset();
}

void collectionScan::endGame() {
  held_ = heldPlies();
  gameOpen_ = false;
  beginGame();
}

void collectionScan::takeWord(std::string_view word) {
  if (isResult(word)) {
    endGame();
  } else {
    gameOpen_ = true;
  }
}

void collectionScan::endSymbol() {
  if (symbol_.empty()) return;
  takeWord(symbol_);
  symbol_.clear();
}

bool collectionScan::valueCounts() const {
  return tagName_ == GAME_ID_TAG || tagName_ == PLY_COUNT_TAG;
}

bool collectionScan::inTag() const {
  return place_ == place::tagName || place_ == place::tagValue || place_ == place::escaped ||
         place_ == place::tagEnd;
}

bool collectionScan::gameOpen() const {
  if (inTag()) return true;
  return symbol_.empty() ? gameOpen_ : !isResult(symbol_);
}

// Takes the move text from `at` until it leaves it for a comment or a tag; where it stopped.
std::size_t collectionScan::takeMoves(std::string_view text, std::size_t at) {
  while (at < text.size() && place_ == place::moves) {
    std::size_t end = at;
    while (end < text.size() && inSymbol(text[end])) ++end;
    if (end > at) {
      const std::string_view word = text.substr(at, end - at);
      // Only a word the text cuts is kept, to be finished by the next text.
      if (symbol_.empty() && end < text.size()) {
        takeWord(word);
      } else {
        keepBounded(symbol_, word);
      }
      at = end;
      continue;
    }
    endSymbol();
    takeInMoves(text[at], at > 0 ? text[at - 1] : last_);
    ++at;
  }
  return at;
}

void collectionScan::takeInMoves(char c, char before) {
  switch (c) {
    case '*':
      endGame();
      break;
    case '{':
      place_ = place::braceComment;
      break;
    case ';':
      place_ = place::lineComment;
      break;
    case '%':
      // An escape runs to the end of a line it starts.
      if (before == '\n') place_ = place::lineComment;
      break;
    case '[':
      // A game begins with its tags.
      if (!gameOpen_) beginGame();
      gameOpen_ = true;
      place_ = place::tagName;
      tagName_.clear();
      tagValue_.clear();
      break;
    case '(':
      ++openVariations_;
      break;
    case ')':
      if (openVariations_ > 0) --openVariations_;
      break;
    default:
      break;
  }
}

// Skips to past the end of the comment, if it is in the text; where it stopped.
std::size_t collectionScan::skipComment(std::string_view text, std::size_t at, char end) {
  const void* found = std::memchr(text.data() + at, end, text.size() - at);
  if (found == nullptr) return text.size();
  place_ = place::moves;
  return static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) + 1;
}

// Takes a tag from `at`: a name's or a value's run of plain characters at once, else one
// character; where it stopped.
std::size_t collectionScan::takeTag(std::string_view text, std::size_t at) {
  const bool inName = place_ == place::tagName;
  if (inName || place_ == place::tagValue) {
    std::size_t end = at;
    while (end < text.size() && plainInTag(text[end], inName)) ++end;
    // Only the values of the tags that tell which game a record is and how much it holds count.
    if (inName || valueCounts())
      keepBounded(inName ? tagName_ : tagValue_, text.substr(at, end - at));
    if (end > at) return end;
  }
  takeInTag(text[at]);
  return at + 1;
}

// A character of a tag that is not plain in its place. A tag is one line: a line end closes
// whatever of it is open, as readers take it.
void collectionScan::takeInTag(char c) {
  if (c == '\n') {
    place_ = place::moves;
    return;
  }
  switch (place_) {
    case place::tagName:
      if (c == '"') place_ = place::tagValue;
      if (c == ']') place_ = place::moves;
      break;
    case place::tagValue:
      if (c == '\\') place_ = place::escaped;
      if (c == '"') place_ = place::tagEnd;
      break;
    case place::escaped:
      place_ = place::tagValue;
      keepBounded(tagValue_, std::string_view(&c, 1));
      break;
    default:
      if (c == ']') endTag();
      break;
  }
}

void collectionScan::endTag() {
  place_ = place::moves;
  if (!gameId_.empty() && tagName_ == GAME_ID_TAG && tagValue_ == gameId_) gameNamed_ = true;
  if (tagName_ == PLY_COUNT_TAG) gamePlies_ = countIn(tagValue_);
}

void collectionScan::take(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    switch (place_) {
      case place::moves:
        at = takeMoves(text, at);
        break;
      case place::braceComment:
        at = skipComment(text, at, '}');
        break;
      case place::lineComment:
        at = skipComment(text, at, '\n');
        break;
      default:
        at = takeTag(text, at);
        break;
    }
  }
  if (text.size() >= 2) beforeLast_ = text[text.size() - 2];
  if (text.size() == 1) beforeLast_ = last_;
  if (!text.empty()) last_ = text.back();
}

std::string collectionScan::closingOfPlace() const {
  switch (place_) {
    case place::tagName:
    case place::tagEnd:
      return "]";
    case place::tagValue:
      return "\"]";
    case place::escaped:
      // A value cut after its backslash ends in a backslash of its own, so the quote closes it.
      return "\\\"]";
    case place::braceComment:
      return "}";
    case place::lineComment:
      return "\n";
    case place::moves:
      break;
  }
  return "";
}

std::string collectionScan::separator() const {
  std::string closing = closingOfPlace();
  closing.append(openVariations_, ')');
  if (gameOpen()) {
    const char before = closing.empty() ? last_ : closing.back();
    // A tag is a line of its own; a word needs a blank before it.
    if (inTag()) {
      closing += '\n';
    } else if (before != '\n' && before != ' ') {
      closing += ' ';
    }
    closing += '*';
  }
  // The line ends that make a blank line of what the text and the closing end with.
  const std::string ending = std::string{beforeLast_, last_} + closing;
  if (!ending.ends_with('\n')) return closing + "\n\n";
  return ending.ends_with("\n\n") ? closing : closing + "\n";
}

}  // namespace collection
