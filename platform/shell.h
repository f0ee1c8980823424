// Opening an address with the desktop's opener.
#pragma once

#include "platform/types.h"

// Opens an http or https address with the verb "open". Answers a value above 32 on success,
// as the platform does; any other address, verb or a missing opener does nothing and answers
// a value of 32 or less.
INT_PTR ShellExecute(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                     int showCommand);
