// The program's embedded resources, compiled in from resources/manifest.txt at build time.
#pragma once

// Makes them visible to FindResource and the resource loaders. The program calls it once at
// start; calling it again (each test's set-up) does nothing more.
void RegisterPellixResources();
