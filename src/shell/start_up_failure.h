// The error that stops start-up: its message is the one line written to standard error.
#pragma once

#include <stdexcept>

namespace shell {

class startUpFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace shell
