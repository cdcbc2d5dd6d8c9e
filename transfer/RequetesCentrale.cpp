/*
 * Builds each request as bytes, function code first, with multi-byte fields high byte first
 * through AjouterMot and AjouterLong. It checks a reply against the request it follows by function
 * code and expected length.
 */
#include "transfer/RequetesCentrale.h"

#include "transfer/liaison/Protocole.h"

namespace {

// Address, function code, CRC.
constexpr int LongueurMinReponse = 4;

void AjouterMot(TRequete& requete, std::uint16_t valeur) {
  requete.push_back(static_cast<std::uint8_t>(valeur >> 8));
  requete.push_back(static_cast<std::uint8_t>(valeur));
}

void AjouterLong(TRequete& requete, std::uint32_t valeur) {
  AjouterMot(requete, static_cast<std::uint16_t>(valeur >> 16));
  AjouterMot(requete, static_cast<std::uint16_t>(valeur));
}

}  // namespace

int NombreBlocs(int taille) {
  // Rounds up to whole 32-byte blocks, then up to a multiple of 8. For example, 100 bytes gives 4
  // blocks, then 8; 0 gives 0.
  const int blocs = (taille + TailleBlocTransfert - 1) / TailleBlocTransfert;
  return (blocs + 7) / 8 * 8;
}

TRequete RequeteIdentification() { return {FctIdentification}; }

TRequete RequeteEcriture(int bloc, const std::uint8_t* octets) {
  TRequete requete;
  requete.reserve(5 + TailleBlocTransfert);
  requete.push_back(FctEcriture);
  // The address is the block number times the block size, so block 3 writes at 96. The caller must
  // provide TailleBlocTransfert bytes at octets.
  AjouterLong(requete, static_cast<std::uint32_t>(bloc) * TailleBlocTransfert);
  requete.insert(requete.end(), octets, octets + TailleBlocTransfert);
  return requete;
}

TRequete RequeteLecture(std::uint32_t adresse, int nombre) {
  TRequete requete = {FctLecture};
  AjouterLong(requete, adresse);
  AjouterMot(requete, static_cast<std::uint16_t>(nombre));
  return requete;
}

TRequete RequeteMiseAHeure(const std::tm& heure) {
  TRequete requete = {FctEcritureRegistres};
  AjouterMot(requete, RegistreHorloge);
  AjouterMot(requete, RegistresHorloge);
  // The byte count is two per register.
  requete.push_back(2 * RegistresHorloge);
  AjouterMot(requete, static_cast<std::uint16_t>(heure.tm_year + 1900));
  requete.push_back(static_cast<std::uint8_t>(heure.tm_mon + 1));
  requete.push_back(static_cast<std::uint8_t>(heure.tm_mday));
  // tm_wday counts from Sunday (0). Adding 6 modulo 7 makes Monday 0 and Sunday 6.
  requete.push_back(static_cast<std::uint8_t>((heure.tm_wday + 6) % 7));
  requete.push_back(static_cast<std::uint8_t>(heure.tm_hour));
  requete.push_back(static_cast<std::uint8_t>(heure.tm_min));
  requete.push_back(static_cast<std::uint8_t>(heure.tm_sec));
  return requete;
}

TRequete RequeteFinTelechargement(std::uint16_t crcImage, int adresseModbus) {
  TRequete requete = {FctFinTelechargement};
  AjouterMot(requete, crcImage);
  requete.push_back(static_cast<std::uint8_t>(adresseModbus & 0xFF));
  return requete;
}

int CodeException(const TRequete& requete, const std::uint8_t* reponse, int longueur) {
  // An exception reply must have exactly LongueurException bytes and carry the request's function
  // code with the exception mark set.
  if (requete.empty() || longueur != LongueurException) return -1;
  if (reponse[1] != (requete[0] | MarqueException)) return -1;
  return reponse[2];
}

bool ReponseConvient(const TRequete& requete, const std::uint8_t* reponse, int longueur) {
  if (requete.empty() || longueur < LongueurMinReponse) return false;
  // An exception reply to this request counts as an answer to it.
  if (CodeException(requete, reponse, longueur) >= 0) return true;
  if (reponse[1] != requete[0]) return false;
  switch (requete[0]) {
    case FctIdentification:
      // Three leading bytes, the count's data bytes, then two CRC bytes: a count of 20 needs 25
      // bytes.
      return longueur == 3 + reponse[2] + 2;
    case FctLecture: {
      // In a read request the byte count asked for is in bytes 5 and 6, after the function code
      // and the four address bytes, high byte first.
      const int demandes = requete.size() >= 7 ? (requete[5] << 8 | requete[6]) : -1;
      return longueur == 3 + demandes + 2;
    }
    default:
      return true;
  }
}
