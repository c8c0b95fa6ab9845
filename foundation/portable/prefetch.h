#pragma once
// Asking the processor for memory that will be read soon. The collection's records lie scattered
// once it is sorted, so a pass over one field of each would otherwise wait for memory record by
// record; asking a few records ahead overlaps those waits.

#include <xmmintrin.h>

// Always inlined: gcc takes a function of nothing but prefetches for one without effect and
// drops its calls, so a helper of them must never stay a call of its own.
#if defined(__GNUC__) || defined(__clang__)
#define ORVANE_ALWAYS_INLINE [[gnu::always_inline]] inline
#elif defined(_MSC_VER)
#define ORVANE_ALWAYS_INLINE __forceinline
#else
#define ORVANE_ALWAYS_INLINE inline
#endif

namespace orvane {

ORVANE_ALWAYS_INLINE void prefetchForRead(const void* at) {
  _mm_prefetch(static_cast<const char*>(at), _MM_HINT_T0);
}

}  // namespace orvane
