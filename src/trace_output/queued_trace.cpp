#include "trace_output/queued_trace.h"

namespace traceOutput {
namespace {

// Text written without a flush goes over in pieces of about this size, so that it waits in
// the writer, under its bound, rather than here.
constexpr std::size_t HAND_OVER_BYTES = 64 * 1024;

}  // namespace

void queuedTraceBuffer::handOverAll() {
  if (pending_.empty()) return;
  const std::size_t size = pending_.size();
  writer_.submit(std::move(pending_));
  pending_.clear();
  // The next drop writes about as much: one allocation rather than one per doubling.
  pending_.reserve(size);
}

queuedTraceBuffer::int_type queuedTraceBuffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  pending_.push_back(traits_type::to_char_type(c));
  handOverWhenLarge();
  return c;
}

std::streamsize queuedTraceBuffer::xsputn(const char* text, std::streamsize count) {
  pending_.append(text, static_cast<std::size_t>(count));
  handOverWhenLarge();
  return count;
}

int queuedTraceBuffer::sync() {
  handOverWholeLines();
  return 0;
}

void queuedTraceBuffer::handOverWholeLines() {
  const std::size_t lastNewline = pending_.rfind('\n');
  if (lastNewline == std::string::npos) return;
  if (lastNewline + 1 == pending_.size()) {
    handOverAll();
    return;
  }
  writer_.submit(pending_.substr(0, lastNewline + 1));
  pending_.erase(0, lastNewline + 1);
}

void queuedTraceBuffer::handOverWhenLarge() {
  if (pending_.size() >= HAND_OVER_BYTES) handOverWholeLines();
}

queuedTrace::queuedTrace(int descriptor, std::size_t byteBound, streams::problemReport report)
    : writer_(descriptor, byteBound, std::move(report)), buffer_(writer_), stream_(&buffer_) {}

bool queuedTrace::finish(std::chrono::milliseconds stallLimit) {
  stream_.flush();
  buffer_.handOverAll();
  return writer_.finish(stallLimit);
}

}  // namespace traceOutput
