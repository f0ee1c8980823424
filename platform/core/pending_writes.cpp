/*
 * Keeps one replaceable callback in a function-local static, null until set; running it while null
 * does nothing.
 */
#include "platform/core/pending_writes.h"

namespace platform {

namespace {

PendingWritesFlush& Flush() {
    static PendingWritesFlush flush = nullptr;
    return flush;
}

} // namespace

void SetPendingWritesFlush(PendingWritesFlush flush) { Flush() = flush; }

void FlushPendingWrites() {
    if (const PendingWritesFlush flush = Flush()) flush();
}

} // namespace platform
