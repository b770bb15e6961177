#include "streams/bounded_lines.h"

#include <cstring>

namespace streams {
namespace {

// What one read asks for beyond the bound's worth kept back: a pipe gives at most this much.
constexpr std::size_t READ_BLOCK_BYTES = 64 * 1024;
constexpr char NEWLINE = '\n';

}  // namespace

boundedLines::boundedLines(std::streambuf& source, std::size_t bound, emptyLines empty)
    : source_(source), bound_(bound), empty_(empty), buffer_(bound + READ_BLOCK_BYTES) {}

bool boundedLines::fill() {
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

void boundedLines::dropLeading(std::string_view prefix) {
  while (end_ - start_ < prefix.size() && fill()) {
  }
  if (std::string_view(buffer_.data() + start_, end_ - start_).starts_with(prefix)) {
    start_ += prefix.size();
  }
}

void boundedLines::skipRestOfLine() {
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

void boundedLines::passOverEmptyLines() {
  while (start_ < end_ && buffer_[start_] == NEWLINE) {
    ++start_;
    ++number_;
  }
}

std::optional<boundedLine> boundedLines::next() {
  if (skipping_) skipRestOfLine();
  for (;;) {
    if (empty_ == emptyLines::passedOver) passOverEmptyLines();
    const char* first = buffer_.data() + start_;
    const std::size_t unread = end_ - start_;
    const void* newline = std::memchr(first, NEWLINE, unread);
    if (newline != nullptr) {
      const auto length = static_cast<std::size_t>(static_cast<const char*>(newline) - first);
      start_ += length + 1;
      if (length > bound_) return boundedLine{{first, bound_}, ++number_, false, true};
      return boundedLine{{first, length}, ++number_, true, false};
    }
    if (unread > bound_) {
      start_ = end_;
      skipping_ = true;
      return boundedLine{{first, bound_}, ++number_, false, true};
    }
    if (!fill()) break;
  }
  if (start_ == end_) return std::nullopt;
  const std::string_view rest(buffer_.data() + start_, end_ - start_);
  start_ = end_;
  return boundedLine{rest, ++number_, false, false};
}

}  // namespace streams
