/*
 * Counts the scopes that are on, so quick dealing lasts until the last ends.
 */
#include "framework/quick_dealing.h"

namespace {

int quickScopes = 0;

} // namespace

QuickDealing::QuickDealing(bool on) : on(on) {
    if (on) ++quickScopes;
}

QuickDealing::~QuickDealing() {
    if (on) --quickScopes;
}

bool DealingQuickly() { return quickScopes > 0; }
