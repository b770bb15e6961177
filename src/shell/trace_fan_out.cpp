#include "shell/trace_fan_out.h"

namespace shell {

std::streamsize traceFanOut::xsputn(const char* text, std::streamsize count) {
  const std::string_view written(text, static_cast<std::size_t>(count));
  for (const traceSink& sink : sinks_) sink(written);
  return count;
}

traceFanOut::int_type traceFanOut::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char written = traits_type::to_char_type(c);
  xsputn(&written, 1);
  return c;
}

}  // namespace shell
