// Scripted play of the real program needs deals known in advance: a test that drives the
// window with mouse input computes the cards from the same generator and the same seed.
#pragma once

// When PELLIX_SEED holds a decimal number, restarts the random generator with it, so every
// deal from then on follows from that number. Called after the application has started
// (which seeds from the clock) and before the first game is dealt. Without the variable, or
// with anything but digits in it, the deals stay those of the clock.
void SeedFromEnvironment();
