/*
 * Reads every table the tree needs, once each, through ParcourirLignes. Attraper wraps each read
 * so that a database error is shown through SignalerErreurBase and only that table is lost. The
 * node and link rows then become empty vectors, and the keyed tables become nothing. Keyed tables
 * are maps indexed by their first column. After the nodes are read, each parent's children are
 * recorded as indexes into Noeuds.
 */
#include "database/LectureConfiguration.h"

#include "database/FichierProjet.h"
#include "database/FireBEmbed.h"
#include "database/LecturesEnregistrements.h"
#include "platform/Interaction.h"

namespace {

// What lire gives; nothing (after the database's message) when it failed.
template <typename F>
auto Attraper(FireBEmbed* base, F&& lire) -> std::optional<decltype(lire())> {
  // On a session that is not connected, or one a fatal error has just ended, each later read
  // returns nothing at once without a message box.
  if (!base->Connecte) return std::nullopt;
  try {
    return lire();
  } catch (const fb::Error& erreur) {
    // Only fb::Error is caught, so any other exception still escapes.
    SignalerErreurBase(base, erreur);
    return std::nullopt;
  }
}

// One table read row by row; false (after the database's message) when it failed.
template <typename F>
bool Lire(FireBEmbed* base, const std::string& sql, F&& lireLigne) {
  return Attraper(base, [&] {
           // Wrapping lireLigne in a lambda that returns void makes ParcourirLignes read every
           // row, whatever lireLigne returns.
           ParcourirLignes(base, sql, [&](fb::Statement& r) { lireLigne(r); });
           // The true only gives the optional a value, which marks a read that succeeded.
           return true;
         }).has_value();
}

template <typename T, typename F>
std::optional<std::unordered_map<int, T>> LireTable(FireBEmbed* base, const std::string& sql,
                                                    F&& lireLigne) {
  std::unordered_map<int, T> lignes;
  if (!Lire(base, sql, [&](fb::Statement& r) {
        // Column 1 is the key. lignes[id] default-constructs the entry, so a repeated id makes the
        // later row's Gets write into the same entry.
        int id = 0;
        r.Get(1, id);
        lireLigne(r, lignes[id]);
      }))
    return std::nullopt;
  return lignes;
}

}  // namespace

const std::vector<std::size_t>& TConfigurationLue::EnfantsDe(int parent) const {
  // The static empty vector lets a parent with no children be answered by a reference that stays
  // valid, without inserting into the const map.
  static const std::vector<std::size_t> aucun;
  const auto trouve = Enfants.find(parent);
  return trouve == Enfants.end() ? aucun : trouve->second;
}

// There is no catch here; a database error passes to the caller, as LireConfiguration's Attraper
// expects.
std::vector<TNoeudLu> LireLignesNoeuds(FireBEmbed* base) {
  std::vector<TNoeudLu> noeuds;
  ParcourirLignes(base, "SELECT IDAdresse, Parent, Adresse, IdType, MODBUS, Libelle FROM adresse;",
                  [&](fb::Statement& r) {
                    TNoeudLu& noeud = noeuds.emplace_back();
                    r.Get(1, noeud.Id);
                    r.Get(2, noeud.Parent);
                    r.Get(3, noeud.Numero);
                    r.Get(4, noeud.Type);
                    r.Get(5, noeud.Modbus);
                    r.Get(6, noeud.Libelle);
                  });
  return noeuds;
}

std::vector<TLienLu> LireLignesLiens(FireBEmbed* base) {
  std::vector<TLienLu> liens;
  ParcourirLignes(base, "SELECT AdresseMaitre, AdresseEsclave, PROPERTIES FROM matricage;",
                  [&](fb::Statement& r) {
                    TLienLu& lien = liens.emplace_back();
                    r.Get(1, lien.Maitre);
                    r.Get(2, lien.Esclave);
                    r.Get(3, lien.Proprietes);
                  });
  return liens;
}

TConfigurationLue LireConfiguration(FireBEmbed* base) {
  TConfigurationLue lue;
  lue.Noeuds =
      Attraper(base, [base] { return LireLignesNoeuds(base); }).value_or(std::vector<TNoeudLu>{});
  // Indexes are stored rather than pointers, and Noeuds is not changed afterwards, so they stay
  // valid. For example, rows with parents 0, 5, 0 give Enfants[0] = {0, 2} and Enfants[5] = {1}.
  for (std::size_t i = 0; i < lue.Noeuds.size(); ++i) lue.Enfants[lue.Noeuds[i].Parent].push_back(i);

  lue.Fonctions = LireTable<TFonctionLue>(
      base, "SELECT IDFonction, IDTypeFonction, Temporisation FROM fonction;",
      [](fb::Statement& r, TFonctionLue& fonction) {
        r.Get(2, fonction.Type);
        r.Get(3, fonction.Temporisation);
      });
  // Because of the LEFT JOIN, a channel whose IdMode has no modedas row comes back with null
  // columns 4 and 5, the case TVoieLue marks with Mode -1.
  lue.Voies = LireTable<TVoieLue>(
      base,
      "SELECT voietrans.IDVoieTrans, voietrans.IdMode, voietrans.ModeSortie, "
      "modedas.IDModeDas, modedas.ENTREESORTIE FROM voietrans LEFT JOIN modedas ON "
      "voietrans.IdMode = modedas.IDModeDas;",
      [](fb::Statement& r, TVoieLue& voie) {
        r.Get(2, voie.IdMode);
        r.Get(3, voie.ModeSortie);
        r.Get(4, voie.Mode);
        r.Get(5, voie.EntreeSortie);
      });
  lue.NumerosKOVA = LireTable<int>(base, "SELECT IDKOVA, NumKOVA FROM KOVA;",
                                   [](fb::Statement& r, int& numero) { r.Get(2, numero); });
  // LireInfosCMSI's result is stored as it is; it is nothing when it threw.
  lue.Centrales = Attraper(base, [base] { return LireInfosCMSI(base); });
  lue.PortsECS = LireTable<int>(base, "SELECT IdECS, NumPort FROM ecs;",
                                [](fb::Statement& r, int& port) { r.Get(2, port); });
  lue.Liens =
      Attraper(base, [base] { return LireLignesLiens(base); }).value_or(std::vector<TLienLu>{});
  // Unlike the other reads, this one is not skipped on a lost session: LireInfoBase then returns a
  // default row, so Info holds defaults rather than nothing. Only a thrown error leaves Info
  // empty.
  try {
    lue.Info = LireInfoBase(base);
  } catch (const fb::Error& erreur) {
    SignalerErreurBase(base, erreur);
  }
  return lue;
}
