// Opening a project file: the file's rows are inserted in one transaction into a fresh copy of the
// empty database while the file is still being read (on a thread of its own) and the backup of the
// configuration it replaces is being written from the session's database (on another); the load
// is committed only once the whole file was read and accepted, every row inserted, the file's
// version accepted and the backup whole on disk or its failure told, and only then does the copy
// take the place of the session's database. A file refused is told once the load is undone. A
// backup whose file could not be written stops the open: nothing replaces the configuration.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "database/BaseNeuve.h"
#include "database/ControleInstruction.h"
#include "database/FichierProjet.h"
#include "database/LectureParallele.h"
#include "database/LectureProjet.h"
#include "database/MiseAJourProjet.h"
#include "database/SauvegardeParallele.h"
#include "database/Transactions.h"
#include "database/VersionProjet.h"
#include "platform/Ansi.h"
#include "platform/CurseurAttente.h"
#include "platform/Dossiers.h"
#include "platform/Fichiers.h"
#include "platform/Interaction.h"
#include "platform/LignesNommees.h"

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
// text never reaches the engine's parser. The rows are inserted as the reading hands them over.
void Inserer(FireBEmbed* base, TLectureParallele& lecture) {
  std::map<std::string, std::unique_ptr<fb::Statement>> preparees;
  // The batch just inserted stays while the next one is: its last row is the one compared.
  std::vector<TInsertion> lot, precedent;
  const TInsertion* precedente = nullptr;
  fb::Statement* requete = nullptr;
  while (!(lot = lecture.Suivantes()).empty()) {
    for (const TInsertion& insertion : lot) {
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
    precedent = std::move(lot);
  }
}

void SignalerTexteIllisible(const std::string& fichier, int ligne, const std::string& texte) {
  AfficherMessage("Le fichier " + fichier + " ne peut pas être ouvert : le texte \"" + texte +
                      "\" de la ligne " + std::to_string(ligne) +
                      " contient un caractère interdit (; | \" ou un retour à la ligne).",
                  TIcone::Erreur);
}

// The reference values out of their range, one a line.
void SignalerHorsLimites(const std::string& fichier, const std::vector<std::string>& valeurs) {
  AfficherMessage("Le fichier " + fichier + " ne peut pas être ouvert : des valeurs de ses tables "
                  "de référence sont hors limites :" +
                      LignesNommees(valeurs.size(), [&](std::size_t i) { return valeurs[i]; }),
                  TIcone::Erreur);
}

// Why a file read whole was refused, when the user is told.
void SignalerRefus(const std::string& fichier, const TVerdictLecture& verdict) {
  if (verdict.TexteIllisible)
    SignalerTexteIllisible(fichier, verdict.TexteIllisible->first, verdict.TexteIllisible->second);
  else if (!verdict.HorsLimites.empty())
    SignalerHorsLimites(fichier, verdict.HorsLimites);
}

// What the load's thread does before any message of the open and before the commit: the
// backup's own word comes first, as when it was written before the load began. False when the
// backup could not be written: the open then stops there, with nothing more to say.
class TAttente {
 public:
  explicit TAttente(TSauvegardeParallele* sauvegarde) : sauvegarde_(sauvegarde) {}
  bool operator()() const { return !sauvegarde_ || sauvegarde_->Terminer(); }

 private:
  TSauvegardeParallele* sauvegarde_;
};

// An error of the copy being loaded: the session's own database is not concerned, so the text is
// told as it stands, or the system's refusal in French (nothing when the session was lost
// meanwhile, its loss told).
void SignalerErreurCopie(FireBEmbed* base, const fb::Error& erreur) {
  if (base->Connecte) AfficherMessage(TexteErreurBase(base, erreur));
}

// Inserts the file's rows into the fresh copy in one transaction, committed when the file was
// accepted whole and its version too; the version of what was loaded (and the largest node id
// among its rows), or nothing when the load was undone, what refused it told.
std::optional<std::string> Executer(FireBEmbed* base, TBaseNeuve& neuve,
                                    const std::string& fichier, TLectureParallele& lecture,
                                    const std::string& versionProgramme, const TAttente& attendre,
                                    std::optional<std::int64_t>& plusGrand) {
  FireBEmbed* chargee = neuve.Session();
  std::optional<TPorteeTransaction> portee;
  if (chargee) portee.emplace(chargee);
  // An error of the load is told only once the file is known to be accepted: a file refused is
  // told as such, as when it was refused before the load began.
  std::optional<fb::Error> erreur;
  if (portee && portee->Active()) {
    try {
      Inserer(chargee, lecture);
    } catch (const fb::Error& e) {
      erreur = e;
    }
  }
  const TVerdictLecture verdict = lecture.Verdict();
  if (!verdict.Accepte || erreur || !portee || !portee->Active()) {
    if (portee) portee->Annuler();
    if (!attendre()) return std::nullopt;
    if (!verdict.Accepte)
      SignalerRefus(fichier, verdict);
    else if (!chargee)
      neuve.SignalerEchec();
    else if (erreur)
      SignalerErreurCopie(base, *erreur);
    return std::nullopt;
  }
  try {
    std::string version = VersionChargee(chargee);
    if (JugerVersion(version, versionProgramme) == TVerdictVersion::Refusee) return std::nullopt;
    // The configuration is replaced only once its backup is whole on disk, or its failure told.
    if (!attendre() || !portee->Valider()) return std::nullopt;
    plusGrand = verdict.PlusGrandIdentifiant;
    return version;
  } catch (const fb::Error& e) {
    if (attendre()) SignalerErreurCopie(base, e);
    return std::nullopt;
  }
}

bool Charger(FireBEmbed* base, const std::string& fichier, std::string_view octets,
             const std::string& versionProgramme, const TAttente& attendre) {
  // A session whose tables cannot be listed holds no configuration a file could replace.
  std::vector<std::string> tables;
  if (!ListerTables(base, tables)) {
    // A session lost meanwhile was told in its own box.
    if (attendre() && base->Connecte)
      AfficherMessage(std::string("Version de Fichier incompatible"));
    return false;
  }
  // A file without a CRC line (no "|" at all) is not a project file: nothing of it is read.
  if (octets.find('|') == std::string_view::npos) return false;
  TColonnesConfiguration colonnes;
  if (!LireColonnesConfiguration(base, colonnes)) {
    // A text a "|" cut is named all the same.
    if (const TFinProjet fin = DecouperFichierProjet(octets); fin.LigneCoupee && attendre())
      SignalerTexteIllisible(fichier, *fin.LigneCoupee, fin.TexteCoupe);
    return false;
  }

  std::optional<std::int64_t> plusGrand;
  std::optional<std::string> version;
  {
    TLectureParallele lecture(octets, colonnes);
    TBaseNeuve neuve(base, fichier);
    version = Executer(base, neuve, fichier, lecture, versionProgramme, attendre, plusGrand);
    // A session lost meanwhile keeps its database as it stood.
    if (version && !(base->Connecte && neuve.Permuter())) version.reset();
  }
  if (!version) return false;
  // New nodes get ids above every loaded one: the rows just loaded give the largest.
  const std::int64_t plusGrandId =
      plusGrand ? *plusGrand : LireEntier(base, "select MAX(IDADRESSE) from adresse;");
  ExecuterSql(base, "SET GENERATOR GEN_ADRESSE_ID TO " +
                        std::to_string(plusGrandId < 0 ? 1 : plusGrandId) + ";");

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

TIssueOuverture OuvrirFichierProjet(FireBEmbed* base, const std::string& fichier,
                                    bool sauvegarde, const std::string& versionProgramme) {
  const CurseurAttente curseur;
  const std::filesystem::path videe = FichierProgramme("000.sql");
  const std::optional<std::string> octets = LireFichier(CheminDepuisAnsi(fichier));
  bool resultat = false;
  if (octets) {
    // The configuration in the database is saved while the file is loaded.
    std::optional<TSauvegardeParallele> ancienne;
    if (sauvegarde) ancienne.emplace(base, AnsiDepuisChemin(FichierProgramme("oldconfig.bak")));
    const TAttente attendre(ancienne ? &*ancienne : nullptr);
    resultat = Charger(base, fichier, *octets, versionProgramme, attendre);
    // Without its backup the configuration stays as it is: not even the empty one replaces it.
    if (!attendre()) return TIssueOuverture::Arretee;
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
  return resultat ? TIssueOuverture::Chargee : TIssueOuverture::Echouee;
}

bool ChargerFichierProjet(FireBEmbed* base, const std::string& fichier, bool sauvegarde,
                          const std::string& versionProgramme) {
  return OuvrirFichierProjet(base, fichier, sauvegarde, versionProgramme) ==
         TIssueOuverture::Chargee;
}
