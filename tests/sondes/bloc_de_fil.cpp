// A module opened at run time with a thread-local block of 40 bytes, the size of the engine's: the
// dynamic loader takes each thread's block from the heap at its first use in that thread.
thread_local void* Bloc[5];

extern "C" void** BlocDuFil() { return Bloc; }
