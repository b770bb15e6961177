// The trace text on its way to the output, handed over to the game's record as well.
#pragma once

#include <array>
#include <functional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace shell {

// Where the copy of the trace goes: `queue` takes the text, cut anywhere, before the trace does;
// `wake` follows once the trace has been flushed, so that a writer woken for the trace can pass
// the wake-up on to whoever takes the copy.
struct traceCopy {
  std::function<void(std::string_view)> queue;
  std::function<void()> wake;
};

// Passes every character on to `trace` unchanged and gives `copy` the same text, both at each
// flush, or once much of it waits: one write to the trace per drop rather than one per line.
class traceTeeBuffer : public std::streambuf {
 public:
  traceTeeBuffer(std::ostream& trace, traceCopy copy);
  // Passes on and hands over whatever is still held.
  void handOverAll();

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  // Moves what the stream wrote into its space to the text held.
  void takeWritten();

  std::ostream& trace_;
  traceCopy copy_;
  // Where the stream writes without a call per line; a drop writes a few kB.
  static constexpr std::size_t SPACE_BYTES = 4096;
  std::array<char, SPACE_BYTES> space_{};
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
