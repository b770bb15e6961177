// An output stream whose text goes to a trace writer, handed over whole lines at a time.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <ostream>
#include <streambuf>
#include <string>

#include "trace_output/trace_writer.h"

namespace traceOutput {

// Collects what is written and hands the writer every whole line at each flush, so that the
// text reaches the output at the moments a buffered stream would send it.
class queuedTraceBuffer : public std::streambuf {
 public:
  explicit queuedTraceBuffer(traceWriter& writer) : writer_(writer) {}
  // Hands over everything still held, a last line without its newline included.
  void handOverAll();

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  void handOverWholeLines();
  void handOverWhenLarge();

  traceWriter& writer_;
  std::string pending_;
};

// The writer, its buffer and a stream over it, ready to be installed as the trace.
class queuedTrace {
 public:
  queuedTrace(int descriptor, std::size_t byteBound, streams::problemReport report);

  std::ostream& stream() { return stream_; }
  // Hands over what the stream still holds, then waits for the writer (see traceWriter).
  bool finish(std::chrono::milliseconds stallLimit);
  // The writer's thread wakes another that takes the same text (see traceWriter).
  void relayWakesTo(std::function<void()> wake) { writer_.relayWakesTo(std::move(wake)); }
  void relayWake() { writer_.relayWake(); }

 private:
  traceWriter writer_;
  queuedTraceBuffer buffer_;
  std::ostream stream_;
};

}  // namespace traceOutput
