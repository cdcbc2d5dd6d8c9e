/*
 * Turns each request frame into the reply a panel would put on the line. Repondre checks the CRC
 * and address, records the request, takes a fault from PanneDe, runs the request through Executer
 * unless the fault forbids it, then reshapes the body and appends its CRC. Executer checks the
 * frame length and hands it to one handler per function. The write and end-of-download handlers
 * share Image, TailleTelechargee and BlocsEcrits: a download is a run of writes starting at
 * address 0, then an end whose CRC must match CrcTelecharge.
 */
#include "tools/simulateur/CentraleSimulee.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/Crc.h"
#include "transfer/liaison/Protocole.h"
#include "transfer/liaison/Trame.h"

namespace {

// Replies built here carry this address even for a request sent to AdresseEsclave; write and
// set-clock replies are echoes and keep the request's own address byte.
constexpr std::uint8_t AdresseReponse = AdresseEsclaveTransfert;
// What a panel sends after its reply when told to trail noise.
constexpr std::uint8_t OctetTraine = 0x55;

// Big-endian: bytes 12 34 56 78 at i give 0x12345678.
std::uint32_t Mot32(const TOctets& o, std::size_t i) {
  return (std::uint32_t{o[i]} << 24) | (std::uint32_t{o[i + 1]} << 16) |
         (std::uint32_t{o[i + 2]} << 8) | o[i + 3];
}

int Mot16(const TOctets& o, std::size_t i) { return (o[i] << 8) | o[i + 1]; }

// Address, the function with MarqueException set, and the code; Repondre adds the CRC.
TOctets Exception(std::uint8_t fonction, int code) {
  return {AdresseReponse, static_cast<std::uint8_t>(fonction | MarqueException),
          static_cast<std::uint8_t>(code)};
}

void Ajouter(TOctets& octets, const std::string& texte) {
  for (const char c : texte) octets.push_back(static_cast<std::uint8_t>(c));
}

}  // namespace

// A CRC of 0x1234 appends 0x34 then 0x12; Repondre calls this last, so a reshaped body still gets
// a right CRC.
void AjouterCrcModbus(TOctets& octets) {
  const std::uint16_t crc = CalculerCrcModbus(octets.data(), static_cast<unsigned>(octets.size()));
  octets.push_back(static_cast<std::uint8_t>(crc & 0xFF));
  octets.push_back(static_cast<std::uint8_t>(crc >> 8));
}

// Lengths count the whole frame with its two CRC bytes: identify is address, function, CRC (4);
// read adds a 4-byte address and a 2-byte count (10).
int TCentraleSimulee::LongueurRequete(std::uint8_t fonction) {
  switch (fonction) {
    case FctIdentification: return 4;
    case FctLecture: return 10;
    case FctEcriture: return 8 + TailleBlocTransfert;
    case FctEcritureRegistres: return 17;
    case FctFinTelechargement: return 7;
    default: return 0;
  }
}

// A fault from Pannes is used once and removed, so queued faults hit their targets in order;
// PanneRemanente stays and hits every request it targets.
TPanne TCentraleSimulee::PanneDe(std::uint8_t fonction, int rang) {
  const auto visee = std::find_if(Pannes.begin(), Pannes.end(),
                                  [&](const TPanne& p) { return p.Vise(fonction, rang); });
  if (visee != Pannes.end()) {
    const TPanne panne = *visee;
    Pannes.erase(visee);
    return panne;
  }
  return PanneRemanente.Vise(fonction, rang) ? PanneRemanente : TPanne();
}

