// The three card sizes the resources carry pieces for, and the id each series starts at.
#pragma once

namespace cardart {

enum class Series { Small, Medium, Large };

constexpr Series kAllSeries[] = {Series::Small, Series::Medium, Series::Large};

constexpr int SeriesBase(Series series) {
    switch (series) {
    case Series::Small: return 8500;
    case Series::Medium: return 8100;
    case Series::Large: return 8300;
    }
    return 8300;
}

constexpr const char* SeriesName(Series series) {
    switch (series) {
    case Series::Small: return "small";
    case Series::Medium: return "medium";
    case Series::Large: return "large";
    }
    return "large";
}

} // namespace cardart
