// The settings file's contents in memory, and the registry editor's export text (REGEDIT4)
// that holds them on disk. The file is the player's to read and edit by hand, so the reader
// takes every section and value it can understand and counts the lines it could not; those
// lines would be lost by the next rewrite, which is why the store keeps a copy first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::registry {

struct Value {
    std::string name; // "" is the key's default value, written as @
    std::uint32_t type = 0;
    std::vector<std::uint8_t> data;
    friend bool operator==(const Value&, const Value&) = default;
};

struct Key {
    std::string path; // full path with its root, e.g. HKEY_CURRENT_USER\Software\Quorvel
    std::vector<Value> values; // in the order they were first set; changed only through Set and Remove
    friend bool operator==(const Key& a, const Key& b) {
        return a.path == b.path && a.values == b.values;
    }

    // Names match without regard to case.
    const Value* Find(std::string_view name) const;
    // Answers whether anything changed; `existed` tells whether a value of the name was there.
    bool Set(Value value, bool* existed = nullptr);
    bool Remove(std::string_view name);

private:
    // Each value's place in `values` by its folded name, so that a key of many values is read
    // and written in time linear in its size.
    std::unordered_map<std::string, std::size_t> places_;
};

// Key paths and names compare without regard to ASCII case.
std::string FoldCase(std::string_view text);

class Document {
public:
    const Key* Find(std::string_view path) const;
    Key* Find(std::string_view path);
    // The key and every parent it lacks; `created` tells whether any key was added.
    Key& Ensure(std::string_view path, bool* created = nullptr);
    // Keys in tree order: a parent before its children, siblings by name.
    const std::map<std::string, Key>& Keys() const { return keys_; }
    friend bool operator==(const Document&, const Document&) = default;

private:
    std::map<std::string, Key> keys_;
};

// A usable key path: components separated by single backslashes, none empty, no control
// characters (they could not be written back on one line).
bool IsValidKeyPath(std::string_view path);
bool IsValidValueName(std::string_view name);

struct ParsedText {
    Document document;
    std::size_t droppedLines = 0; // lines the reader could not use
};

ParsedText ParseRegistryText(std::string_view text);
// Text that ParseRegistryText reads back into the same document with no dropped lines.
std::string FormatRegistryText(const Document& document);

} // namespace platform::registry
