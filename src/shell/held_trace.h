// The rules' trace held back in memory while kept drops are played again, to go out only once
// they are known to play as they should.
#pragma once

#include <sstream>
#include <string>

#include "pieces/trace.h"

namespace shell {

class heldTrace {
 public:
  heldTrace() : game_(pieces::traceStream()) { pieces::setTraceStream(&held_); }
  ~heldTrace() { pieces::setTraceStream(&game_); }
  heldTrace(const heldTrace&) = delete;
  heldTrace& operator=(const heldTrace&) = delete;

  // What the rules wrote since the last call.
  std::string taken() {
    pieces::handOverTrace();
    std::string text = held_.str();
    held_.str("");
    return text;
  }

 private:
  std::ostream& game_;
  std::ostringstream held_;
};

}  // namespace shell
