#include "shell/trace_tee.h"

namespace shell {
namespace {

// Text written without a flush goes on in pieces of about this size.
constexpr std::size_t HAND_OVER_BYTES = 64 * 1024;

}  // namespace

traceTeeBuffer::traceTeeBuffer(std::ostream& trace, traceCopy copy)
    : trace_(trace), copy_(std::move(copy)) {
  setp(space_.data(), space_.data() + space_.size());
}

void traceTeeBuffer::handOverAll() {
  takeWritten();
  if (pending_.empty()) return;
  // The copy first: as the trace's writer takes the text, it may wake the copy's reader.
  copy_.queue(pending_);
  trace_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
  trace_.flush();
  copy_.wake();
  // Keeps its capacity: the next drop writes about as much.
  pending_.clear();
}

void traceTeeBuffer::takeWritten() {
  pending_.append(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  setp(space_.data(), space_.data() + space_.size());
}

traceTeeBuffer::int_type traceTeeBuffer::overflow(int_type c) {
  takeWritten();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    pending_.push_back(traits_type::to_char_type(c));
  }
  if (pending_.size() >= HAND_OVER_BYTES) handOverAll();
  return traits_type::not_eof(c);
}

int traceTeeBuffer::sync() {
  handOverAll();
  return 0;
}

}  // namespace shell
