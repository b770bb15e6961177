// Standard input, output and error held open from the start, whatever the parent left.
#pragma once

namespace streams {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed, so that no file or
// connection opened later takes its number and receives what was meant for it. The descriptor
// is opened for the other direction: reading a closed standard input, or writing a closed
// output, still fails with EBADF, as it would have, and is reported as such. Call it first.
void makeStandardDescriptorsSafe();

}  // namespace streams
