#include "transfer/CompilateurImage.h"

#include <ctime>
#include <exception>
#include <random>
#include <string>
#include <system_error>

#include "database/FireBEmbed.h"
#include "database/Transactions.h"
#include "model/TCMSI.h"
#include "model/TECS.h"
#include "platform/Ansi.h"
#include "platform/Fichiers.h"
#include "resources/TexteMulti.h"
#include "transfer/CompilationCMSI.h"
#include "transfer/SectionsReseau.h"
#include "transfer/fichier/TFichier.h"

namespace {

int TirageAleatoire() {
  std::minstd_rand generateur(static_cast<std::minstd_rand::result_type>(std::time(nullptr)));
  return static_cast<int>(generateur() % 32768);
}

bool NonConforme(const std::string& ligne) { return ligne.rfind("NON CONFORME", 0) == 0; }

// A compile that cannot be used leaves no image behind that could still be sent.
void ViderImage(TFichier& image) {
  image.Fermer();
  std::error_code ignoree;
  std::filesystem::resize_file(image.LireChemin(), 0, ignoree);
}

// The panel's compile; false when its result cannot be used (the reason among the messages).
bool Compiler(TAdresse* centrale, TFichier& image, const std::filesystem::path& dossier,
              const TSuiviCompil& suivi, const TSourcesCompil& sources,
              TMessagesCompil& messages) {
  if (centrale == nullptr || (centrale->Type != tnCMSI && centrale->Type != tnECS)) {
    messages.push_back("Seule une CMSI ou un ECS se compile");
    return false;
  }
  // The whole compile reads (and records its link rows) in one transaction; a compile that
  // fails leaves the rows as they were.
  TPorteeTransaction portee(BaseConfig);
  try {
    if (centrale->Type == tnECS) {
      const auto& ecs = static_cast<const TECS&>(*centrale);
      if (const int erreur = EcrireReseauECS(ecs, dossier)) {
        const std::filesystem::path fichier = FichierReseauECS(ecs, dossier);
        messages.push_back("Écriture impossible : " + AnsiDepuisChemin(fichier) + " : " +
                           VersAnsi(RaisonEcriture(erreur, fichier, TLien::Remplacer)));
        return false;
      }
      return true;
    }
    const int aleatoire = sources.Aleatoire ? sources.Aleatoire() : TirageAleatoire();
    if (!CompilerCMSI(static_cast<TCMSI&>(*centrale), image, aleatoire, suivi, messages))
      return false;
  } catch (const fb::Error& erreur) {
    // A fatal error ends the session, told once; the log says why the compile stopped.
    SessionPerdueSur(BaseConfig, erreur);
    messages.push_back("Erreur de la base de configuration : " + std::string(erreur.what()));
    return false;
  } catch (const std::exception& erreur) {
    messages.push_back("Erreur de compilation : " + std::string(erreur.what()));
    return false;
  }
  // Without a scope (the transaction could not be started) each write was kept as it ran.
  if (portee.Active() && !portee.Valider()) {
    messages.push_back("Les liens de la compilation n'ont pas pu être enregistrés");
    return false;
  }
  return true;
}

}  // namespace

TResultatCompil CompilerImage(TAdresse* centrale, TFichier& image,
                              const std::filesystem::path& dossier, const TSuiviCompil& suivi,
                              const TSourcesCompil& sources) {
  TResultatCompil resultat;
  const bool utilisable = Compiler(centrale, image, dossier, suivi, sources, resultat.Messages);
  if (!utilisable && centrale && centrale->Type == tnCMSI) ViderImage(image);

  for (const std::string& ligne : resultat.Messages) {
    if (suivi.Journal) suivi.Journal(DepuisAnsi(ligne));
    if (NonConforme(ligne) && !resultat.NonConformite) {
      resultat.NonConformite = true;
      if (suivi.SignalerNonConformite) suivi.SignalerNonConformite();
    }
  }
  if (resultat.Messages.empty() && suivi.Journal) suivi.Journal(TexteMulti(TexteSansAnomalie));
  resultat.Issue = !utilisable                  ? TIssueCompil::Echec
                   : resultat.Messages.empty() ? TIssueCompil::SansMessage
                                                : TIssueCompil::AvecMessages;
  return resultat;
}
