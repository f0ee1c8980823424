/*
 * Tests the menu functions on handles alone, without a window or input. Items are found by
 * command, which searches pop-ups too, or by position, which counts within one menu. A pop-up
 * attached to a bar is destroyed with it unless it is removed first. The item count tells the
 * states apart: 0 for an empty menu, -1 for a handle that is no longer valid.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/user.h"

namespace {

// Reads a menu as a list, with "-" for each separator. A dead handle has the count -1, so the loop
// does not run and the list is empty.
std::vector<std::string> Texts(HMENU menu) {
    std::vector<std::string> out;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char buffer[80];
        GetMenuString(menu, static_cast<UINT>(i), buffer, sizeof buffer, MF_BYPOSITION);
        out.push_back(GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR
                          ? "-"
                          : buffer);
    }
    return out;
}

// The program builds its Game menu by appending, inserting before commands, inserting at
// positions and deleting by position; the result must read in exactly this order.
TEST(MenuStore, BuildsTheGameMenuByCommandAndPosition) {
    HMENU bar = CreateMenu();
    HMENU game = CreatePopupMenu();
    ASSERT_TRUE(AppendMenu(game, MF_STRING, 247, "&New"));
    ASSERT_TRUE(AppendMenu(game, MF_STRING, 246, "E&xit"));
    ASSERT_TRUE(AppendMenu(bar, MF_POPUP, HandleToWParam(game), "&Game"));
    // Rename by command through the bar: the search reaches into its pop-ups.
    ASSERT_TRUE(ModifyMenu(bar, 246, MF_BYCOMMAND | MF_STRING, 246, "Quit"));
    // Goes through the bar although the command is in the game menu, so the new item must land
    // beside Quit and not on the bar.
    ASSERT_TRUE(InsertMenu(bar, 246, MF_BYCOMMAND, 120, "Redeal"));
    ASSERT_TRUE(InsertMenu(bar, 246, MF_BYCOMMAND | MF_SEPARATOR, 0, nullptr));
    ASSERT_TRUE(InsertMenu(game, 246, MF_BYCOMMAND | MF_SEPARATOR, 0, nullptr));
    const char* names[] = {"Gaps", "Golf", "Pyramid", "Klondike", "Solitaire"};
    for (int i = 0; i < 5; ++i) {
        // Each name goes in at position 3 and pushes the earlier ones down, so the array ends up
        // reversed: Gaps goes in first with 1404 and comes last, Solitaire goes in last with 1400
        // and comes first.
        ASSERT_TRUE(InsertMenu(game, 3, MF_BYPOSITION, 1404u - i, names[i]));
    }
    ASSERT_TRUE(InsertMenu(game, 246, MF_BYCOMMAND, 100, "Variations..."));
    ASSERT_TRUE(InsertMenu(game, 246, MF_BYCOMMAND | MF_SEPARATOR, 0, nullptr));
    // Position 1 is "Redeal" by now; without it Solitaire moves from 3 to 2.
    ASSERT_TRUE(DeleteMenu(game, 1, MF_BYPOSITION));
    EXPECT_EQ(Texts(game), (std::vector<std::string>{"&New", "-", "Solitaire", "Klondike",
                                                     "Pyramid", "Golf", "Gaps", "-",
                                                     "Variations...", "-", "Quit"}));
    EXPECT_EQ(GetMenuItemID(game, 2), 1400u);
    EXPECT_EQ(GetSubMenu(bar, 0), game);
    // Takes the game menu along, since it is attached to the bar.
    DestroyMenu(bar);
}

TEST(MenuStore, CheckAndGreyAnswerThePreviousState) {
    HMENU menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING | MF_CHECKED, 205, "&Sound effects");
    // The call answers the state before the change, so this reports the check mark that AppendMenu
    // set.
    EXPECT_EQ(CheckMenuItem(menu, 205, MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(CheckMenuItem(menu, 205, MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(GetMenuState(menu, 205, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
    EXPECT_EQ(EnableMenuItem(menu, 205, MF_GRAYED), static_cast<BOOL>(MF_ENABLED));
    // Position 0 is the same item as command 205, so this sees the grey state just set.
    EXPECT_EQ(EnableMenuItem(menu, 0, MF_BYPOSITION | MF_ENABLED), static_cast<BOOL>(MF_GRAYED));
    // A missing item needs an answer of its own, because 0 already means that the item was
    // unchecked.
    EXPECT_EQ(CheckMenuItem(menu, 999, MF_CHECKED), 0xFFFFFFFFu);
    EXPECT_EQ(EnableMenuItem(menu, 999, MF_GRAYED), -1);
    DestroyMenu(menu);
}

TEST(MenuStore, DeleteDestroysAPopupAndRemoveKeepsIt) {
    HMENU bar = CreateMenu();
    HMENU kept = CreatePopupMenu();
    HMENU gone = CreatePopupMenu();
    AppendMenu(bar, MF_POPUP, HandleToWParam(kept), "&Options");
    AppendMenu(bar, MF_POPUP, HandleToWParam(gone), "&Help");
    EXPECT_TRUE(RemoveMenu(bar, 0, MF_BYPOSITION));
    // Once "&Options" is removed, "&Help" has moved up to position 0.
    EXPECT_TRUE(DeleteMenu(bar, 0, MF_BYPOSITION));
    EXPECT_EQ(GetMenuItemCount(bar), 0);
    EXPECT_EQ(GetMenuItemCount(kept), 0);
    EXPECT_EQ(GetMenuItemCount(gone), -1);
    // The removed pop-up belongs to no bar any more and has to be destroyed by itself.
    DestroyMenu(kept);
    DestroyMenu(bar);
}

TEST(MenuStore, StaleAndForgedHandlesFail) {
    HMENU menu = CreateMenu();
    HMENU sub = CreatePopupMenu();
    AppendMenu(menu, MF_POPUP, HandleToWParam(sub), "&Game");
    EXPECT_TRUE(DestroyMenu(menu));
    // The value of the handle is unchanged, but it must no longer name a menu.
    EXPECT_FALSE(DestroyMenu(menu));
    EXPECT_EQ(GetMenuItemCount(sub), -1) << "destroying a menu destroys its pop-ups";
    EXPECT_FALSE(AppendMenu(menu, MF_STRING, 1, "x"));
    EXPECT_FALSE(AppendMenu(HMENU(12345), MF_STRING, 1, "x"));
    HMENU other = CreateMenu();
    EXPECT_FALSE(AppendMenu(other, MF_POPUP, 0xBAD, "bad pop-up"));
    EXPECT_FALSE(InsertMenu(other, 77, MF_BYCOMMAND, 1, "before nothing"));
    EXPECT_FALSE(DeleteMenu(other, 5, MF_BYPOSITION));
    DestroyMenu(other);
}

TEST(MenuStore, AMenuMadeItsOwnDescendantDoesNotHangTheSearch) {
    HMENU a = CreatePopupMenu();
    HMENU b = CreatePopupMenu();
    AppendMenu(a, MF_POPUP, HandleToWParam(b), "b");
    AppendMenu(b, MF_POPUP, HandleToWParam(a), "a");
    // The search follows a to b and back to a. It has to notice the circle and answer that 42 is
    // not there.
    EXPECT_EQ(CheckMenuItem(a, 42, MF_CHECKED), 0xFFFFFFFFu);
    // Destroying has to cope with the circle as well, and still takes b with it.
    EXPECT_TRUE(DestroyMenu(a));
    EXPECT_EQ(GetMenuItemCount(b), -1);
}

} // namespace
