// The leak check that ends every process of the sanitizer build, on what the engine's threads
// leave it: a thread that is still running when the process ends, whose thread-local block in a
// module opened at run time starts 16 bytes into a page of the heap, and holds the only reference
// to a heap block. The check must neither stop on a fault nor report that block. With --fuite, a
// block is also lost for good, and the check must report it.
//
//   sonde-fuites MODULE [--fuite]
//
// Exit status 77 when the thread-local block could not be put at that place.
#include <dlfcn.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using TBlocDuFil = void** (*)();

constexpr std::uintptr_t Page = 4096;
// The heap hands out blocks of one size in rising order, 64 bytes apart (16 bytes of header):
// after a block at this place in a page, the next starts 16 bytes into the following page.
constexpr std::uintptr_t AvantLaPage = Page - 48;

// The blocks taken to reach the place, reachable for the process's life.
std::vector<void*>* Cales = new std::vector<void*>;

// In the calling thread: blocks of the thread-local block's size until the next one falls 16 bytes
// into a page, then the thread's first use of the module's block. True when it landed there.
bool Placer(TBlocDuFil blocDuFil) {
  for (int i = 0; i < 1024; ++i) {
    Cales->push_back(std::malloc(40));
    if ((reinterpret_cast<std::uintptr_t>(Cales->back()) & (Page - 1)) == AvantLaPage) break;
  }
  return (reinterpret_cast<std::uintptr_t>(blocDuFil()) & (Page - 1)) == 16;
}

// The block the thread's block alone holds; made in a frame of its own, whose traces the next
// call wipes, so that nothing but the thread-local block keeps the address.
[[gnu::noinline]] void Retenir(TBlocDuFil blocDuFil) { blocDuFil()[0] = std::malloc(72); }

[[gnu::noinline]] void EffacerLaPile() {
  volatile char pile[4096];
  for (volatile char& octet : pile) octet = 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  void* module = dlopen(argv[1], RTLD_NOW);
  if (module == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 2;
  }
  const auto blocDuFil = reinterpret_cast<TBlocDuFil>(dlsym(module, "BlocDuFil"));
  if (blocDuFil == nullptr) return 2;
  Cales->reserve(1 << 16);

  // Each try in a thread of its own: a thread's block is made once. The thread that placed it
  // stays until the process ends.
  std::mutex garde;
  std::condition_variable fini;
  bool place = false;
  for (int essai = 0; essai < 64 && !place; ++essai) {
    bool repondu = false;
    std::thread fil([&] {
      const bool reussi = Placer(blocDuFil);
      if (reussi) {
        Retenir(blocDuFil);
        EffacerLaPile();
      }
      {
        // Told under the lock: once it is let go, the thread touches nothing of the loop's.
        std::lock_guard<std::mutex> verrou(garde);
        place = reussi;
        repondu = true;
        fini.notify_one();
      }
      if (reussi)
        for (;;) pause();
    });
    std::unique_lock<std::mutex> verrou(garde);
    fini.wait(verrou, [&] { return repondu; });
    verrou.unlock();
    if (place)
      fil.detach();
    else
      fil.join();
  }
  if (!place) return 77;

  if (argc > 2 && std::strcmp(argv[2], "--fuite") == 0)
    // Lost in a thread that ends: no copy of the address stays on a stack the check reads.
    std::thread([] {
      void* volatile perdu = std::malloc(24);
      static_cast<void>(perdu);
    }).join();
  return 0;
}
