/*
 * Writes the two blocks that open a CMSI's configuration image and parses the stored texts they
 * need. EcrireBloc1 first updates the CMSI's option byte from the configuration's network mode,
 * then works out the logo mode and, for an imported logo, parses its stored text with LireLogo. It
 * then checks both access codes. Neither a bad logo nor a bad code stops the write: each is only
 * added to messages. EcrireBloc2 writes the names, the dates as offsets from 2000, and the
 * versions, which it parses with ValeurDecimale. The order of the writes is the layout of each
 * block.
 */
#include "transfer/BlocsCentrale.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "database/FireBEmbed.h"
#include "database/Lectures.h"
#include "database/TInfoBase.h"
#include "model/TCMSI.h"
#include "transfer/fichier/TFichier.h"

namespace {

// The logo mode under which the stored logo text is read; ModeLogo keeps 1 and this value and
// turns any other option into 0.
constexpr int LogoImporte = 2;

// An access code the panel takes: four letters A to D, as the panel dialog accepts them.
bool CodeAccesValide(const std::string& code) {
  // Exactly four characters, each an upper-case A to D: "abcd", "ABCE" and a code of three letters
  // all fail.
  return code.size() == 4 &&
         std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'D'; });
}

// Modes of the logo the panel knows: none, its own, an imported one.
int ModeLogo(int option) { return option == 1 || option == LogoImporte ? option : 0; }

// Truncating casts with no range check: Octet(300) writes 44, and Mot(-1) writes 0xFFFF.
std::uint8_t Octet(int valeur) { return static_cast<std::uint8_t>(valeur); }
std::uint16_t Mot(int valeur) { return static_cast<std::uint16_t>(valeur); }

}  // namespace

int ValeurDecimale(const std::string& texte) {
  const char* debut = texte.data();
  const char* fin = debut + texte.size();
  // from_chars does not take a leading '+', so it is stepped over here; a '-' is still parsed by
  // from_chars.
  if (debut != fin && *debut == '+') ++debut;
  int valeur = 0;
  const auto [reste, erreur] = std::from_chars(debut, fin, valeur);
  // Every character must be used and the value must fit an int: "12a" gives 0, "+" alone leaves
  // nothing to parse and gives 0, and a number too large for an int fails from_chars and gives 0.
  return erreur == std::errc() && reste == fin && debut != fin ? valeur : 0;
}

std::optional<std::array<std::uint8_t, 48>> LireLogo(const std::string& texte) {
  std::array<std::uint8_t, 48> octets{};
  std::size_t nombre = 0;
  std::size_t debut = 0;
  // Only pieces that end with a '-' are read, so any text after the last '-' is never looked at.
  for (std::size_t tiret; (tiret = texte.find('-', debut)) != std::string::npos;
       debut = tiret + 1) {
    const std::string morceau = texte.substr(debut, tiret - debut);
    int valeur = -1;
    const auto [reste, erreur] =
        std::from_chars(morceau.data(), morceau.data() + morceau.size(), valeur);
    // An empty piece (as in "1--2"), a sign or a letter, a value above 255, or a 49th number each
    // reject the whole text.
    if (morceau.empty() || erreur != std::errc() || reste != morceau.data() + morceau.size() ||
        valeur < 0 || valeur > 255 || nombre == octets.size())
      return std::nullopt;
    octets[nombre++] = static_cast<std::uint8_t>(valeur);
  }
  // Fewer than 48 numbers also give nothing, so the caller sends a blank logo.
  if (nombre != octets.size()) return std::nullopt;
  return octets;
}

