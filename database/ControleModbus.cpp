/*
 * Validates a Modbus address before it is stored for a function, a channel or a sub-address. Each
 * kind is one TGenreModbus constant giving the session field that holds its base, the width of its
 * range, the type filter for the lookup and the refusal message. The public functions pass that
 * constant to Verifier. Verifier checks the range, then looks up every row of that kind already
 * carrying the address and compares panels through LireCheminAdresse.
 */
#include "database/ControleModbus.h"

#include <optional>
#include <string>

#include "database/CheminAdresse.h"
#include "database/FireBEmbed.h"
#include "database/TListe.h"
#include "platform/Interaction.h"

namespace {

struct TGenreModbus {
  // A pointer to the session's base field, read through whichever FireBEmbed Verifier is given.
  int FireBEmbed::*Base;
  int Largeur;
  const char* TypeSql;
  // The message naming the node that holds the address.
  std::string (*Occupee)(int modbus, const TCheminAdresse& proprietaire);
};

std::string N(int valeur) { return std::to_string(valeur); }

const std::string FinMessage = "\n la modification ne sera pas prise en compte.";

// Functions are rows of type 8, channels rows of type 7 and sub-addresses rows of type 10.
const TGenreModbus Fonction{&FireBEmbed::BaseModbusFonction, 292, " AND IDTYPE = 8;",
                            [](int modbus, const TCheminAdresse& c) {
                              return " l' adresse MODBUS " + N(modbus) +
                                     "  est déjà occupée par la fonction " + N(c.Element) +
                                     " RACK " + N(c.Groupe) + FinMessage;
                            }};

const TGenreModbus Voie{
    &FireBEmbed::BaseModbusVoie, 640, " AND IDTYPE = 7;", [](int modbus, const TCheminAdresse& c) {
      return " l' adresse MODBUS " + N(modbus) + "  est déjà occupée par la voie " + N(c.Element) +
             " KOVA " + N(c.Module) + " BUS " + N(c.Groupe) + FinMessage;
    }};

const TGenreModbus SousAdresse{&FireBEmbed::BaseModbusSousAdresse, 20480, " AND IDTYPE = 10;",
                               [](int modbus, const TCheminAdresse& c) {
                                 return " l' adresse MODBUS " + N(modbus) +
                                        "  est déjà occupée par l' adresse " + N(c.SousAdresse) +
                                        " voie " + N(c.Element) + " KOVA " + N(c.Module) + " BUS " +
                                        N(c.Groupe) + FinMessage;
                               }};

// idNoeud is the node whose address changes (0 for a row not inserted yet); its panel is read from
// its path unless given.
bool Verifier(FireBEmbed* base, const TGenreModbus& genre, int idNoeud, std::optional<int> centrale,
              int modbus) {
  // Counted wide: the base comes from a file.
  const long long debut = base->*genre.Base;
  // Accepted addresses run from the base to the base plus the width, both ends included. With a
  // base of 1000 and a width of 640, 1000 and 1640 pass and 1641 is refused.
  if (modbus < 0 || modbus < debut || modbus > debut + genre.Largeur) {
    AfficherMessage(std::string("Adresse ModBus hors Plage"));
    return false;
  }
  // Every row carrying the address counts, whatever order the database returns them in.
  TListe proprietaires;
  if (!LireColonnesEntieres(
          base, "SELECT IDADRESSE FROM ADRESSE WHERE MODBUS = " + N(modbus) + genre.TypeSql,
          &proprietaires, 1))
    return false;
  for (int i = 0; i < proprietaires.Nombre(); ++i) {
    const int proprietaire = proprietaires.Lire(i);
    // The node's own row never conflicts, so keeping its current address passes.
    if (proprietaire == idNoeud) continue;
    // The node's panel is read at most once, and only when some other row carries the address; a
    // new sub-address brings its panel number instead.
    if (!centrale) centrale = LireCheminAdresse(base, idNoeud).Centrale;
    const TCheminAdresse chemin = LireCheminAdresse(base, proprietaire);
    // Panels are compared by number, so a holder in another panel does not block. The first holder
    // in the same panel refuses the address, and its path goes into the message.
    if (chemin.Centrale == *centrale) {
      AfficherMessage(genre.Occupee(modbus, chemin));
      return false;
    }
  }
  return true;
}

}  // namespace

bool VerifierModbusFonction(FireBEmbed* base, int idFonction, int modbus) {
  return Verifier(base, Fonction, idFonction, std::nullopt, modbus);
}

bool VerifierModbusVoie(FireBEmbed* base, int idVoie, int modbus) {
  return Verifier(base, Voie, idVoie, std::nullopt, modbus);
}

bool VerifierModbusSousAdresse(FireBEmbed* base, int idSousAdresse, int modbus) {
  return Verifier(base, SousAdresse, idSousAdresse, std::nullopt, modbus);
}

bool VerifierModbusNouvelleSousAdresse(FireBEmbed* base, int numeroCentrale, int modbus) {
  return Verifier(base, SousAdresse, 0, numeroCentrale, modbus);
}

std::string MessageSousAdresseOccupee(int modbus, const TCheminAdresse& proprietaire) {
  return SousAdresse.Occupee(modbus, proprietaire);
}

std::string MessageSousAdresseReservee(int modbus) {
  return " l' adresse MODBUS " + N(modbus) + "  est réservée à un module de cette voie" + FinMessage;
}
