// Per-window records of the platform's own window classes (a button's check state, a scroll
// bar's range), kept beside the window manager's table and keyed by window handle. A record
// is made at first need and goes with WM_NCDESTROY.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/types.h"

namespace platform::ui {

template <class State> class WindowStateMap {
public:
    State* Find(HWND window) const {
        auto it = map_.find(window.value);
        return it == map_.end() ? nullptr : it->second.get();
    }
    State& Ensure(HWND window) {
        std::unique_ptr<State>& slot = map_[window.value];
        if (!slot) slot = std::make_unique<State>();
        return *slot;
    }
    void Erase(HWND window) { map_.erase(window.value); }

private:
    std::unordered_map<std::uint32_t, std::unique_ptr<State>> map_;
};

} // namespace platform::ui
