#pragma once
// A project file's statements read into rows on a thread of its own and handed over in batches as
// they are read, so the load inserts the first rows while the rest of the file is still being
// read. The thread only reads the bytes it was given: it never touches the database nor shows
// anything. What refuses the file is known once every statement was read (Verdict); the loader
// tells it.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "database/ControleInstruction.h"

struct TVerdictLecture {
  bool Accepte = false;
  // What refuses it and is told: a text the file cannot hold (or a text a "|" cut), by its line
  // and the text as far as it could be read; or the reference values out of their range.
  std::optional<std::pair<int, std::string>> TexteIllisible;
  std::vector<std::string> HorsLimites;
  // The largest node id among the rows, -1 without a node row; nothing when a node row does not
  // write its id as a whole number (left to the column's default, or a text only the engine's
  // own conversion reads as it stored it).
  std::optional<std::int64_t> PlusGrandIdentifiant = -1;
};

class TLectureParallele {
 public:
  // Starts reading; the bytes and the columns must outlive it.
  TLectureParallele(std::string_view octets, const TColonnesConfiguration& colonnes);
  // Stops the reading where it stands and waits for the thread.
  ~TLectureParallele();
  TLectureParallele(const TLectureParallele&) = delete;
  TLectureParallele& operator=(const TLectureParallele&) = delete;

  // The next rows, in file order; empty once none is left: every statement read, or one that is
  // not a row of the configuration (the rows before it were handed over).
  std::vector<TInsertion> Suivantes();
  // Waits until the whole file was read; an exception the reading raised passes to the caller.
  TVerdictLecture Verdict();

 private:
  // The thread's work.
  void Lire();
  void Publier(std::vector<TInsertion> lot, bool dernier);

  std::string_view octets_;
  const TColonnesConfiguration& colonnes_;
  std::mutex garde_;
  std::condition_variable publie_;
  std::deque<std::vector<TInsertion>> lots_;
  bool derniers_ = false;        // no more rows will come
  std::atomic<bool> arret_ = false;  // asked to stop
  TVerdictLecture verdict_;      // read once the thread has ended
  std::exception_ptr exception_;
  std::thread fil_;
};
