#include "look_back/game_boundaries.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

namespace look_back {
namespace {

// Small enough to read in well under a millisecond, large enough to hold a hundred kept games.
constexpr std::size_t CHUNK = std::size_t{64} << 10;
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr char ESCAPE = '%';

enum class lineKind { tagPair, blank, escape, other };

std::string_view trimmed(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(" \t\r") + 1 - first);
}

lineKind kindOf(std::string_view line) {
  if (!line.empty() && line.front() == ESCAPE) return lineKind::escape;
  const std::string_view text = trimmed(line);
  if (text.empty()) return lineKind::blank;
  const bool tag = text.size() > 2 && text.front() == '[' &&
                   std::isalnum(static_cast<unsigned char>(text[1])) && text.back() == ']' &&
                   text.find('"') != std::string_view::npos;
  return tag ? lineKind::tagPair : lineKind::other;
}

// Whether the end of a line, not blank, ends otherwise than a tag pair does.
bool endsOtherThanATag(std::string_view lineEnd) {
  const std::size_t last = lineEnd.find_last_not_of(" \t\r");
  return last != std::string_view::npos && lineEnd[last] != ']';
}

}  // namespace

void gameBoundaries::keepBefore(std::uint64_t end) {
  if (end < windowStart_ || end > windowStart_ + window_.size()) {
    window_.clear();
    windowStart_ = end;
    return;
  }
  window_.resize(static_cast<std::size_t>(end - windowStart_));
}

bool gameBoundaries::extendBackward(std::uint64_t end) {
  const std::uint64_t chunk = std::max(CHUNK, window_.size());
  const std::uint64_t farthest = end > GAME_TEXT_LIMIT ? end - GAME_TEXT_LIMIT : 0;
  const std::uint64_t start = std::max(windowStart_ > chunk ? windowStart_ - chunk : 0, farthest);
  const auto count = static_cast<std::size_t>(windowStart_ - start);
  std::string before = file_.readAt(start, count);
  if (before.size() != count) return false;
  window_.insert(0, before);
  windowStart_ = start;
  return true;
}

bool gameBoundaries::findLineStart(std::uint64_t lineEnd, std::uint64_t& lineStart) const {
  const auto length = static_cast<std::size_t>(lineEnd - windowStart_);
  const void* newline = length == 0 ? nullptr : ::memrchr(window_.data(), '\n', length);
  if (newline != nullptr) {
    lineStart = windowStart_ + (static_cast<const char*>(newline) - window_.data()) + 1;
    return true;
  }
  lineStart = 0;
  return windowStart_ == 0;
}

std::string_view gameBoundaries::lineAt(std::uint64_t start, std::uint64_t end) const {
  std::string_view line(window_.data() + (start - windowStart_), end - start);
  if (start == 0 && line.starts_with(BYTE_ORDER_MARK)) line.remove_prefix(BYTE_ORDER_MARK.size());
  return line;
}

foundGame gameBoundaries::gameFrom(std::uint64_t start) const {
  if (start == 0 && std::string_view(window_).starts_with(BYTE_ORDER_MARK)) {
    start = BYTE_ORDER_MARK.size();
  }
  return {foundKind::game, start, window_.substr(static_cast<std::size_t>(start - windowStart_))};
}

foundGame gameBoundaries::gameEndingAt(std::uint64_t end) {
  keepBefore(end);
  std::uint64_t lineEnd = end;
  std::uint64_t firstTag = 0;
  bool inTags = false;
  bool text = false;
  for (;;) {
    std::uint64_t lineStart = 0;
    if (!findLineStart(lineEnd, lineStart)) {
      // The end of a line tells it is no tag pair, however long it is.
      const std::string_view known = std::string_view(window_).substr(0, lineEnd - windowStart_);
      if (inTags && endsOtherThanATag(known)) return gameFrom(firstTag);
      if (end - windowStart_ >= GAME_TEXT_LIMIT) {
        window_ = {};
        windowStart_ = end;
        return {foundKind::tooLong, 0, ""};
      }
      if (!extendBackward(end)) return {foundKind::nothing, 0, ""};
      continue;
    }
    const lineKind kind = kindOf(lineAt(lineStart, lineEnd));
    if (kind == lineKind::other && inTags) return gameFrom(firstTag);
    if (kind == lineKind::tagPair) firstTag = lineStart;
    inTags = inTags || kind == lineKind::tagPair;
    text = text || kind == lineKind::other || kind == lineKind::escape;
    if (lineStart == 0) {
      if (inTags) return gameFrom(firstTag);
      return {text ? foundKind::noTags : foundKind::nothing, 0, ""};
    }
    lineEnd = lineStart - 1;
  }
}

}  // namespace look_back
