#include "replay/script_lines.h"

#include <cstring>

namespace replay {
namespace {

constexpr std::size_t BLOCK_BYTES = 64 * 1024;
constexpr std::string_view BYTE_ORDER_MARK = "\xef\xbb\xbf";
constexpr char NEWLINE = '\n';

}  // namespace

scriptLines::scriptLines(std::streambuf& source)
    : source_(source), buffer_(SCRIPT_LINE_LIMIT + BLOCK_BYTES) {}

// Keeps the unread part, at most one limit's worth, and appends a block; false at the end.
bool scriptLines::fill() {
  if (exhausted_) return false;
  const std::size_t unread = end_ - start_;
  std::memmove(buffer_.data(), buffer_.data() + start_, unread);
  start_ = 0;
  end_ = unread;
  const std::streamsize got =
      source_.sgetn(buffer_.data() + end_, static_cast<std::streamsize>(buffer_.size() - end_));
  if (got <= 0) {
    exhausted_ = true;
    return false;
  }
  end_ += static_cast<std::size_t>(got);
  return true;
}

void scriptLines::skipByteOrderMark() {
  started_ = true;
  while (end_ - start_ < BYTE_ORDER_MARK.size() && fill()) {
  }
  const std::string_view head(buffer_.data() + start_, end_ - start_);
  if (head.starts_with(BYTE_ORDER_MARK)) start_ += BYTE_ORDER_MARK.size();
}

void scriptLines::skipRestOfLine() {
  skipping_ = false;
  do {
    const void* newline = std::memchr(buffer_.data() + start_, NEWLINE, end_ - start_);
    if (newline != nullptr) {
      start_ = static_cast<std::size_t>(static_cast<const char*>(newline) - buffer_.data()) + 1;
      return;
    }
    start_ = end_;
  } while (fill());
}

std::optional<scriptLine> scriptLines::next() {
  if (!started_) skipByteOrderMark();
  if (skipping_) skipRestOfLine();
  for (;;) {
    // Empty lines play nothing; counted in a run, a script of millions costs little.
    while (start_ < end_ && buffer_[start_] == NEWLINE) {
      ++start_;
      ++number_;
    }
    const char* first = buffer_.data() + start_;
    const std::size_t unread = end_ - start_;
    const void* newline = std::memchr(first, NEWLINE, unread);
    if (newline != nullptr) {
      const auto length = static_cast<std::size_t>(static_cast<const char*>(newline) - first);
      start_ += length + 1;
      const bool cut = length > SCRIPT_LINE_LIMIT;
      return scriptLine{{first, cut ? SCRIPT_LINE_LIMIT : length}, ++number_, cut};
    }
    if (unread > SCRIPT_LINE_LIMIT) {
      start_ = end_;
      skipping_ = true;
      return scriptLine{{first, SCRIPT_LINE_LIMIT}, ++number_, true};
    }
    if (!fill()) break;
  }
  if (start_ == end_) return std::nullopt;
  const std::string_view rest(buffer_.data() + start_, end_ - start_);
  start_ = end_;
  return scriptLine{rest, ++number_, false};
}

}  // namespace replay
