#include "collection/collection_scan.h"

#include <cctype>

#include "collection/record_text.h"

namespace collection {
namespace {

// Longer tag names and values are nobody's game name; what a foreign file holds stays bounded.
constexpr std::size_t LONGEST_KEPT = 64;

void keepBounded(std::string& into, char c) {
  if (into.size() <= LONGEST_KEPT) into += c;
}

bool inSymbol(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 ||
         std::string_view("_+#=:/-").find(c) != std::string_view::npos;
}

// The results that end a game's move text, but for `*`, a word of its own.
bool isResult(std::string_view symbol) {
  return symbol == "1-0" || symbol == "0-1" || symbol == "1/2-1/2";
}

}  // namespace

collectionScan::collectionScan(std::string gameId) : gameId_(std::move(gameId)) {}

void collectionScan::endSymbol() {
  if (symbol_.empty()) return;
  gameOpen_ = !isResult(symbol_);
  symbol_.clear();
}

bool collectionScan::inTag() const {
  return place_ == place::tagName || place_ == place::tagValue || place_ == place::escaped ||
         place_ == place::tagEnd;
}

bool collectionScan::gameOpen() const {
  if (inTag()) return true;
  return symbol_.empty() ? gameOpen_ : !isResult(symbol_);
}

void collectionScan::takeInMoves(char c) {
  if (inSymbol(c)) {
    keepBounded(symbol_, c);
    return;
  }
  endSymbol();
  switch (c) {
    case '*':
      gameOpen_ = false;
      break;
    case '{':
      place_ = place::braceComment;
      break;
    case ';':
      place_ = place::lineComment;
      break;
    case '%':
      // An escape runs to the end of a line it starts.
      if (last_ == '\n') place_ = place::lineComment;
      break;
    case '[':
      // A game begins with its tags.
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

// A tag is one line: a line end closes whatever of it is open, as readers take it.
void collectionScan::takeInTag(char c) {
  if (c == '\n') {
    place_ = place::moves;
    return;
  }
  switch (place_) {
    case place::tagName:
      if (c == '"') place_ = place::tagValue;
      if (c == ']') place_ = place::moves;
      if (c != ' ' && c != '\t' && c != '"' && c != ']') keepBounded(tagName_, c);
      break;
    case place::tagValue:
      if (c == '\\') place_ = place::escaped;
      if (c == '"') place_ = place::tagEnd;
      if (c != '\\' && c != '"') keepBounded(tagValue_, c);
      break;
    case place::escaped:
      place_ = place::tagValue;
      keepBounded(tagValue_, c);
      break;
    default:
      if (c == ']') endTag();
      break;
  }
}

void collectionScan::endTag() {
  place_ = place::moves;
  if (!gameId_.empty() && tagName_ == GAME_ID_TAG && tagValue_ == gameId_) found_ = true;
}

void collectionScan::take(std::string_view text) {
  for (const char c : text) {
    switch (place_) {
      case place::moves:
        takeInMoves(c);
        break;
      case place::braceComment:
        if (c == '}') place_ = place::moves;
        break;
      case place::lineComment:
        if (c == '\n') place_ = place::moves;
        break;
      default:
        takeInTag(c);
        break;
    }
    beforeLast_ = last_;
    last_ = c;
  }
}

std::string collectionScan::separator() const {
  std::string closing;
  switch (place_) {
    case place::tagName:
    case place::tagEnd:
      closing = "]";
      break;
    case place::tagValue:
    case place::escaped:
      // A value cut after its backslash ends in a backslash of its own, so the quote closes it.
      closing = place_ == place::escaped ? "\\\"]" : "\"]";
      break;
    case place::braceComment:
      closing = "}";
      break;
    case place::lineComment:
      closing = "\n";
      break;
    case place::moves:
      break;
  }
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
  const char end = closing.empty() ? last_ : closing.back();
  const char beforeEnd = closing.size() >= 2   ? closing[closing.size() - 2]
                         : closing.size() == 1 ? last_
                                               : beforeLast_;
  if (end != '\n') return closing + "\n\n";
  return beforeEnd == '\n' ? closing : closing + "\n";
}

}  // namespace collection
