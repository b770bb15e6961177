#include "look_back/move_text.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace look_back {
namespace {

constexpr std::array<std::string_view, 4> RESULTS{"1-0", "0-1", "1/2-1/2", "*"};
constexpr std::string_view EN_PASSANT_MARK = "e.p.";
constexpr std::string_view ANNOTATION_MARKS = "!?";
// Characters that end a word of the move text, beside white space.
constexpr std::string_view WORD_ENDS = "{};()$";

bool isSpace(char c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool isDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool endsWord(char c) {
  return isSpace(c) || WORD_ENDS.find(c) != std::string_view::npos;
}

// The word without a move number before it: "12.e4" gives "e4", "12..." and "12" give "".
std::string_view withoutMoveNumber(std::string_view word) {
  const std::size_t digits = std::min(word.find_first_not_of("0123456789"), word.size());
  if (digits == word.size()) return {};
  if (digits == 0 || word[digits] != '.') return word;
  const std::size_t afterDots = std::min(word.find_first_not_of('.', digits), word.size());
  return word.substr(afterDots);
}

bool isResult(std::string_view word) {
  return std::find(RESULTS.begin(), RESULTS.end(), word) != RESULTS.end();
}

bool passedOver(std::string_view word) {
  return word.empty() || word == EN_PASSANT_MARK ||
         word.find_first_not_of(ANNOTATION_MARKS) == std::string_view::npos;
}

}  // namespace

moveText::moveText(std::string_view text) : text_(text) {
  readTags();
}

bool moveText::atLineStart() const {
  return at_ == 0 || text_[at_ - 1] == '\n';
}

void moveText::skipLine() {
  const std::size_t newline = text_.find('\n', at_);
  at_ = newline == std::string_view::npos ? text_.size() : newline + 1;
}

void moveText::readTags() {
  for (;;) {
    while (at_ < text_.size() && isSpace(text_[at_])) ++at_;
    if (at_ >= text_.size()) return;
    if (text_[at_] == '%' && atLineStart()) {
      skipLine();
    } else if (text_[at_] == '[') {
      readTag();
    } else {
      return;
    }
  }
}

// A tag pair from its `[`; one cut short takes the rest of its line.
void moveText::readTag() {
  ++at_;
  const std::size_t nameStart = at_;
  while (at_ < text_.size() && !isSpace(text_[at_]) && text_[at_] != '"' && text_[at_] != ']' &&
         text_[at_] != '\n') {
    ++at_;
  }
  pgnTag tag{std::string(text_.substr(nameStart, at_ - nameStart)), ""};
  while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
  if (at_ < text_.size() && text_[at_] == '"') tag.value = readTagValue();
  const std::size_t close = text_.find_first_of("]\n", at_);
  at_ = close == std::string_view::npos ? text_.size() : close + (text_[close] == ']' ? 1 : 0);
  tags_.push_back(std::move(tag));
}

std::string moveText::readTagValue() {
  std::string value;
  for (++at_; at_ < text_.size() && text_[at_] != '"' && text_[at_] != '\n'; ++at_) {
    if (text_[at_] == '\\' && at_ + 1 < text_.size() && text_[at_ + 1] != '\n') ++at_;
    value += text_[at_];
  }
  if (at_ < text_.size() && text_[at_] == '"') ++at_;
  return value;
}

bool moveText::skipComment() {
  const std::size_t close = text_.find('}', at_);
  at_ = close == std::string_view::npos ? text_.size() : close + 1;
  return close != std::string_view::npos;
}

// From a variation's `(` past its `)`, with the variations and comments inside it.
bool moveText::skipVariation() {
  std::size_t depth = 0;
  while (at_ < text_.size()) {
    const char c = text_[at_];
    if (c == '{') {
      if (!skipComment()) return false;
      continue;
    }
    if (c == ';' || (c == '%' && atLineStart())) {
      skipLine();
      continue;
    }
    ++at_;
    if (c == '(') ++depth;
    if (c == ')' && --depth == 0) return true;
  }
  return false;
}

bool moveText::skipToWord() {
  while (at_ < text_.size()) {
    const char c = text_[at_];
    if (isSpace(c) || c == ')' || c == '}') {
      ++at_;
    } else if (c == '{') {
      if (!skipComment()) return false;
    } else if (c == ';' || (c == '%' && atLineStart())) {
      skipLine();
    } else if (c == '(') {
      if (!skipVariation()) return false;
    } else if (c == '$') {
      for (++at_; at_ < text_.size() && isDigit(text_[at_]);) ++at_;
    } else {
      return true;
    }
  }
  return true;
}

moveWord moveText::next() {
  for (;;) {
    if (!skipToWord()) return {wordKind::cut, {}};
    if (at_ >= text_.size()) return {wordKind::end, {}};
    const std::size_t start = at_;
    while (at_ < text_.size() && !endsWord(text_[at_])) ++at_;
    const std::string_view word = withoutMoveNumber(text_.substr(start, at_ - start));
    if (isResult(word)) {
      at_ = text_.size();
      return {wordKind::result, word};
    }
    if (!passedOver(word)) return {wordKind::move, word};
  }
}

}  // namespace look_back
