#pragma once
// The millisecond tick counter: a steady count that wraps around like the system's tick.
unsigned TickMillisecondes();
