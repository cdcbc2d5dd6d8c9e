#pragma once
// The far end of a serial line for a simulated panel: a pseudo-terminal whose terminal side is
// reached as "COMn" through a link in a BRENLOW_COM_DIR folder. The terminal starts in the
// system's default (cooked) mode, as a real port does: the program must set it raw itself.
#include <cstdint>
#include <filesystem>
#include <vector>

class TPseudoTerminal {
 public:
  // Opens the pair and links the terminal side as dossier/COMn (replacing a stale link).
  // Throws std::system_error when the system refuses.
  TPseudoTerminal(const std::filesystem::path& dossier, int numeroPort);
  ~TPseudoTerminal();
  TPseudoTerminal(const TPseudoTerminal&) = delete;
  TPseudoTerminal& operator=(const TPseudoTerminal&) = delete;

  // The panel's side: what the program writes comes out here, what is written here reaches it.
  int Maitre() const { return Descripteur; }
  const std::filesystem::path& Lien() const { return CheminLien; }
  const std::filesystem::path& Terminal() const { return CheminTerminal; }

  // Writes every byte (false when the line refused them).
  bool Ecrire(const std::vector<std::uint8_t>& octets);

 private:
  int Descripteur = -1;
  // Kept open so the panel's side never sees a hang-up between two openings by the program.
  int TerminalGarde = -1;
  std::filesystem::path CheminTerminal;
  std::filesystem::path CheminLien;
};
