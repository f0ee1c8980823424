#include "platform/services/registry_text.h"

namespace platform::registry {
namespace {

// Folds ASCII letters only, so the result does not depend on the locale and other bytes must match
// exactly.
char FoldChar(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The map's order key: folded, with the separator sorting below every other character, so a
// key's children follow it directly and the file reads as a tree.
std::string OrderKey(std::string_view path) {
    // Without the swap a-b would sort between a and a\b, as '-' is below the backslash. Valid
    // paths hold no control characters, so \x01 cannot clash.
    std::string key = FoldCase(path);
    for (char& c : key) {
        if (c == '\\') c = '\x01';
    }
    return key;
}

bool HasControlCharacter(std::string_view text) {
    for (char c : text) {
        // The cast keeps bytes from 0x80 up, as in UTF-8 text, from turning negative and being
        // rejected.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
    }
    return false;
}

} // namespace

std::string FoldCase(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) c = FoldChar(c);
    return folded;
}

bool IsValidKeyPath(std::string_view path) {
    if (path.empty() || HasControlCharacter(path)) return false;
    if (path.front() == '\\' || path.back() == '\\') return false;
    return path.find("\\\\") == std::string_view::npos;
}

// An empty name passes; the registry calls use it when no value name is given.
bool IsValidValueName(std::string_view name) { return !HasControlCharacter(name); }

const Value* Key::Find(std::string_view name) const {
    auto it = places_.find(FoldCase(name));
    return it == places_.end() ? nullptr : &values[it->second];
}

bool Key::Set(Value value, bool* existed) {
    auto [it, added] = places_.try_emplace(FoldCase(value.name), values.size());
    if (existed) *existed = !added;
    if (added) {
        values.push_back(std::move(value));
        return true;
    }
    Value& existing = values[it->second];
    if (existing.type == value.type && existing.data == value.data) return false;
    existing.type = value.type;
    existing.data = std::move(value.data);
    return true;
}

bool Key::Remove(std::string_view name) {
    auto it = places_.find(FoldCase(name));
    if (it == places_.end()) return false;
    const std::size_t place = it->second;
    places_.erase(it);
    values.erase(values.begin() + static_cast<std::ptrdiff_t>(place));
    for (auto& [folded, index] : places_) {
        if (index > place) --index;
    }
    return true;
}

const Key* Document::Find(std::string_view path) const {
    auto it = keys_.find(OrderKey(path));
    return it == keys_.end() ? nullptr : &it->second;
}

Key* Document::Find(std::string_view path) {
    auto it = keys_.find(OrderKey(path));
    return it == keys_.end() ? nullptr : &it->second;
}

Key& Document::Ensure(std::string_view path, bool* created) {
    if (created) *created = false;
    // Parents first, so that a key never exists without the keys above it. The root (the hive's
    // name) is not a key of its own unless the file names it.
    std::size_t root = path.find('\\');
    if (root == std::string_view::npos) root = path.size();
    // The search starts past the root's separator, so R\A\B adds R\A here and R\A\B below, but not
    // R. A newly added parent alone is enough to set created.
    for (std::size_t cut = path.find('\\', root + 1); cut != std::string_view::npos;
         cut = path.find('\\', cut + 1)) {
        auto [it, added] = keys_.try_emplace(OrderKey(path.substr(0, cut)));
        if (added) {
            it->second.path = std::string(path.substr(0, cut));
            if (created) *created = true;
        }
    }
    auto [it, added] = keys_.try_emplace(OrderKey(path));
    if (added) {
        it->second.path = std::string(path);
        if (created) *created = true;
    }
    return it->second;
}

} // namespace platform::registry
