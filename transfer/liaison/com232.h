#pragma once
// The serial link to a panel: one port by its name "COMn", raw, exclusive; frames out, replies
// in. It knows nothing of the protocol beyond the frame.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/PortSerie.h"
#include "transfer/liaison/CodeLiaison.h"
#include "transfer/liaison/Trame.h"

// The line settings the texts ask for: the baud rate in decimal (115200 when not a number), the
// data bits likewise (8), the parity by its first letter in any case (e, n, o; any other means
// mark), the stop bits "1" or "2" (any other text leaves them as they are).
TReglagesLigne ReglagesDepuisTextes(const std::string& vitesse, const std::string& bitsDonnees,
                                    const std::string& parite, const std::string& bitsStop);

class com232 {
 public:
  // Port name, baud rate, data bits, parity, stop bits; opens nothing.
  com232(const std::string& port, const std::string& vitesse, const std::string& bitsDonnees,
         const std::string& parite, const std::string& bitsStop);
  ~com232();
  com232(const com232&) = delete;
  com232& operator=(const com232&) = delete;

  void FixerPort(const std::string& nom);
  // Whether "COM" followed by the number is a port of this machine, free or held by another.
  bool TesterPort(int numero);
  // Opens NomPort with the requested settings; true when the port is open. A port this link
  // still held is closed first.
  bool Ouvrir();
  // Opens a port by name (one more attempt when the first fails); Poignee holds the result.
  void OuvrirPort(const std::string& nom);
  // Applies the working settings and the DTR and RTS modes; whether a port is open.
  bool Configurer();
  bool EstOuvert() const;
  void Fermer();
  // Drains what is waiting (until 200 ms of silence, at most DureeMaxVidage), then writes the
  // frame; true when every byte was written.
  bool Envoyer(const Trame& trame);
  bool DonneesEnAttente();
  // At most n bytes already received, never waiting.
  int LireOctets(std::uint8_t* tampon, int n);
  // One byte; with the wait flag, waits up to 200 ms for it. 1 when a byte was read (else the
  // byte is 0).
  int LireOctet(std::uint8_t& octet, bool attendre);
  // One reply into TrameRecue: waits DelaiReception for its first byte, then takes bytes until
  // 200 ms of silence. Raises ErreurDebordement at a 65th byte.
  CodeLiaison RecevoirTrame();

  TPoigneePort Poignee = PoigneeInvalide;
  std::string Vitesse;
  std::string BitsDonnees;
  std::string Parite;
  std::string BitsStop;
  int ModeDTR = 0;  // 0 leave the line alone, 1 set it, 2 clear it
  int ModeRTS = 0;
  std::string NomPort;
  std::string VitesseDemandee;
  std::string BitsDonneesDemandes;
  std::string PariteDemandee;
  std::string BitsStopDemandes;
  int DelaiReception = 2000;  // milliseconds for the first byte of a reply
  std::unique_ptr<Trame> TrameRecue;

  // Silence that ends a reply and a drain, in milliseconds.
  static constexpr int DelaiSilence = 200;
  // A port that never falls silent must not hold a send back for ever.
  static constexpr int DureeMaxVidage = 1000;
};
