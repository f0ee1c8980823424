// The solitaire pile base.
#pragma once

#include "solitaire/sol_pile_base.h"