TReponseCentrale TCentraleSimulee::Repondre(const TOctets& requete) {
  TReponseCentrale reponse;
  // Both checks must pass before requete[1] is read; a refused frame is not recorded and takes no
  // rank.
  if (!CrcTrameJuste(requete.data(), static_cast<int>(requete.size())) || requete.size() < 4)
    return reponse;
  if (requete[0] != AdresseEsclaveTransfert && requete[0] != AdresseEsclave) return reponse;
  // Pushed before PanneDe so the rank counts this request: the first frame received has rank 1.
  Requetes.push_back(requete);
  Arrivees.push_back(std::chrono::steady_clock::now());

  const std::uint8_t fonction = requete[1];
  const TPanne panne = PanneDe(fonction, static_cast<int>(Requetes.size()));
  // A request lost on the way, or refused, leaves the panel as it was.
  if (panne.Genre == TGenrePanne::Silence) return reponse;
  // An exception fault replaces the work, so the request is not carried out nor added to
  // Executees.
  TOctets corps = panne.Genre == TGenrePanne::Exception ? Exception(fonction, panne.Valeur)
                                                        : Executer(requete);
  switch (panne.Genre) {
    case TGenrePanne::ReponsePerdue: return reponse;
    case TGenrePanne::TropLong:
      // Resize pads with zeros or cuts, leaving two bytes for the CRC: Valeur 10 gives an 8-byte
      // body and a 10-byte frame; 0 or less means 65; below 3 becomes 3.
      corps.resize(static_cast<std::size_t>(std::max(panne.Valeur > 0 ? panne.Valeur : 65, 3) - 2));
      break;
    case TGenrePanne::TropCourt:
      // Valeur 4 on a 6-byte echo keeps 4 bytes, 6 with the CRC; a negative Valeur leaves only the
      // CRC.
      corps.resize(std::min(corps.size(), static_cast<std::size_t>(std::max(panne.Valeur, 0))));
      break;
    case TGenrePanne::Coupure:
      reponse.CoupureApres = panne.Valeur;
      reponse.DureeCoupure = panne.Duree;
      break;
    case TGenrePanne::Goutte: reponse.IntervalleOctets = panne.Duree; break;
    case TGenrePanne::Traine:
      reponse.Traine.assign(static_cast<std::size_t>(std::max(panne.Valeur, 0)), OctetTraine);
      reponse.IntervalleTraine = panne.Duree;
      break;
    // Every body here has at least two bytes, the end-of-download reply exactly two, so index 1
    // exists.
    case TGenrePanne::AutreFonction: corps[1] = static_cast<std::uint8_t>(panne.Valeur); break;
    default: break;
  }
  AjouterCrcModbus(corps);
  // The high CRC byte is flipped after the CRC is computed, so the rest of the frame stays right.
  if (panne.Genre == TGenrePanne::MauvaisCrc) corps.back() ^= 0xFF;
  reponse.Octets = std::move(corps);
  return reponse;
}

TOctets TCentraleSimulee::Executer(const TOctets& requete) {
  const std::uint8_t fonction = requete[1];
  const int attendue = LongueurRequete(fonction);
  // Neither an unknown code nor a wrong length is recorded in Executees.
  if (attendue == 0) return Exception(fonction, ExceptionFonctionInconnue);
  if (static_cast<int>(requete.size()) != attendue)
    return Exception(fonction, ExceptionAdresseInvalide);
  Executees.push_back(requete);
  switch (fonction) {
    case FctIdentification: return Identification();
    case FctLecture: return Lecture(requete);
    case FctEcriture: return Ecriture(requete);
    case FctEcritureRegistres: return MiseAHeure(requete);
    default: return FinTelechargement(requete);
  }
}

TOctets TCentraleSimulee::Identification() const {
  std::string texte = Texte;
  texte.resize(8, ' ');
  TOctets donnees;
  const auto octet = [&](int valeur) { donnees.push_back(static_cast<std::uint8_t>(valeur)); };
  if (AncienneDisposition) {
    // Old layout: the byte 7, the name padded or cut to 7, sub-identifier, major, minor and the
    // 8-byte text, 19 data bytes.
    std::string nom = Nom;
    nom.resize(7, ' ');
    octet(7);
    Ajouter(donnees, nom);
    octet(SousIdentifiant);
    octet(VersionMajeure);
    octet(VersionMineure);
    Ajouter(donnees, texte);
  } else {
    // With the default 7-letter name and no padding: 3 + 7 + 1 + 15 = 26 data bytes; NomDansGroupe
    // 2 leaves 24.
    octet(0x00);
    octet(0xFF);
    octet(0x00);
    Ajouter(donnees, Nom);
    octet(0x00);
    donnees.resize(donnees.size() + static_cast<std::size_t>(std::max(RemplissageApresNom, 0)), 0);
    octet(SousIdentifiant);
    octet(VersionMajeure);
    octet(VersionMineure);
    octet(0x00);
    Ajouter(donnees, texte);
    donnees.resize(donnees.size() + 3, 0);
    const int coupes = std::clamp(NomDansGroupe, 0, TailleGroupeIdentification);
    donnees.resize(donnees.size() - static_cast<std::size_t>(coupes));
  }
  TOctets corps = {AdresseReponse, FctIdentification,
                   static_cast<std::uint8_t>(NombreAnnonce >= 0 ? NombreAnnonce : donnees.size())};
  corps.reserve(corps.size() + donnees.size() + 2);
  for (const std::uint8_t o : donnees) corps.push_back(o);
  return corps;
}

