#pragma once
// The program's own message pump inside long waits: dispatches what is pending and returns at
// once when nothing is.
void TraiterMessage();
