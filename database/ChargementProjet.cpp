// Opening a project file: the whole file is read and checked before the database is touched,
// then the tables are emptied and the statements run in one transaction, committed only when
// every statement succeeded and the file's version is accepted.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "database/ControleInstruction.h"
#include "database/FichierProjet.h"
#include "database/LectureProjet.h"
#include "database/LimitesReference.h"
#include "database/MiseAJourProjet.h"
#include "database/Transactions.h"
#include "database/VersionProjet.h"
#include "platform/Ansi.h"
#include "platform/CurseurAttente.h"
#include "platform/Dossiers.h"
#include "platform/Fichiers.h"
#include "platform/Interaction.h"

namespace {

enum class TVerdictVersion { Actuelle, AMettreAJour, Refusee };

TVerdictVersion JugerVersion(const std::string& version, const std::string& programme) {
  if (version == programme) return TVerdictVersion::Actuelle;
  if (!VersionEcrite(version)) return TVerdictVersion::Refusee;
  const int numero = CalculerNumeroVersion(version);
  return numero >= 1002 && numero <= CalculerNumeroVersion(programme)
             ? TVerdictVersion::AMettreAJour
             : TVerdictVersion::Refusee;
}

// The data version of the rows just loaded, read inside the loading transaction.
std::string VersionChargee(FireBEmbed* base) {
  fb::Statement& requete = base->NouvelleRequete();
  requete.Execute("SELECT VersionFichier FROM infobase WHERE infobase.ID = 1;");
  std::string version;
  if (requete.Fetch()) requete.Get(1, version);
  requete.Close();
  return version;
}

// Each row through the prepared insert of its table and columns, its values bound: the file's
// text never reaches the engine's parser.
void Inserer(FireBEmbed* base, const std::vector<TInsertion>& insertions) {
  std::map<std::string, std::unique_ptr<fb::Statement>> preparees;
  const TInsertion* precedente = nullptr;
  fb::Statement* requete = nullptr;
  for (const TInsertion& insertion : insertions) {
    // The rows of a table come one after the other, with the same columns.
    if (!precedente || insertion.Table != precedente->Table ||
        insertion.Colonnes != precedente->Colonnes) {
      const std::string sql = InsertionPreparee(insertion);
      std::unique_ptr<fb::Statement>& preparee = preparees[sql];
      if (!preparee) {
        preparee = std::make_unique<fb::Statement>(base->BaseDonnees, base->Transaction);
        preparee->Prepare(sql);
      }
      requete = preparee.get();
    }
    requete->Run(insertion.Valeurs);
    precedente = &insertion;
  }
}

// Empties the tables and inserts the rows in one transaction; the version of what was loaded,
// or nothing when the load was undone.
std::optional<std::string> Executer(FireBEmbed* base, const std::vector<std::string>& tables,
                                    const std::vector<TInsertion>& insertions,
                                    const std::string& versionProgramme) {
  TPorteeTransaction portee(base);
  if (!portee.Active()) return std::nullopt;
  for (const std::string& table : tables) ExecuterDansTransaction(base, "DELETE FROM " + table + ";");
  try {
    Inserer(base, insertions);
    std::string version = VersionChargee(base);
    if (JugerVersion(version, versionProgramme) == TVerdictVersion::Refusee) return std::nullopt;
    if (!portee.Valider()) return std::nullopt;
    return version;
  } catch (const fb::Error& erreur) {
    SignalerErreurBase(base, erreur);
    return std::nullopt;
  }
}

// The largest node id among the rows read, -1 without a node row; nothing when a row does not
// write its id as a whole number (left to the column's default, or a text only the engine's own
// conversion reads as it stored it).
std::optional<std::int64_t> PlusGrandIdentifiant(const std::vector<TInsertion>& insertions) {
  std::int64_t plusGrand = -1;
  for (const TInsertion& insertion : insertions) {
    if (insertion.Table != "ADRESSE") continue;
    const auto colonne =
        std::find(insertion.Colonnes.begin(), insertion.Colonnes.end(), "IDADRESSE");
    if (colonne == insertion.Colonnes.end()) return std::nullopt;
    const std::int64_t* identifiant =
        std::get_if<std::int64_t>(&insertion.Valeurs[colonne - insertion.Colonnes.begin()]);
    if (identifiant == nullptr) return std::nullopt;
    plusGrand = std::max(plusGrand, *identifiant);
  }
  return plusGrand;
}

void SignalerTexteIllisible(const std::string& fichier, int ligne, const std::string& texte) {
  AfficherMessage("Le fichier " + fichier + " ne peut pas être ouvert : le texte \"" + texte +
                      "\" de la ligne " + std::to_string(ligne) +
                      " contient un caractère interdit (; | \" ou un retour à la ligne).",
                  TIcone::Erreur);
}

// The reference values out of their range, a hundred of them named.
void SignalerHorsLimites(const std::string& fichier, const std::vector<std::string>& valeurs) {
  constexpr std::size_t Nommees = 100;
  std::string liste;
  for (std::size_t i = 0; i < valeurs.size() && i < Nommees; ++i)
    liste += (i ? " ; " : "") + valeurs[i];
  if (valeurs.size() > Nommees)
    liste += " et " + std::to_string(valeurs.size() - Nommees) + " autres";
  AfficherMessage("Le fichier " + fichier + " ne peut pas être ouvert : des valeurs de ses tables "
                  "de référence sont hors limites (" + liste + ").",
                  TIcone::Erreur);
}

// The statements read into rows (into insertions, when given); false when one is not a row of
// the configuration (a text that a save could not write back is named to the user).
bool LireInsertions(const std::string& fichier, const TContenuProjet& contenu,
                    const TColonnesConfiguration& colonnes, std::vector<TInsertion>* insertions) {
  if (insertions) insertions->reserve(contenu.Instructions.size());
  for (std::size_t i = 0; i < contenu.Instructions.size(); ++i) {
    TInstructionLue lue = LireInstruction(contenu.Instructions[i], colonnes);
    if (lue.Verdict == TVerdictInstruction::TexteRefuse)
      SignalerTexteIllisible(fichier, contenu.Lignes[i], lue.Texte);
    if (lue.Verdict != TVerdictInstruction::Conforme) return false;
    if (insertions) insertions->push_back(std::move(lue.Insertion));
  }
  return true;
}

bool Charger(FireBEmbed* base, const std::string& fichier, std::string_view octets,
             const std::string& versionProgramme) {
  std::vector<std::string> tables;
  if (!ListerTables(base, tables)) {
    // A session lost meanwhile was told in its own box.
    if (base->Connecte) AfficherMessage(std::string("Version de Fichier incompatible"));
    return false;
  }
  // A file without a CRC line (no "|" at all) is not a project file: nothing of it is read.
  if (octets.find('|') == std::string_view::npos) return false;
  const TContenuProjet contenu = DecouperFichierProjet(octets);
  if (contenu.LigneCoupee) {
    SignalerTexteIllisible(fichier, *contenu.LigneCoupee, contenu.TexteCoupe);
    return false;
  }
  TColonnesConfiguration colonnes;
  if (!LireColonnesConfiguration(base, colonnes)) return false;
  // A file whose CRC line does not match is refused; its statements are only looked through,
  // keeping nothing, for a text holding a ';', which splits its statement and so breaks the CRC:
  // the user is told which line holds it.
  if (!contenu.LigneCrcCorrecte || contenu.Instructions.empty()) {
    LireInsertions(fichier, contenu, colonnes, nullptr);
    return false;
  }
  std::vector<TInsertion> insertions;
  if (!LireInsertions(fichier, contenu, colonnes, &insertions)) return false;
  if (const std::vector<std::string> horsLimites =
          ValeursReferenceHorsLimites(insertions, contenu.Lignes);
      !horsLimites.empty()) {
    SignalerHorsLimites(fichier, horsLimites);
    return false;
  }

  const std::optional<std::string> version = Executer(base, tables, insertions, versionProgramme);
  if (!version) return false;
  // New nodes get ids above every loaded one. The rows just loaded give the largest: a query
  // would first have the engine clean up every node row the load has just deleted.
  const std::optional<std::int64_t> lu = PlusGrandIdentifiant(insertions);
  const std::int64_t plusGrand =
      lu ? *lu : LireEntier(base, "select MAX(IDADRESSE) from adresse;");
  ExecuterSql(base, "SET GENERATOR GEN_ADRESSE_ID TO " +
                        std::to_string(plusGrand < 0 ? 1 : plusGrand) + ";");

  const TInfoBase info = LireInfoBase(base);
  base->BaseModbusFonction = info.BaseModbusFonction;
  base->BaseModbusVoie = info.BaseModbusVoie;
  base->BaseModbusSousAdresse = info.BaseModbusSousAdresse;
  base->Colonne11 = info.Colonne11;
  base->Colonne12 = info.Colonne12;
  if (*version == versionProgramme) return true;
  return MettreAJourProjet(base, fichier, octets, *version);
}

}  // namespace

