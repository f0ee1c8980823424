// Small stand-ins for the program's resources: the menu strings and a dialog template of the
// tests' own.
#pragma once

inline constexpr const char* TestDialogTemplate = "FRAMEWORK_TEST";
// Controls of the test dialog besides OK (1) and Cancel (2).
inline constexpr int TestDialogOtherButton = 105;

void RegisterFrameworkTestResources();
