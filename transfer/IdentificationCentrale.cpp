#include "transfer/IdentificationCentrale.h"

#include <algorithm>

#include "transfer/liaison/Protocole.h"

QString TexteVersionTropAncienne() {
  return QStringLiteral(
      u"Le Logiciel est trop récent pour votre Centrale BRENLOW\n"
      u" \t\t\t  Veuillez utilisez une version antérieur de Brenlow_PC\n"
      u" \t\t\t  BRENLOW Version Antérieur à 1.6 -> Brenlow_PC jusqu'à Version 1.4\n");
}

namespace {

constexpr int DebutDonnees = PositionNombreIdentification + 1;  // after the count
constexpr std::uint8_t MarqueNouvelleDisposition = 0xFF;
constexpr int DebutNomNouveau = 6;
constexpr int TailleTexte = 8;
// From the group's start: sub-identifier, major, minor, one byte, the text.
constexpr int FinChampsGroupe = 4 + TailleTexte;
constexpr int LongueurNomAncien = 7;
constexpr int DebutNomAncien = 4;
constexpr int FinAncienneDisposition = 14 + TailleTexte;

std::string Octets(const std::uint8_t* debut, int nombre) {
  return std::string(reinterpret_cast<const char*>(debut), static_cast<std::size_t>(nombre));
}

// The text field up to its first zero byte.
std::string Texte(const std::uint8_t* debut) {
  const auto* fin = std::find(debut, debut + TailleTexte, 0);
  return Octets(debut, static_cast<int>(fin - debut));
}

// The identity from the group's three numbers and its text.
TIdentite Identite(std::string nom, const std::uint8_t* groupe, const std::uint8_t* texte) {
  TIdentite identite;
  identite.Nom = std::move(nom);
  identite.SousIdentifiant = groupe[0] == 0 ? std::string() : std::to_string(groupe[0]);
  identite.Version = std::to_string(groupe[1]) + "." + std::to_string(groupe[2]);
  identite.NumeroVersion = groupe[1] * 1000 + groupe[2];
  identite.Texte = Texte(texte);
  return identite;
}

}  // namespace

bool TIdentite::Acceptee() const { return Nom == "BRENLOW" && NumeroVersion >= 1006; }

std::optional<TIdentite> LireIdentification(const std::uint8_t* reponse, int longueur) {
  if (longueur < DebutDonnees + 2) return std::nullopt;
  const int n = reponse[2];
  // Only the data bytes are read, and the panel's count must lie within what was received.
  const int finDonnees = DebutDonnees + n;  // one past the last data byte
  if (finDonnees + 2 > longueur) return std::nullopt;

  if (n > 1 && reponse[4] == MarqueNouvelleDisposition) {
    int fin = DebutNomNouveau;
    while (fin <= n - 1 && reponse[fin] != 0) ++fin;
    const std::string nom = Octets(reponse + DebutNomNouveau, std::max(0, fin - DebutNomNouveau));
    // Just after the zero byte (N when there is none), but no earlier than where a group ending
    // with the data starts (N - 12).
    const int groupe = std::max(fin <= n - 1 ? fin + 1 : n, finDonnees - TailleGroupeIdentification);
    if (groupe < DebutDonnees || groupe + FinChampsGroupe > finDonnees) return std::nullopt;
    return Identite(nom, reponse + groupe, reponse + groupe + 4);
  }
  if (finDonnees >= FinAncienneDisposition && reponse[3] == LongueurNomAncien &&
      reponse[DebutNomAncien] == 'B' && reponse[DebutNomAncien + LongueurNomAncien - 1] == 'W')
    return Identite(Octets(reponse + DebutNomAncien, LongueurNomAncien), reponse + 11,
                    reponse + 14);
  return std::nullopt;
}