bool ChargerFichierProjet(FireBEmbed* base, const std::string& fichier, bool sauvegarde,
                          const std::string& versionProgramme) {
  const CurseurAttente curseur;
  const std::filesystem::path videe = FichierProgramme("000.sql");
  const std::optional<std::string> octets = LireFichier(CheminDepuisAnsi(fichier));
  bool resultat = false;
  if (octets) {
    if (sauvegarde) SauverFichierProjet(base, AnsiDepuisChemin(FichierProgramme("oldconfig.bak")));
    resultat = Charger(base, fichier, *octets, versionProgramme);
  }
  const bool configurationVide = MemeFichier(CheminDepuisAnsi(fichier), videe);
  if (!octets && configurationVide)
    AfficherMessage(QStringLiteral(u"Le fichier « %1 » de la configuration vide est introuvable "
                                   u"ou illisible.")
                        .arg(DepuisAnsi(AnsiDepuisChemin(videe))),
                    TIcone::Erreur);
  // Nothing more can be loaded into a session lost meanwhile.
  if (!resultat && !configurationVide && base->Connecte)
    ChargerFichierProjet(base, AnsiDepuisChemin(videe), false, versionProgramme);
  // Only a load announces itself (the empty configuration's through its own load): when nothing
  // could be loaded the window keeps showing what the database still holds.
  if (resultat && base->FichierOuvert)
    base->FichierOuvert(configurationVide ? std::string() : fichier);
  return resultat;
}
