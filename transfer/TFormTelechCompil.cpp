// The transfer window's compile, and the compile before a download with its confirmations.
#include <QPalette>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <exception>

#include "database/FireBEmbed.h"
#include "database/Lectures.h"
#include "model/Limites.h"
#include "model/TAdresse.h"
#include "platform/Dossiers.h"
#include "platform/Interaction.h"
#include "resources/TexteMulti.h"
#include "transfer/TFormConform.h"
#include "transfer/TFormTelech.h"
#include "transfer/fichier/TFichier.h"

namespace {

// Beyond this many addressed devices a bus is out of what the panel is sized for.
constexpr int SousAdressesMaxBus = 128;

}  // namespace

// Only a CMSI is checked. Buses are taken as its children in order, up to NbBus and the child
// count; a missing child is skipped. A bus with 129 addressed devices is warned about and one with
// 128 is not, and the first answer other than Yes stops the check.
bool TFormTelech::ConfirmerBus() {
  if (NoeudCentrale == nullptr || NoeudCentrale->LireType() != tnCMSI) return true;
  for (int numero = 1; numero <= NbBus && numero <= NoeudCentrale->LireNbEnfants(); ++numero) {
    const TAdresse* bus = NoeudCentrale->Enfants[static_cast<std::size_t>(numero - 1)];
    if (bus == nullptr || CompterSousAdressesBus(BaseConfig, bus->Identifiant) <= SousAdressesMaxBus)
      continue;
    const QString avertissement =
        TexteMulti(TexteAvantBus) + QString::number(numero) + TexteMulti(TexteApresBus);
    if (PoserQuestion(avertissement, TBoutons::OuiNon, TIcone::Avertissement) != TReponse::Oui)
      return false;
  }
  return true;
}

// The progress bar, log and red colouring are handed to the compiler as callbacks, which it calls
// as it goes.
TResultatCompil TFormTelech::CompilerImage(TFichier& image, const std::filesystem::path& dossier) {
  TSuiviCompil suivi;
  suivi.FixerMaximum = [this](int maximum) { ProgressCompil->setMaximum(maximum); };
  suivi.FixerPosition = [this](int position) { ProgressCompil->setValue(position); };
  suivi.Journal = [this](const QString& ligne) { Journal(ligne); };
  // The red stays until RetablirFondJournal at the start of the next compile.
  suivi.SignalerNonConformite = [this] {
    NonConformite = true;
    QPalette rouge = Memo->palette();
    rouge.setColor(QPalette::Base, QColor(255, 0, 0));
    Memo->setPalette(rouge);
  };
  // The :: qualification calls the free compile function; unqualified, the name would find this
  // member and recurse.
  return ::CompilerImage(NoeudCentrale, image, dossier, suivi, SourcesCompil);
}

// A compile with no message sends at once. A non-conformity must first be accepted in
// TFormConform, and then any message still needs a Yes.
bool TFormTelech::ConfirmerEnvoi(const TResultatCompil& compil) {
  if (compil.SansMessage()) return true;
  if (NonConformite) {
    TFormConform conformite(this);
    if (Interaction().Montrer(conformite) != TFormConform::ResultatAccepte) return false;
  }
  return PoserQuestion(TexteMulti(TexteConfirmerMessages), TBoutons::OuiNon,
                       TIcone::Avertissement) == TReponse::Oui;
}

void TFormTelech::CompilerEtEnvoyer(bool envoyer) {
  // Cleared first so that a previous run's non-conformity and log cannot affect this one.
  NonConformite = false;
  ViderJournal();
  RetablirFondJournal();
  // envoi stays -1 unless the download returns; envoye tells a download that ran from one that
  // threw.
  int envoi = -1;
  bool envoye = false;
  bool echec = false;
  if (ConfirmerBus()) {
    const std::filesystem::path dossier = DossierProgramme();
    TFichier image(dossier / "Config.hex");
    TResultatCompil compil;
    try {
      compil = CompilerImage(image, dossier);
    } catch (const std::exception&) {
      // A thrown compile counts as a failed one, so nothing is sent.
      compil.Issue = TIssueCompil::Echec;
    }
    // A compile that failed left nothing that may be sent.
    echec = !compil.ImageUtilisable();
    if (echec) Journal(QStringLiteral("ERREUR DE COMPILATION !!!"));
    // The confirmations are asked only when sending and only for an image that may be used.
    if (envoyer && compil.ImageUtilisable() && ConfirmerEnvoi(compil)) {
      try {
        envoi = EnvoyerImage(image);
        envoye = true;
      } catch (const std::exception&) {
        Journal(QStringLiteral("ERREUR DE TRANSFERT !!!"));
      }
    }
  }
  // Re-enabled for a CMSI only, as in the constructor.
  BtnConnect->setEnabled(NoeudCentrale != nullptr && NoeudCentrale->LireType() == tnCMSI);
  // Green only when the download ran and returned LiaisonOk; a compile alone that succeeded
  // reports TexteCompilationSeule, and every other outcome reports TexteRienEnvoye.
  if (envoye && envoi == LiaisonOk)
    AfficherEtat(true, TexteTelechargementFait);
  else
    // A compile that failed is not told as finished: its image is not there to be sent.
    AfficherEtat(false, envoyer || echec ? TexteRienEnvoye : TexteCompilationSeule);
}
