// An output stream that takes every character and keeps none.
#pragma once

#include <ostream>
#include <streambuf>

namespace bench {

class discardingBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// The trace is still formatted and handed to a stream buffer, but never reaches a terminal.
// The buffer is a base, not a member, so that it exists before the stream is built on it.
class discardingStream : private discardingBuffer, public std::ostream {
 public:
  discardingStream() : std::ostream(static_cast<discardingBuffer*>(this)) {}
};

}  // namespace bench
