#include "record/trace_lines.h"

#include <cstring>

namespace record {
namespace {

constexpr std::size_t BLOCK_SIZE = 1 << 20;
constexpr char CARRIAGE_RETURN = '\r';

// A trace that went through a tool writing Windows line ends reads as it was written.
std::string_view withoutCarriageReturn(std::string_view line) {
  return line.ends_with(CARRIAGE_RETURN) ? line.substr(0, line.size() - 1) : line;
}

}  // namespace

traceLines::traceLines(std::istream& input) : input_(input), buffer_(BLOCK_SIZE) {}

std::optional<traceLine> traceLines::next() {
  for (;;) {
    const char* first = buffer_.data() + start_;
    const void* newline = std::memchr(first, '\n', end_ - start_);
    if (newline != nullptr) {
      const auto length = static_cast<std::size_t>(static_cast<const char*>(newline) - first);
      start_ += length + 1;
      return traceLine{withoutCarriageReturn({first, length}), ++number_, true};
    }
    if (!fill()) break;
  }
  if (start_ == end_) return std::nullopt;
  const std::string_view rest(buffer_.data() + start_, end_ - start_);
  start_ = end_;
  return traceLine{withoutCarriageReturn(rest), ++number_, false};
}

// Keeps the unread part and appends a block; false once nothing more arrives.
bool traceLines::fill() {
  if (exhausted_) return false;
  const std::size_t unread = end_ - start_;
  std::memmove(buffer_.data(), buffer_.data() + start_, unread);
  start_ = 0;
  end_ = unread;
  if (buffer_.size() - end_ < BLOCK_SIZE) buffer_.resize(end_ + BLOCK_SIZE);
  const std::streamsize got = input_.rdbuf()->sgetn(buffer_.data() + end_, BLOCK_SIZE);
  if (got <= 0) {
    exhausted_ = true;
    return false;
  }
  end_ += static_cast<std::size_t>(got);
  return true;
}

}  // namespace record
