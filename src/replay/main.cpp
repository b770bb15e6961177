#include <iostream>

#include "replay/script_runner.h"

int main() {
  return replay::runScript(std::cin, std::cerr);
}
