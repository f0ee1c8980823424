// The resource manifest: one statement per line, `#` starts a comment.
//
//   file    TYPE KEY  PATH          one file; KEY is a number or a name
//   folder  TYPE DIR  PATTERN       every file in DIR whose name fits PATTERN, where `#` stands
//                                   for the decimal number that becomes the resource's id
//   dialog  PATH                    a dialog template, named by its own `dialog "NAME"` line
//   strings PATH                    a string table: lines of `ID "TEXT"`
//   accelerators PATH [COMMANDS]    a table of keyboard shortcuts, named by its own
//                                   `accelerators "NAME"` line (see accelerators.h), its
//                                   commands named as the header COMMANDS says them
//
// TYPE is BITMAP, ICON, DIALOG, STRING, ACCELERATOR, RCDATA or any other word as a named type
// (WAVE).
// Relative paths start at the manifest's folder. ${NAME} is replaced by a value given on the
// command line; a statement using a name that was not given is skipped, which is how the
// build leaves out generated art whose generator is not there.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/rescomp/resource_item.h"

namespace rescomp {

struct ManifestResult {
    std::vector<ResourceItem> items;
    std::vector<std::string> notes;  // statements skipped
    std::string error;               // empty on success
};

ManifestResult ReadManifest(const std::string& path,
                            const std::map<std::string, std::string>& variables);

} // namespace rescomp