TOctets TCentraleSimulee::Lecture(const TOctets& requete) {
  const std::uint32_t adresse = Mot32(requete, 2);
  const int nombre = Mot16(requete, 6);
  // The reply must fit a frame: address, function, count, data, CRC.
  if (nombre < 1 || nombre > 59 || adresse + static_cast<std::uint64_t>(nombre) > CapaciteFlash)
    return Exception(FctLecture, ExceptionAdresseInvalide);
  TOctets corps = {AdresseReponse, FctLecture, static_cast<std::uint8_t>(nombre)};
  for (int i = 0; i < nombre; ++i) {
    const std::size_t ici = adresse + static_cast<std::size_t>(i);
    corps.push_back(ici < Image.size() ? Image[ici] : 0xFF);
  }
  return corps;
}

TOctets TCentraleSimulee::Ecriture(const TOctets& requete) {
  const std::uint32_t adresse = Mot32(requete, 2);
  const std::size_t fin = adresse + static_cast<std::size_t>(TailleBlocTransfert);
  if (fin > CapaciteFlash) return Exception(FctEcriture, ExceptionDebordementFlash);
  // Image grows with 0xFF only to this block's end, so unwritten bytes between blocks read as
  // erased.
  if (Image.size() < fin) Image.resize(fin, 0xFF);
  std::copy(requete.begin() + 6, requete.begin() + 6 + TailleBlocTransfert,
            Image.begin() + adresse);
  // Blocks at 0 then at 2*TailleBlocTransfert give TailleTelechargee 3*TailleBlocTransfert and
  // BlocsEcrits 2.
  if (adresse == 0) {
    TailleTelechargee = 0;
    BlocsEcrits = 0;
  }
  TailleTelechargee = std::max(TailleTelechargee, fin);
  ++BlocsEcrits;
  return TOctets(requete.begin(), requete.begin() + 6);
}

std::uint16_t TCentraleSimulee::CrcTelecharge() const {
  // Seeded with 0xFFFF, over bytes 0 to TailleTelechargee, gaps included.
  return CalculerCrc16(Image.data(), static_cast<unsigned>(TailleTelechargee), 0xFFFF);
}

bool TCentraleSimulee::ChargerImage(const std::filesystem::path& fichier) {
  std::ifstream entree(fichier, std::ios::binary);
  if (!entree) return false;
  TOctets lue{std::istreambuf_iterator<char>(entree), std::istreambuf_iterator<char>()};
  // On any failure Image is left as it was.
  if (entree.bad() || lue.size() > CapaciteFlash) return false;
  Image = std::move(lue);
  return true;
}

TOctets TCentraleSimulee::MiseAHeure(const TOctets& requete) {
  // Register start, register count and byte count must match the clock block; the year is
  // big-endian at bytes 7 and 8, each later field one byte.
  if (Mot16(requete, 2) != RegistreHorloge || Mot16(requete, 4) != RegistresHorloge ||
      requete[6] != 2 * RegistresHorloge)
    return Exception(FctEcritureRegistres, ExceptionAdresseInvalide);
  Horloge.Recue = true;
  Horloge.Annee = Mot16(requete, 7);
  Horloge.Mois = requete[9];
  Horloge.Jour = requete[10];
  Horloge.JourSemaine = requete[11];
  Horloge.Heure = requete[12];
  Horloge.Minute = requete[13];
  Horloge.Seconde = requete[14];
  return TOctets(requete.begin(), requete.begin() + 6);
}

TOctets TCentraleSimulee::FinTelechargement(const TOctets& requete) {
  ++FinsRecues;
  // Cleared first so a refused end leaves it false; FinsRecues counts refused ends too.
  DerniereFinCorrecte = false;
  // The CRC, high byte first, is checked before the slave byte, of which only the low 8 bits of
  // AdresseEsclave are compared.
  if (Mot16(requete, 2) != CrcTelecharge())
    return Exception(FctFinTelechargement, ExceptionErreurFatale);
  if (requete[4] != (AdresseEsclave & 0xFF))
    return Exception(FctFinTelechargement, ExceptionAdresseInvalide);
  DerniereFinCorrecte = true;
  return {AdresseReponse, FctFinTelechargement};
}
