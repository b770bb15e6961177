#include "shell/trace_tee.h"

namespace shell {
namespace {

// Text written without a flush goes over in pieces of about this size.
constexpr std::size_t HAND_OVER_BYTES = 64 * 1024;

}  // namespace

void traceTeeBuffer::handOverAll() {
  if (pending_.empty()) return;
  const std::size_t size = pending_.size();
  copy_(std::move(pending_));
  pending_.clear();
  // The next drop writes about as much: one allocation rather than one per doubling.
  pending_.reserve(size);
}

traceTeeBuffer::int_type traceTeeBuffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char character = traits_type::to_char_type(c);
  trace_.put(character);
  pending_.push_back(character);
  handOverWhenLarge();
  return c;
}

std::streamsize traceTeeBuffer::xsputn(const char* text, std::streamsize count) {
  trace_.write(text, count);
  pending_.append(text, static_cast<std::size_t>(count));
  handOverWhenLarge();
  return count;
}

int traceTeeBuffer::sync() {
  trace_.flush();
  handOverAll();
  return 0;
}

void traceTeeBuffer::handOverWhenLarge() {
  if (pending_.size() >= HAND_OVER_BYTES) handOverAll();
}

}  // namespace shell
