#pragma once
// A long piece of work that must not freeze the windows: it runs on a thread of its own while
// this thread keeps them painted.
#include <functional>

// Runs the work on a thread of its own and, meanwhile, dispatches this thread's window events
// (user input stays queued) and calls aChaqueTour about ten times a second. Returns once the work
// has ended, even after a stop request; an exception the work raised is raised again here.
void ExecuterEnFond(const std::function<void()>& travail,
                    const std::function<void()>& aChaqueTour = {});
