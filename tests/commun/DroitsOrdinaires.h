#pragma once
// For its lifetime the calling thread opens files and signals processes as an ordinary user does:
// the administrator's powers to pass over file permissions, to give files away and to signal
// other accounts' processes are set aside (the other threads keep them; threads it starts
// meanwhile share its lot), so a test run as root meets the same refusals as an installer's
// account. For an ordinary user it does nothing.
class TDroitsOrdinaires {
 public:
  TDroitsOrdinaires();
  ~TDroitsOrdinaires();
  TDroitsOrdinaires(const TDroitsOrdinaires&) = delete;
  TDroitsOrdinaires& operator=(const TDroitsOrdinaires&) = delete;

 private:
  unsigned Effectifs[2] = {};  // the thread's effective capabilities before
  bool Reduits = false;
};
