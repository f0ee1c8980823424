/*
 * Seeds the shared random generator each time it is called.
 */
#include "cards/card_module.h"

#include "cards/random.h"

void InitCardModule() { Randomize(); }
