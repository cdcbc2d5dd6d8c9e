#pragma once
// For its lifetime the process cannot grow a file past the given size: past it the system refuses
// every write with an error, as it does on a full disk, so the tests stand it for a disk that
// fills up (a full file system would need the administrator to mount one).
#include <sys/resource.h>

class LimiteTailleFichiers {
 public:
  explicit LimiteTailleFichiers(rlim_t octets);
  ~LimiteTailleFichiers();
  LimiteTailleFichiers(const LimiteTailleFichiers&) = delete;
  LimiteTailleFichiers& operator=(const LimiteTailleFichiers&) = delete;

 private:
  rlimit Avant{};
  void (*SignalAvant)(int) = nullptr;
};
