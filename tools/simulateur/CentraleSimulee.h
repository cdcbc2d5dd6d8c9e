#pragma once
// A panel as the program sees it through the link: it answers identify (0x11), read (0x64),
// write (0x65), set clock (0x10) and end of download (0x66), keeps the blocks written, and can be
// told to misbehave. Pure request-to-reply logic; TSimulateurCentrale puts it on a line.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

using TOctets = std::vector<std::uint8_t>;

enum class TGenrePanne {
  Aucune,
  Silence,     // no reply at all
  MauvaisCrc,  // the reply with its CRC spoiled
  Exception,   // exception reply with the code Valeur (1, 2, 3, 4, 6, 255...)
  TropLong,    // the reply padded to Valeur bytes in all (65 by default), with a right CRC
  TropCourt,   // the first Valeur bytes of the reply, then a right CRC
  Coupure,     // the reply with a pause of Duree ms after its first Valeur bytes
};

struct TPanne {
  TGenrePanne Genre = TGenrePanne::Aucune;
  int Valeur = 0;
  int Duree = 0;
};

// One reply as it goes on the line; no bytes means silence.
struct TReponseCentrale {
  TOctets Octets;
  int CoupureApres = -1;  // bytes sent before the pause, -1 without pause
  int DureeCoupure = 0;   // milliseconds
};

struct THorlogeCentrale {
  bool Recue = false;
  int Annee = 0, Mois = 0, Jour = 0, JourSemaine = 0, Heure = 0, Minute = 0, Seconde = 0;
};

class TCentraleSimulee {
 public:
  // The length of a request of this function code, 0 when unknown.
  static int LongueurRequete(std::uint8_t fonction);

  // The reply to one request frame (address, function, data, CRC). A frame with a wrong CRC or
  // addressed to another slave gets none, as on a Modbus line.
  TReponseCentrale Repondre(const TOctets& requete);

  // Identity.
  std::string Nom = "BRENLOW";
  int SousIdentifiant = 0;
  int VersionMajeure = 1;
  int VersionMineure = 6;
  std::string Texte = "STANDARD";  // 8 characters (padded or cut)
  bool AncienneDisposition = false;
  int AdresseEsclave = 2;  // checked by the end of download

  // Flash.
  std::size_t CapaciteFlash = 1 << 20;
  TOctets Image;  // what was written (erased flash, 0xFF, past it)
  std::uint16_t CrcBlocs = 0xFFFF;  // over the blocks since the last block at address 0
  int BlocsEcrits = 0;

  THorlogeCentrale Horloge;
  int FinsRecues = 0;
  bool DerniereFinCorrecte = false;

  // Misbehaviours: one taken per answered request, then the lasting one.
  std::deque<TPanne> Pannes;
  TPanne PanneRemanente;
  // Every request received with a right CRC, in order.
  std::vector<TOctets> Requetes;

 private:
  TOctets Identification() const;
  TOctets Lecture(const TOctets& requete);
  TOctets Ecriture(const TOctets& requete);
  TOctets MiseAHeure(const TOctets& requete);
  TOctets FinTelechargement(const TOctets& requete);
};

// Appends the CRC-16/MODBUS, low byte first.
void AjouterCrcModbus(TOctets& octets);
