// The trace text on its way to the output, handed over to the game's record as well.
#pragma once

#include <functional>
#include <ostream>
#include <streambuf>
#include <string>

namespace shell {

// Receives trace text, cut anywhere, at the moments the trace is flushed.
using traceCopy = std::function<void(std::string)>;

// Passes every character on to `trace` unchanged and gives `copy` the same text at each flush,
// or once much of it waits.
class traceTeeBuffer : public std::streambuf {
 public:
  traceTeeBuffer(std::ostream& trace, traceCopy copy) : trace_(trace), copy_(std::move(copy)) {}
  // Hands over whatever is still held.
  void handOverAll();

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  void handOverWhenLarge();

  std::ostream& trace_;
  traceCopy copy_;
  std::string pending_;
};

// The buffer and a stream over it, ready to be installed as the trace.
class traceTee {
 public:
  traceTee(std::ostream& trace, traceCopy copy)
      : buffer_(trace, std::move(copy)), stream_(&buffer_) {}
  std::ostream& stream() { return stream_; }
  void handOverAll() {
    stream_.flush();
    buffer_.handOverAll();
  }

 private:
  traceTeeBuffer buffer_;
  std::ostream stream_;
};

}  // namespace shell
