#pragma once
// A panel as the program sees it through the link: it answers identify (0x11), read (0x64),
// write (0x65), set clock (0x10) and end of download (0x66), keeps the blocks written, and can be
// told to misbehave. Pure request-to-reply logic; TSimulateurCentrale puts it on a line.
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

using TOctets = std::vector<std::uint8_t>;

enum class TGenrePanne {
  Aucune,
  Silence,        // the request is lost: not carried out, no reply
  ReponsePerdue,  // the request is carried out, its reply lost
  MauvaisCrc,     // the reply with its CRC spoiled
  Exception,      // exception reply with the code Valeur (1, 2, 3, 4, 6, 255...); not carried out
  TropLong,       // the reply padded to Valeur bytes in all (65 by default), with a right CRC
  TropCourt,      // the first Valeur bytes of the reply, then a right CRC
  Coupure,        // the reply with a pause of Duree ms after its first Valeur bytes (0: late)
  Goutte,         // the reply one byte every Duree ms
  Traine,         // the reply followed by Valeur bytes of noise, one every Duree ms (0: at the
                  // line's pace)
  AutreFonction,  // the reply carried out, with the function code Valeur and a right CRC
};

struct TPanne {
  TGenrePanne Genre = TGenrePanne::Aucune;
  int Valeur = 0;
  int Duree = 0;
  int Fonction = -1;  // only a request of this function code; -1 any
  int Rang = 0;       // only the request of this rank (1 the first received); 0 any

  bool Vise(std::uint8_t fonction, int rang) const {
    return (Fonction < 0 || Fonction == fonction) && (Rang <= 0 || Rang == rang);
  }
};

// One reply as it goes on the line; no bytes means silence.
struct TReponseCentrale {
  TOctets Octets;
  int CoupureApres = -1;  // bytes sent before the pause, -1 without pause
  int DureeCoupure = 0;   // milliseconds
  int IntervalleOctets = 0;  // milliseconds between two bytes, 0 at the line's pace
  TOctets Traine;             // bytes sent after the reply
  int IntervalleTraine = 0;   // milliseconds between two of them, 0 at the line's pace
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
  // New layout: name, its zero, RemplissageApresNom zero bytes, then the group of 15 bytes
  // (sub-identifier, major, minor, one byte, the text, three bytes) ending the data; the last
  // NomDansGroupe bytes of the group are not sent, so that the name runs into it. NombreAnnonce,
  // when 0 or more, is sent as the count instead of the true one.
  int RemplissageApresNom = 0;
  int NomDansGroupe = 0;
  int NombreAnnonce = -1;
  int AdresseEsclave = 2;  // checked by the end of download

  // Flash.
  std::size_t CapaciteFlash = 1 << 20;
  TOctets Image;  // what was written or preloaded (erased flash, 0xFF, past it)
  // The bytes of the download under way: from address 0 to the end of the furthest block
  // written since the last block at address 0. The end of download checks their CRC.
  std::size_t TailleTelechargee = 0;
  int BlocsEcrits = 0;  // write requests carried out
  // The CRC of the downloaded bytes, as the end of download expects it.
  std::uint16_t CrcTelecharge() const;
  // Preloads the flash with a file, for a read-back; false when it cannot be read or is too big.
  bool ChargerImage(const std::filesystem::path& fichier);

  THorlogeCentrale Horloge;
  int FinsRecues = 0;
  bool DerniereFinCorrecte = false;

  // Misbehaviours: per request, the first of Pannes that targets it is taken; when none does,
  // the lasting one if it targets the request.
  std::deque<TPanne> Pannes;
  TPanne PanneRemanente;
  // Every request received with a right CRC, in order, and when each came; and those carried out.
  std::vector<TOctets> Requetes;
  std::vector<std::chrono::steady_clock::time_point> Arrivees;
  std::vector<TOctets> Executees;

 private:
  TPanne PanneDe(std::uint8_t fonction, int rang);
  TOctets Executer(const TOctets& requete);
  TOctets Identification() const;
  TOctets Lecture(const TOctets& requete);
  TOctets Ecriture(const TOctets& requete);
  TOctets MiseAHeure(const TOctets& requete);
  TOctets FinTelechargement(const TOctets& requete);
};

// Appends the CRC-16/MODBUS, low byte first.
void AjouterCrcModbus(TOctets& octets);
