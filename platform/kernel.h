// The module, its embedded resources, the millisecond tick clock and start-up information.
#pragma once

#include "platform/types.h"

// Milliseconds since the driver started. The headless driver's clock is virtual: it stands
// still while the program computes and jumps when the program waits.
DWORD GetTickCount();
// Waits at least the given number of milliseconds without handling messages; shows what
// has been drawn first.
void Sleep(DWORD milliseconds);

// The program's one module (its resources live in the executable).
HMODULE GetModuleHandle(LPCSTR moduleName);

// Resource types.
inline constexpr WORD RT_CURSOR = 1;
inline constexpr WORD RT_BITMAP = 2;
inline constexpr WORD RT_ICON = 3;
inline constexpr WORD RT_MENU = 4;
inline constexpr WORD RT_DIALOG = 5;
inline constexpr WORD RT_STRING = 6;
inline constexpr WORD RT_ACCELERATOR = 9;
inline constexpr WORD RT_RCDATA = 10;
inline constexpr WORD RT_GROUP_ICON = 14;
// Wave sounds are resources of the named type "WAVE".

// Names match without regard to case. FindResource answers 0 when there is no such resource.
HRSRC FindResource(HMODULE module, ResName name, ResName type);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
const void* LockResource(HGLOBAL loaded);
BOOL FreeResource(HGLOBAL loaded);
DWORD SizeofResource(HMODULE module, HRSRC resource);

// Start-up information: the show state the launcher asked for.
inline constexpr DWORD STARTF_USESHOWWINDOW = 0x00000001;
struct STARTUPINFO {
    DWORD cb = sizeof(STARTUPINFO);
    DWORD dwFlags = 0;
    WORD wShowWindow = 0;
};
void GetStartupInfo(STARTUPINFO* info);
