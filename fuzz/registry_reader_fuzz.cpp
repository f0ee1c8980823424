// The settings file reader against arbitrary text: it must never crash or hang, and whatever
// it reads must survive being written back and read again unchanged, or a rewrite of a damaged
// file would lose or alter values the reader had accepted.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/services/registry_text.h"

using namespace platform::registry;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    ParsedText parsed = ParseRegistryText(text);

    std::string written = FormatRegistryText(parsed.document);
    ParsedText again = ParseRegistryText(written);
    if (again.droppedLines != 0 || !(again.document == parsed.document)) std::abort();
    if (FormatRegistryText(again.document) != written) std::abort();

    // Look-ups walk the same structures the registry calls use.
    for (const auto& [order, key] : parsed.document.Keys()) {
        if (parsed.document.Find(FoldCase(key.path)) != &key) std::abort();
        for (const Value& value : key.values) {
            if (key.Find(FoldCase(value.name)) == nullptr) std::abort();
        }
    }
    return 0;
}
