// The settings store in memory. The file is parsed once and kept with its stamp; a read looks
// at the stamp (one stat) and parses again only when the file changed on disk, so a hand edit
// or another running copy's write is seen. A change is made at once on the copy in memory and
// kept in a list of changes; the list is written in one replacement of the file when the
// program next waits for the player (platform/core/pending_writes.h) and when it ends. The
// write takes the lock, reads the file as it is then and makes this copy's changes on that,
// so what another copy wrote meanwhile and this one did not change is kept.
#pragma once

#include <functional>

#include "platform/services/registry_file.h"

namespace platform::registry {

// The store as this copy sees it: the file's contents with the changes not yet written.
const Document& CurrentDocument();

// A change of the document, made now and again onto the file's contents at the next write;
// it answers whether it changed anything, and must depend on nothing but the document.
using Change = std::function<bool(Document&)>;

// Makes the change. False when the store cannot be written (no folder, a lock that cannot be
// had, a file that cannot be read, a path that is no regular file): nothing changes then.
// A failure is said once per run on standard error, with the path and the reason.
bool ChangeStore(Change change);

// Writes the changes made since the last write; true when there were none or they are on
// disk. After a failed write the copy in memory is the file's again: failed writes are lost.
bool FlushStore();

// Lets the next failure be said again (for tests, which run many stores in one process).
void ForgetReportedWriteFailure();

} // namespace platform::registry
