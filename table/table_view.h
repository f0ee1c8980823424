// The table view: the child window that shows the table top with the piles on it, keeps the
// hotspot list, paints through an off-screen bitmap and routes the mouse to the hotspots.
#pragma once

#include <cstdint>

#include "framework/window_object.h"
#include "table/hotspot_collection.h"
#include "table/table_forward.h"
#include "table/move_mark.h"
#include "table/table_keyboard.h"

// The view window's name and child id inside the frame.
inline constexpr const char* TableViewWindowName = "Tabletop";
inline constexpr int TableViewChildId = 191;

// Paints the table-top background with the table brush.
class TTabletopWindow : public OWindow {
public:
    // The view paints its own background; answers 1 so the system does not.
    LRESULT OnEraseBackground(HDC dc) override;

    // The view operations, behind the window operations.
    // Fills the whole client rectangle in dc with the table brush, its pattern aligned to
    // (x, y) so a partial repaint meets the rest of the table seamlessly.
    virtual void PaintBackground(HDC dc, std::int16_t x, std::int16_t y);
};

// What hotspots ask of their view. The operations do nothing here; TTableView gives them
// their behaviour.
class TTableViewInterface : public TTabletopWindow {
public:
    virtual std::int16_t BottomEdge();
    virtual std::int16_t Margin();
    virtual std::int16_t TopEdge();
    // Paints the table region r into dc, whose origin stands for r's top-left corner.
    virtual void PaintArea(HDC dc, const RECT& r);
    // Repaints r on the window at once.
    virtual void RefreshArea(const RECT& r);
};

class TTableView : public TTableViewInterface {
public:
    TTableView();
    // Destroys every hotspot still registered, last to first.
    ~TTableView() override;

    LRESULT OnLButtonDown(WPARAM keys, std::int16_t x, std::int16_t y) override;
    LRESULT OnLButtonUp(WPARAM keys, std::int16_t x, std::int16_t y) override;
    LRESULT OnRButtonDown(WPARAM keys, std::int16_t x, std::int16_t y) override;
    LRESULT OnSize(WPARAM sizeType, std::int16_t width, std::int16_t height) override;

    std::int16_t BottomEdge() override;
    std::int16_t Margin() override;
    std::int16_t TopEdge() override;
    void PaintArea(HDC dc, const RECT& r) override;
    void RefreshArea(const RECT& r) override;

    // The second press of a double click lifts nothing, so that the double click reaches the
    // pile as one click on release; the press is held in case the pointer moves on.
    LRESULT OnLButtonDoubleClick(WPARAM keys, std::int16_t x, std::int16_t y);

    // The last-registered hotspot whose rectangle holds the point, or nullptr.
    Hotspot* HotspotAt(std::int16_t x, std::int16_t y);
    // Pixels of the largest off-screen bitmap a paint uses (a quarter of a megabyte).
    static constexpr int OffScreenBandPixels = 65536;
    // Paints r through an off-screen bitmap into dc at r's place.
    void PaintOffScreen(HDC dc, const RECT& r);

    // A key pressed while the table has the keyboard: answers whether the table took it.
    // Keys held with Ctrl, Alt or Shift are left to the shortcuts and the menus.
    bool OnTableKey(UINT virtualKey);
    // The keys start a gesture on the table, as a press of the mouse does; nothing here.
    virtual void OnKeyGesture();
    // The press a key gesture made is over.
    void ForgetPress() { press = LeftPress{}; }

    TCollectionOfHotspots Hotspots;
    // The focus the keys move and the gestures they make.
    TableKeyboard Keyboard{*this};
    // A hint's move, shown for a moment or until the next press, key or command.
    MoveMark Mark{*this};

protected:
    // The left button's last press as the view took it.
    struct LeftPress {
        // The hotspot under it, nullptr over bare table. A release that ends no drag is a
        // click on this hotspot, or on one that takes no presses when no other took this
        // one. It is compared, never followed: a game may have gone.
        Hotspot* hotspot = nullptr;
        // A double click's second press, not passed on to the hotspot yet.
        bool held = false;
        std::int16_t x = 0;
        std::int16_t y = 0;
        // No hotspot took it (bare table, or one that takes no presses); false until a
        // press is seen, so a release alone clicks nothing.
        bool untaken = false;
    };
    LeftPress press;
};

// Flicker-free painting and the pointer-move half of dragging.
class TPellixView : public TTableView {
public:
    // Sets TableColor. The owner is not used.
    TPellixView(OWindow* owner, COLORREF colour);

    // A drag that loses the mouse sends its cards back; double clicks reach the view.
    LRESULT WndProc(UINT message, WPARAM first, LPARAM second) override;
    // A held press that the pointer carries past the double-click rectangle becomes an
    // ordinary press, so the drag the player began starts whatever came before it.
    LRESULT OnMouseMove(WPARAM keys, std::int16_t x, std::int16_t y) override;
    void Paint(HDC dc, PAINTSTRUCT& paint) override;
};

// The hotspot list of a hotspot's view; nullptr for a view that keeps none.
TCollectionOfHotspots* HotspotsOf(ITableView* view);

// The current table view's client width and height, minus 1.
std::int16_t ViewMaxX();
std::int16_t ViewMaxY();
