#pragma once
// The serial link to a panel: one port by its name "COMn", raw, exclusive; frames out, replies
// in. Of the protocol it knows only the shape of the reply it is told to wait for.
#include <chrono>
#include <cstdint>
#include <string>

#include "platform/PortSerie.h"
#include "transfer/liaison/Liaison.h"

// The line settings the texts ask for: the baud rate in decimal (115200 when not a number), the
// data bits likewise (8), the parity by its first letter in any case (e, n, o; any other means
// mark), the stop bits "1" or "2" (any other text leaves them as they are).
TReglagesLigne ReglagesDepuisTextes(const std::string& vitesse, const std::string& bitsDonnees,
                                    const std::string& parite, const std::string& bitsStop);

class com232 final : public TLiaison {
 public:
  // Port name, baud rate, data bits, parity, stop bits; opens nothing.
  com232(const std::string& port, const std::string& vitesse, const std::string& bitsDonnees,
         const std::string& parite, const std::string& bitsStop);
  ~com232() override;

  void FixerPort(const std::string& nom);
  // Whether "COM" followed by the number is a port of this machine: free, held by another
  // program, or refused to this user.
  bool TesterPort(int numero);
  // Opens NomPort with the requested settings; true when the port is open. A port this link
  // still held is closed first.
  bool Ouvrir() override;
  // Opens a port by name (one more attempt when the first fails); Poignee holds the result and
  // ErreurOuverture why it failed.
  void OuvrirPort(const std::string& nom);
  // Applies the working settings and the DTR and RTS modes; whether a port is open.
  bool Configurer();
  bool EstOuvert() const override;
  void Fermer() override;
  // Discards what comes in until the line has been silent for SilenceEntreTrames() (for at most
  // DureeMaxVidage), then writes the frame; true when every byte was written.
  bool Envoyer(const Trame& trame) override;
  bool DonneesEnAttente();
  // At most n bytes already received, never waiting; notes when the line last carried one.
  int LireOctets(std::uint8_t* tampon, int n);
  // One byte; with the wait flag, waits up to DelaiSilence for it. 1 when a byte was read (else
  // the byte is 0).
  int LireOctet(std::uint8_t& octet, bool attendre);
  // One reply into TrameRecue: waits DelaiReception for its first byte, then takes bytes one by
  // one until they form a whole reply of the shape awaited, leaving whatever follows on the line;
  // a reply that never becomes whole ends when the line has been silent for DelaiSilence. A reply
  // still coming in at DelaiReception plus the wire time of a full frame plus DelaiSilence is a
  // time-out. Raises ErreurDebordement at a 65th byte.
  CodeLiaison Recevoir(const TFormeReponse& forme) override;
  // The same for a reply of unknown shape: only the long silence ends it.
  CodeLiaison RecevoirTrame();
  std::string Description() const override { return NomPort; }

  // Milliseconds that n bytes take on the line at the working settings.
  int TempsSurLigne(int octets) const;
  // The silence that parts two frames on the line: 3.5 characters at the line's speed.
  std::chrono::microseconds SilenceEntreTrames() const;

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
  int ErreurOuverture = 0;    // the system's error number of the last failed open; 0 after one
                              // that succeeded

  // Timings in milliseconds, settable (tests shorten them).
  int DelaiSilence = 200;  // ends a reply that never forms a whole frame
  int DureeMaxVidage = 1000;  // a port that never falls silent must not hold a send back

 private:
  // The wire time of that many half characters at the working settings, in 1/parSeconde of a
  // second, rounded up.
  long long DureeSurLigne(int demiCaracteres, long long parSeconde) const;

  // When the last byte came in from the line.
  std::chrono::steady_clock::time_point DernierOctet;
};
