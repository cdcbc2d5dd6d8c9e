#include "tools/simulateur/CentraleSimulee.h"

#include <algorithm>

#include "platform/Crc.h"

namespace {

constexpr std::uint8_t AdresseDiffusion = 255;
constexpr std::uint8_t FctIdentification = 0x11;
constexpr std::uint8_t FctLecture = 0x64;
constexpr std::uint8_t FctEcriture = 0x65;
constexpr std::uint8_t FctFinTelechargement = 0x66;
constexpr std::uint8_t FctEcritureRegistres = 0x10;
constexpr int TailleBloc = 32;
constexpr std::uint16_t RegistreHorloge = 0xFFF8;

std::uint32_t Mot32(const TOctets& o, std::size_t i) {
  return (std::uint32_t{o[i]} << 24) | (std::uint32_t{o[i + 1]} << 16) |
         (std::uint32_t{o[i + 2]} << 8) | o[i + 3];
}

int Mot16(const TOctets& o, std::size_t i) { return (o[i] << 8) | o[i + 1]; }

TOctets Exception(std::uint8_t fonction, int code) {
  return {AdresseDiffusion, static_cast<std::uint8_t>(fonction | 0x80),
          static_cast<std::uint8_t>(code)};
}

bool CrcJuste(const TOctets& trame) {
  if (trame.size() < 3) return false;
  const std::uint16_t crc =
      CalculerCrcModbus(trame.data(), static_cast<unsigned>(trame.size() - 2));
  return trame[trame.size() - 2] == (crc & 0xFF) && trame.back() == (crc >> 8);
}

}  // namespace

void AjouterCrcModbus(TOctets& octets) {
  const std::uint16_t crc = CalculerCrcModbus(octets.data(), static_cast<unsigned>(octets.size()));
  octets.push_back(static_cast<std::uint8_t>(crc & 0xFF));
  octets.push_back(static_cast<std::uint8_t>(crc >> 8));
}

int TCentraleSimulee::LongueurRequete(std::uint8_t fonction) {
  switch (fonction) {
    case FctIdentification: return 4;
    case FctLecture: return 10;
    case FctEcriture: return 8 + TailleBloc;
    case FctEcritureRegistres: return 17;
    case FctFinTelechargement: return 7;
    default: return 0;
  }
}

TReponseCentrale TCentraleSimulee::Repondre(const TOctets& requete) {
  TReponseCentrale reponse;
  if (!CrcJuste(requete) || requete.size() < 4) return reponse;
  if (requete[0] != AdresseDiffusion && requete[0] != AdresseEsclave) return reponse;
  Requetes.push_back(requete);

  const std::uint8_t fonction = requete[1];
  const int attendue = LongueurRequete(fonction);
  TOctets corps;
  if (attendue == 0)
    corps = Exception(fonction, 1);
  else if (static_cast<int>(requete.size()) != attendue)
    corps = Exception(fonction, 2);
  else if (fonction == FctIdentification)
    corps = Identification();
  else if (fonction == FctLecture)
    corps = Lecture(requete);
  else if (fonction == FctEcriture)
    corps = Ecriture(requete);
  else if (fonction == FctEcritureRegistres)
    corps = MiseAHeure(requete);
  else
    corps = FinTelechargement(requete);

  TPanne panne = PanneRemanente;
  if (!Pannes.empty()) {
    panne = Pannes.front();
    Pannes.pop_front();
  }
  switch (panne.Genre) {
    case TGenrePanne::Aucune: break;
    case TGenrePanne::Silence: return reponse;
    case TGenrePanne::MauvaisCrc: break;
    case TGenrePanne::Exception: corps = Exception(fonction, panne.Valeur); break;
    case TGenrePanne::TropLong:
      corps.resize(static_cast<std::size_t>(std::max(panne.Valeur > 0 ? panne.Valeur : 65, 3) - 2));
      break;
    case TGenrePanne::TropCourt:
      corps.resize(std::min(corps.size(), static_cast<std::size_t>(std::max(panne.Valeur, 0))));
      break;
    case TGenrePanne::Coupure:
      reponse.CoupureApres = panne.Valeur;
      reponse.DureeCoupure = panne.Duree;
      break;
  }
  AjouterCrcModbus(corps);
  if (panne.Genre == TGenrePanne::MauvaisCrc) corps.back() ^= 0xFF;
  reponse.Octets = std::move(corps);
  return reponse;
}

