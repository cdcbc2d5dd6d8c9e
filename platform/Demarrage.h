#pragma once
// What every program of ours does first, before it writes anything.

// A file grown past the size the system allows this process (a limit set by the administrator or
// the session) is refused as a full disk is: the write fails with its error, which the program
// tells and cleans up after, instead of the system ending the program on the spot and leaving
// its half-written file behind.
void PreparerProcessus();
