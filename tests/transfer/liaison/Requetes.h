#pragma once
// Requests as the transfer window builds them, for the link tests: the request bytes (function
// first), then slave address 255 and the CRC.
#include <cstdint>

#include "tools/simulateur/CentraleSimulee.h"
#include "transfer/liaison/Protocole.h"
#include "transfer/liaison/Trame.h"

inline Trame Requete(const TOctets& octets) {
  Trame trame;
  trame.Charger(octets.data(), static_cast<int>(octets.size()));
  trame.AjouterAdresse(AdresseEsclaveTransfert);
  trame.AjouterCrc();
  return trame;
}

inline TOctets Contenu(const Trame& trame) {
  return TOctets(trame.Octets, trame.Octets + trame.Longueur);
}

inline const TOctets Identification = {FctIdentification};

inline TOctets Lecture(std::uint32_t adresse, int nombre) {
  return {FctLecture,
          static_cast<std::uint8_t>(adresse >> 24),
          static_cast<std::uint8_t>(adresse >> 16),
          static_cast<std::uint8_t>(adresse >> 8),
          static_cast<std::uint8_t>(adresse),
          static_cast<std::uint8_t>(nombre >> 8),
          static_cast<std::uint8_t>(nombre)};
}

inline TOctets Ecriture(std::uint32_t adresse, const TOctets& bloc) {
  TOctets requete = Lecture(adresse, 0);
  requete[0] = FctEcriture;
  requete.resize(5);
  requete.insert(requete.end(), bloc.begin(), bloc.end());
  return requete;
}

// 32 bytes from the given one on.
inline TOctets Bloc(std::uint8_t premier) {
  TOctets bloc;
  for (int i = 0; i < TailleBlocTransfert; ++i) bloc.push_back(static_cast<std::uint8_t>(premier + i));
  return bloc;
}