TOctets TCentraleSimulee::Identification() const {
  std::string texte = Texte;
  texte.resize(8, ' ');
  TOctets donnees;
  if (AncienneDisposition) {
    std::string nom = Nom;
    nom.resize(7, ' ');
    donnees.push_back(7);
    donnees.insert(donnees.end(), nom.begin(), nom.end());
    donnees.insert(donnees.end(), {static_cast<std::uint8_t>(SousIdentifiant),
                                   static_cast<std::uint8_t>(VersionMajeure),
                                   static_cast<std::uint8_t>(VersionMineure)});
    donnees.insert(donnees.end(), texte.begin(), texte.end());
  } else {
    donnees = {0x00, 0xFF, 0x00};
    donnees.insert(donnees.end(), Nom.begin(), Nom.end());
    donnees.insert(donnees.end(), {0x00, static_cast<std::uint8_t>(SousIdentifiant),
                                   static_cast<std::uint8_t>(VersionMajeure),
                                   static_cast<std::uint8_t>(VersionMineure), 0x00});
    donnees.insert(donnees.end(), texte.begin(), texte.end());
    donnees.insert(donnees.end(), {0x00, 0x00, 0x00});
  }
  TOctets corps = {AdresseDiffusion, FctIdentification, static_cast<std::uint8_t>(donnees.size())};
  corps.insert(corps.end(), donnees.begin(), donnees.end());
  return corps;
}

TOctets TCentraleSimulee::Lecture(const TOctets& requete) {
  const std::uint32_t adresse = Mot32(requete, 2);
  const int nombre = Mot16(requete, 6);
  // The reply must fit a frame: address, function, count, data, CRC.
  if (nombre < 1 || nombre > 59 || adresse + static_cast<std::uint64_t>(nombre) > CapaciteFlash)
    return Exception(FctLecture, 2);
  TOctets corps = {AdresseDiffusion, FctLecture, static_cast<std::uint8_t>(nombre)};
  for (int i = 0; i < nombre; ++i) {
    const std::size_t ici = adresse + static_cast<std::size_t>(i);
    corps.push_back(ici < Image.size() ? Image[ici] : 0xFF);
  }
  return corps;
}

TOctets TCentraleSimulee::Ecriture(const TOctets& requete) {
  const std::uint32_t adresse = Mot32(requete, 2);
  if (adresse + static_cast<std::uint64_t>(TailleBloc) > CapaciteFlash)
    return Exception(FctEcriture, 3);
  if (Image.size() < adresse + TailleBloc) Image.resize(adresse + TailleBloc, 0xFF);
  std::copy(requete.begin() + 6, requete.begin() + 6 + TailleBloc, Image.begin() + adresse);
  if (adresse == 0) {
    CrcBlocs = 0xFFFF;
    BlocsEcrits = 0;
  }
  CrcBlocs = CalculerCrc16(requete.data() + 6, TailleBloc, CrcBlocs);
  ++BlocsEcrits;
  return TOctets(requete.begin(), requete.begin() + 6);
}

TOctets TCentraleSimulee::MiseAHeure(const TOctets& requete) {
  if (Mot16(requete, 2) != RegistreHorloge || Mot16(requete, 4) != 4 || requete[6] != 8)
    return Exception(FctEcritureRegistres, 2);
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
  const int crc = Mot16(requete, 2);
  DerniereFinCorrecte = false;
  if (crc != CrcBlocs) return Exception(FctFinTelechargement, 255);
  if (requete[4] != (AdresseEsclave & 0xFF)) return Exception(FctFinTelechargement, 2);
  DerniereFinCorrecte = true;
  return {AdresseDiffusion, FctFinTelechargement};
}
