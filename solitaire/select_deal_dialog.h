// Select Deal: asks for the number of a deal. OK with a number outside the range says so and
// keeps the dialog open; the number read is in Chosen once it closes with OK.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/dialog_object.h"

inline constexpr const char* SelectDealTemplate = "SELECT_DEAL";
inline constexpr int DealNumberBox = 102;
inline constexpr const char* BadDealNumberText =
    "A deal number is a whole number from 0 to 18446744073709551615.";
inline constexpr const char* BadDealNumberCaption = "Select Deal";

class SelectDealDialog : public ODialog {
public:
    // The box starts with the number of the deal in play, when it has one.
    SelectDealDialog(HWND parent, std::optional<std::uint64_t> current);

    bool OnInitDialog() override;
    bool CanClose(std::int32_t buttonId) override;

    std::uint64_t Chosen = 0;

private:
    std::optional<std::uint64_t> current;
};
