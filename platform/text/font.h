// A created font: what the program asked for, and (found at first use) the face and size
// that draw it.
#pragma once

#include <memory>
#include <string>

#include "platform/gdi.h"

namespace platform::text {

struct LogicalFont {
    int height = 0; // < 0 character height, > 0 cell height, 0 default
    int width = 0;
    int weight = FW_NORMAL;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    DWORD pitchAndFamily = 0;
    std::string faceName;
};

class SizedFace;

class Font {
public:
    explicit Font(LogicalFont logical) : logical_(std::move(logical)) {}
    const LogicalFont& Logical() const { return logical_; }
    // The face at its pixel size; looked up on first use so that start-up pays nothing.
    SizedFace& Sized();

private:
    LogicalFont logical_;
    std::shared_ptr<SizedFace> sized_;
};

// The font of the context (the default one if it was deleted).
Font& FontOf(HDC dc);

} // namespace platform::text
