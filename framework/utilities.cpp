/*
 * Turns numbers into text and does the arithmetic, sorting and rectangle measuring that window and
 * game code share. Inputs are mostly 16-bit; steps that could overflow are worked out in a wider
 * type and then cut back. No state is kept, so calls need no particular order.
 */
#include "framework/utilities.h"

#include <charconv>

std::string IntToText(std::int16_t value) {
    char buffer[IntTextBufferSize];
    return IntToPChar(value, buffer);
}

char* IntToPChar(std::int16_t value, char* buffer) {
    // Six characters hold "-32768"; the seventh is the terminator.
    const auto result = std::to_chars(buffer, buffer + IntTextBufferSize - 1, value);
    *result.ptr = '\0';
    return buffer;
}

std::int16_t Min(std::int16_t a, std::int16_t b) { return a < b ? a : b; }

std::int16_t Max(std::int16_t a, std::int16_t b) { return a > b ? a : b; }

std::int16_t Centre(std::int16_t extent, std::int16_t low, std::int16_t high) {
    // An odd pixel left over goes after the extent: 71 within 0..639 starts at 569 / 2 = 284.
    const std::int32_t start = low + (std::int32_t(high) - low + 1 - extent) / 2;
    return std::int16_t(start);
}

std::int16_t Choose(bool flag, std::int16_t a, std::int16_t b) { return flag ? a : b; }

void Toggle(bool& flag) { flag = !flag; }

std::int32_t MulToLong(std::int16_t a, std::int16_t b) { return std::int32_t(a) * b; }

std::int16_t DivToShort(std::int32_t a, std::int16_t b) {
    // -2^31 / -1 is the one quotient that does not fit 32 bits; in 64 it truncates cleanly.
    return std::int16_t(std::int64_t(a) / b);
}

std::uint32_t Factorial(std::uint16_t n) {
    std::uint32_t product = 1;
    // The counter is wider than n: a 16-bit one would wrap at n = 65535 and the loop would never
    // end.
    for (std::uint32_t k = 2; k <= n; ++k) product *= k;
    return product;
}

std::string NewShortText(std::string_view text) {
    return std::string(text.substr(0, ShortTextMaxLength));
}

std::string Spaces(std::uint16_t n) { return std::string(n, ' '); }

char LastChar(std::string_view text) { return text.empty() ? '\0' : text.back(); }

void SelectionSort(std::span<std::uint8_t> items, ByteCompare compare) {
    // Written as i + 1 < size because size - 1 would wrap to a huge number for an empty span.
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        std::size_t best = i;
        std::uint8_t bestValue = items[i];
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            // Strictly less: a tie keeps the earlier best.
            if (compare(items[j], bestValue) < 0) {
                best = j;
                bestValue = items[j];
            }
        }
        items[best] = items[i];
        items[i] = bestValue;
    }
}

std::int16_t RectangleWidth(const RECT& rect) { return std::int16_t(rect.right - rect.left); }

std::int16_t RectangleHeight(const RECT& rect) { return std::int16_t(rect.bottom - rect.top); }
