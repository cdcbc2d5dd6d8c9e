// Opening a project file: the whole file is read and checked before the database is touched,
// then the tables are emptied and the statements run in one transaction, committed only when
// every statement succeeded and the file's version is accepted.
#include <optional>

#include "database/ControleInstruction.h"
#include "database/FichierProjet.h"
#include "database/LectureProjet.h"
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

// Empties the tables and runs the statements; the version of what was loaded, or nothing when
// the load was rolled back.
std::optional<std::string> Executer(FireBEmbed* base, const std::vector<std::string>& tables,
                                    const std::vector<std::string>& instructions,
                                    const std::string& versionProgramme) {
  if (!base->Connecte) return std::nullopt;
  try {
    base->Transaction->Start();
    for (const std::string& table : tables) ExecuterDansTransaction(base, "DELETE FROM " + table + ";");
    for (const std::string& instruction : instructions) {
      if (!ExecuterDansTransaction(base, instruction)) {
        AnnulerTransaction(base);
        return std::nullopt;
      }
    }
    std::string version = VersionChargee(base);
    if (JugerVersion(version, versionProgramme) == TVerdictVersion::Refusee) {
      AnnulerTransaction(base);
      return std::nullopt;
    }
    base->Transaction->Commit();
    return version;
  } catch (const fb::Error& erreur) {
    AfficherMessage(std::string(erreur.what()));
    AnnulerTransaction(base);
    return std::nullopt;
  }
}

bool Charger(FireBEmbed* base, const std::string& fichier, std::string_view octets,
             const std::string& versionProgramme) {
  std::vector<std::string> tables;
  if (!ListerTables(base, tables)) {
    AfficherMessage(std::string("Version de Fichier incompatible"));
    return false;
  }
  const TContenuProjet contenu = DecouperFichierProjet(octets);
  if (!contenu.LigneCrcCorrecte || contenu.Instructions.empty()) return false;
  TColonnesConfiguration colonnes;
  if (!LireColonnesConfiguration(base, colonnes)) return false;
  for (const std::string& instruction : contenu.Instructions)
    if (!InstructionConforme(instruction, colonnes)) return false;

  const std::optional<std::string> version =
      Executer(base, tables, contenu.Instructions, versionProgramme);
  if (!version) return false;
  // New nodes get ids above every loaded one.
  const int plusGrand = LireEntier(base, "select MAX(IDADRESSE) from adresse;");
  ExecuterSql(base, "SET GENERATOR GEN_ADRESSE_ID TO " + std::to_string(plusGrand < 0 ? 1 : plusGrand) + ";");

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
  if (!resultat && !configurationVide)
    ChargerFichierProjet(base, AnsiDepuisChemin(videe), false, versionProgramme);
  // Only a load announces itself (the empty configuration's through its own load): when nothing
  // could be loaded the window keeps showing what the database still holds.
  if (resultat && base->FichierOuvert)
    base->FichierOuvert(configurationVide ? std::string() : fichier);
  return resultat;
}
