#pragma once
// For its lifetime the process cannot grow a file past the given size: past it the system refuses
// every write with an error, as it does on a full disk (the program's start-up, which the tests'
// own start runs too, keeps the system from ending the process instead), so the tests stand it
// for a disk that fills up (a full file system would need the administrator to mount one).
#include <sys/resource.h>

class LimiteTailleFichiers {
 public:
  explicit LimiteTailleFichiers(rlim_t octets);
  ~LimiteTailleFichiers();
  LimiteTailleFichiers(const LimiteTailleFichiers&) = delete;
  LimiteTailleFichiers& operator=(const LimiteTailleFichiers&) = delete;

 private:
  rlimit Avant{};
};
