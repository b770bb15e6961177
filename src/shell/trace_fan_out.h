// The game's trace on its way to whoever takes it: the output's writer and the game's record.
#pragma once

#include <functional>
#include <ostream>
#include <streambuf>
#include <string_view>
#include <vector>

namespace shell {

// Takes text as it is written, whole lines at a time, and wakes its own reader if need be.
using traceSink = std::function<void(std::string_view)>;

// Hands every text written to it to each sink, in the order they were added, as it comes: the
// rules hand over a drop's whole trace in one write, so each sink gets it once per drop.
class traceFanOut : public std::streambuf {
 public:
  void addSink(traceSink sink) { sinks_.push_back(std::move(sink)); }

 protected:
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int_type overflow(int_type c) override;

 private:
  std::vector<traceSink> sinks_;
};

// The fan-out and a stream over it, ready to be installed as the trace.
class fannedTrace {
 public:
  fannedTrace() : stream_(&fanOut_) {}
  fannedTrace(const fannedTrace&) = delete;
  fannedTrace& operator=(const fannedTrace&) = delete;
  std::ostream& stream() { return stream_; }
  void addSink(traceSink sink) { fanOut_.addSink(std::move(sink)); }

 private:
  traceFanOut fanOut_;
  std::ostream stream_;
};

}  // namespace shell
