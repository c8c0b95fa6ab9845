#pragma once
// Work cut into parts that run at once: on the calling thread and on worker threads that are
// started at the first call and kept, each part taken by whichever comes first. Starting a thread
// costs far more than a part under Wine, where every library is told of each one.

#include <cstddef>
#include <functional>

namespace orvane {

// As many parts as the machine has cores, at least two and at most `most`: the callers' work
// waits on memory as much as on a core, and cores wait in parallel.
std::size_t partsAtOnce(std::size_t most);

// Runs part(0) .. part(count - 1), each once, on any of the threads, and returns when every part
// has run. One call has the workers at a time; a call that cannot have them (another call has
// them, or none could be started) runs its parts one after another on this thread, in order. A
// part must never wait for another.
void runPartsAtOnce(std::size_t count, const std::function<void(std::size_t)>& part);

}  // namespace orvane
