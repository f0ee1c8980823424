// The registered resource tables and the kernel's resource calls over them. Resource data is
// static and lives as long as the program, so loading is only a look-up: a resource handle
// and its loaded handle carry the same value, and freeing has nothing to release.
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/handle_table.h"
#include "platform/kernel.h"
#include "platform/services/resource_lookup.h"

namespace platform {
namespace {

struct Table {
    const EmbeddedResource* entries;
    std::size_t count;
};

struct ResourceState {
    std::vector<Table> tables;
    // Each entry gets one handle the first time it is found, so repeated look-ups (a sound
    // played every deal) do not fill the table.
    HandleTable<const EmbeddedResource*> handles;
    std::unordered_map<const EmbeddedResource*, std::uint32_t> handleOf;
};

ResourceState& State() {
    static ResourceState state;
    return state;
}

bool SameText(const char* a, const char* b) {
    if (!a || !b) return false;
    for (; *a && *b; ++a, ++b) {
        char x = (*a >= 'A' && *a <= 'Z') ? static_cast<char>(*a - 'A' + 'a') : *a;
        char y = (*b >= 'A' && *b <= 'Z') ? static_cast<char>(*b - 'A' + 'a') : *b;
        if (x != y) return false;
    }
    return *a == *b;
}

bool Matches(WORD number, const char* text, ResName wanted) {
    if (wanted.IsNumber()) return text == nullptr && number == wanted.id;
    return SameText(text, wanted.name);
}

const EmbeddedResource* EntryOf(std::uint32_t handle) {
    const EmbeddedResource* const* entry = State().handles.Get(handle);
    return entry ? *entry : nullptr;
}

} // namespace

void RegisterResources(const EmbeddedResource* entries, std::size_t count) {
    if (!entries) return;
    std::vector<Table>& tables = State().tables;
    // Registering the same table again (each test's set-up, say) must not search it twice.
    for (const Table& table : tables) {
        if (table.entries == entries) return;
    }
    tables.push_back(Table{entries, count});
}

void ClearRegisteredResources() {
    ResourceState& state = State();
    // Removing rather than clearing the handle table keeps old handles stale for good.
    for (const auto& [entry, handle] : state.handleOf) state.handles.Remove(handle);
    state.handleOf.clear();
    state.tables.clear();
}

const EmbeddedResource* FindEmbeddedResource(ResName name, ResName type) {
    if (!name.IsNumber() && !name.name) return nullptr;
    const std::vector<Table>& tables = State().tables;
    for (auto table = tables.rbegin(); table != tables.rend(); ++table) {
        for (std::size_t i = 0; i < table->count; ++i) {
            const EmbeddedResource& entry = table->entries[i];
            if (Matches(entry.type, entry.typeName, type) && Matches(entry.id, entry.name, name)) {
                return &entry;
            }
        }
    }
    return nullptr;
}

} // namespace platform

using namespace platform;

HRSRC FindResource(HMODULE, ResName name, ResName type) {
    const EmbeddedResource* entry = FindEmbeddedResource(name, type);
    if (!entry) return HRSRC();
    ResourceState& state = State();
    auto [it, added] = state.handleOf.try_emplace(entry, 0);
    if (added) {
        it->second = state.handles.Add(std::make_unique<const EmbeddedResource*>(entry));
        if (!it->second) {
            state.handleOf.erase(it);
            return HRSRC();
        }
    }
    return HRSRC(it->second);
}

HGLOBAL LoadResource(HMODULE, HRSRC resource) {
    return EntryOf(resource.value) ? HGLOBAL(resource.value) : HGLOBAL();
}

const void* LockResource(HGLOBAL loaded) {
    const EmbeddedResource* entry = EntryOf(loaded.value);
    return entry ? entry->data : nullptr;
}

// FALSE is the success answer of this call; there is nothing to give back.
BOOL FreeResource(HGLOBAL) { return FALSE; }

DWORD SizeofResource(HMODULE, HRSRC resource) {
    const EmbeddedResource* entry = EntryOf(resource.value);
    return entry ? static_cast<DWORD>(entry->size) : 0;
}