void EcrireBloc1(TCMSI& cmsi, const TInfoBase& info, const TComptesBloc1& comptes,
                 TFichier& fichier, TMessagesCompil& messages) {
  // Only a network mode of exactly 1 sets the bit, and any other value clears it. This runs on the
  // CMSI itself, so the change stays in the model and is in place before OctetOptions is written
  // below.
  if (info.ModeReseau == 1)
    cmsi.OctetOptions |= ocModeReseau;
  else
    cmsi.OctetOptions &= static_cast<std::uint8_t>(~ocModeReseau);

  const int mode = ModeLogo(LireOptionLogo(BaseConfig, cmsi.Identifiant));
  // Zero-filled, so mode 0, mode 1 and an unreadable imported logo all send 48 zero bytes.
  std::array<std::uint8_t, 48> logo{};
  if (mode == LogoImporte) {
    // A logo stored by another tool, or damaged, is sent blank rather than stopping the compile.
    if (const auto lu = LireLogo(LireImageLogo(BaseConfig, cmsi.Identifiant)))
      logo = *lu;
    else
      messages.push_back("Logo importé illisible : la centrale le reçoit vide");
  }

  // Codes kept by an older file (empty ones) or put in by another tool still go as they stand:
  // the panel must not be left without its codes unnoticed.
  for (const auto& [niveau, code] : {std::pair{2, &cmsi.CodeNiveau2}, {3, &cmsi.CodeNiveau3}})
    if (!CodeAccesValide(*code))
      messages.push_back(cmsi.Intitule + std::to_string(cmsi.Numero) +
                         " : code d'accès de niveau " + std::to_string(niveau) +
                         " invalide (4 lettres de A à D), envoyé tel quel");

  // The order of these writes is the block's layout: moving or adding one shifts every later field
  // the panel reads.
  fichier.EcrireOctet(Octet(comptes.E));
  fichier.EcrireMot(Mot(comptes.Enregistrements));
  fichier.EcrireOctet(Octet(cmsi.CompterRangees()));
  fichier.EcrireOctet(cmsi.OctetOptions);
  fichier.EcrireTexte(cmsi.CodeNiveau2, 4);
  fichier.EcrireTexte(cmsi.CodeNiveau3, 4);
  fichier.EcrireMot(Mot(cmsi.CompterUGA()));
  fichier.EcrireMot(Mot(comptes.Zones));
  fichier.EcrireMot(Mot(cmsi.CompterCatB()));
  fichier.EcrireMot(Mot(cmsi.CompterAT()));
  fichier.EcrireMot(Mot(cmsi.CompterUGAIGH()));
  fichier.EcrireOctet(Octet(mode));
  fichier.EcrireBloc(logo.data(), static_cast<int>(logo.size()));
  fichier.EcrireMot(Mot(cmsi.CompterFonctions()));
  fichier.EcrireOctet(Octet(comptes.N));
  // One byte for each of the NbBus slots: the number of children of that bus, or 0 when the CMSI
  // has no child at that slot or the child is null.
  for (int bus = 0; bus < NbBus; ++bus)
    fichier.EcrireOctet(
        Octet(bus < cmsi.LireNbEnfants() && cmsi.Enfants[bus] ? cmsi.Enfants[bus]->LireNbEnfants()
                                                              : 0));
  fichier.EcrireLong(static_cast<std::uint32_t>(comptes.Aleatoire));
  fichier.EcrireOctet(Octet(cmsi.LireModbus()));
  fichier.EcrireMot(Mot(comptes.X));
}

void EcrireBloc2(const TInfoBase& info, TFichier& fichier) {
  fichier.EcrireTexte(info.NomConfig, 40);
  fichier.EcrireTexte(info.NomInstallateur, 40);
  // Years go out as an offset from 2000 in one byte, so only years from 2000 to 2255 survive the
  // cast.
  for (const int valeur :
       {info.AnneeCreation - 2000, info.MoisCreation, info.JourCreation,
        info.AnneeModification - 2000, info.MoisModification, info.JourModification})
    fichier.EcrireOctet(Octet(valeur));
  const std::string& version = info.VersionFichier;
  // The text is split at its first '.': "3.12" gives 3 and 12, "3" gives 3 and 0, and "3.1.2"
  // gives 3 and 0, because "1.2" is not all digits.
  const std::size_t point = version.find('.');
  fichier.EcrireOctet(Octet(ValeurDecimale(version.substr(0, point))));
  fichier.EcrireOctet(
      Octet(point == std::string::npos ? 0 : ValeurDecimale(version.substr(point + 1))));
  // The low byte of the configuration's version, taken as signed: 200 gives 0xFFC8.
  const auto versionConfig = static_cast<std::int8_t>(ValeurDecimale(info.VersionConfig));
  fichier.EcrireMot(static_cast<std::uint16_t>(static_cast<std::int16_t>(versionConfig)));
  // Six zero bytes close the block.
  fichier.Remplir(0, 6);
}
