/*
 * Keeps one shared brush for the table; a new TableColor does not reach an existing brush until
 * that is recreated or deleted.
 */
#include "table/table_colour.h"

#include "platform/gdi.h"

COLORREF TableColor = DefaultTableColor;
HBRUSH TableBrush;

HBRUSH EnsureTableBrush() {
    if (!TableBrush) TableBrush = CreateSolidBrush(TableColor);
    return TableBrush;
}

void RecreateTableBrush() {
    DeleteTableBrush();
    TableBrush = CreateSolidBrush(TableColor);
}

void DeleteTableBrush() {
    if (TableBrush) DeleteObject(TableBrush);
    // Otherwise EnsureTableBrush would answer the deleted handle.
    TableBrush = HBRUSH();
}

std::uint8_t ColourComponent(std::int32_t stored) { return std::uint8_t(stored & 0xFF); }
