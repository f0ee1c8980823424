// The pane at the right end of the status bar that says whether the table in play can still
// be won: "Winnable", "Not winnable", "..." while a search runs, and nothing when no search
// could tell in time.
#pragma once

#include <cstdint>
#include <string>

#include "framework/status_bar.h"

inline constexpr const char* WinnableText = "Winnable";
inline constexpr const char* NotWinnableText = "Not winnable";
inline constexpr const char* SearchingText = "...";
inline constexpr std::int16_t WinnablePaneWidth = 130;
// From the bar's right end, as far as the score box is from its left end.
inline constexpr std::int16_t WinnablePaneMargin = 11;

// What is known of the table in play.
enum class Winnability : std::uint8_t { Unknown, Searching, Winnable, NotWinnable };

// The pane's text; empty for Unknown.
const char* WinnabilityText(Winnability known);

class WinnablePane {
public:
    // Made empty at the bar's right end.
    explicit WinnablePane(TToolBar& bar);
    // Takes the pane off the bar, which paints itself where it was.
    ~WinnablePane();
    WinnablePane(const WinnablePane&) = delete;
    WinnablePane& operator=(const WinnablePane&) = delete;

    // Repaints only when the text changes.
    void Show(Winnability known);
    // Back at the bar's right end, once the bar's width changed.
    void Place();
    const std::string& Text() const { return box.Text; }
    HWND Handle() const { return box.Handle; }

private:
    std::int16_t Left() const;

    TToolBar& bar;
    TBarTextBox box;
};
