/*
 * Implements the scripted user. Each interaction method takes its next entry from a deque, records
 * what was shown, and falls back to a non-blocking default when the deque is empty, noting the
 * fallback in SansScript. Imprevus then lists boxes nobody answered, unscripted prompts and script
 * entries left over. The file-scope pointer courante names the instance whose ownership is moved
 * into InstallerInteraction; Utilisateur dereferences it, so ReinitialiserUtilisateur must run
 * before it.
 */
#include "tests/commun/InteractionScriptee.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <memory>

namespace {

// Set on each reset to the newest instance; it does not own it.
TInteractionScriptee* courante = nullptr;

// The next entry of a script, or nothing when it is used up.
template <class T>
std::optional<T> Suivant(std::deque<T>& script) {
  if (script.empty()) return std::nullopt;
  // The front is moved out before it is popped, so it is not copied.
  std::optional<T> suivant(std::move(script.front()));
  script.pop_front();
  return suivant;
}

}  // namespace

TReponse TInteractionScriptee::Boite(const QString& texte, TBoutons boutons, TIcone icone,
                                     const QString& titre) {
  TBoiteVue boite{texte, titre, boutons, icone, false, {}};
  // Records the class names of the top-level windows visible at that moment.
  for (const QWidget* fenetre : QApplication::topLevelWidgets())
    if (fenetre->isVisible()) boite.Fenetres << QString::fromLatin1(fenetre->metaObject()->className());
  TReponse reponse = TReponse::Ok;
  // An OK-only box needs no answer and takes no script entry; any other box takes the next answer
  // or falls back to Non for yes/no and Annuler otherwise, with Repondue left false so Imprevus
  // reports it.
  if (boutons != TBoutons::Ok) {
    const std::optional<TReponse> scriptee = Suivant(Reponses);
    boite.Repondue = scriptee.has_value();
    reponse = scriptee.value_or(boutons == TBoutons::OuiNon ? TReponse::Non : TReponse::Annuler);
  }
  Boites.push_back(boite);
  // The hook runs after the box is pushed, so it can already find it in Boites.
  if (PendantUneBoite) PendantUneBoite(boite);
  return reponse;
}

std::optional<QString> TInteractionScriptee::FichierAOuvrir(const QString& titre,
                                                            const QString& filtre,
                                                            const QString& dossier) {
  // Recorded even when no entry is scripted, so a test can check every chooser that was shown.
  ChoixFichiers.push_back({filtre, dossier});
  if (Fichiers.empty()) {
    SansScript.push_back(QStringLiteral("file chooser \"%1\"").arg(titre));
    return std::nullopt;
  }
  // The text is read out of the entry: copying the optional whole draws a false warning from
  // the compiler (maybe-uninitialized).
  const bool annule = !Fichiers.front().has_value();
  const QString fichier = annule ? QString() : *Fichiers.front();
  Fichiers.pop_front();
  if (annule) return std::nullopt;
  return fichier;
}

std::optional<QString> TInteractionScriptee::FichierAEnregistrer(const QString& titre,
                                                                 const QString& filtre,
                                                                 const QString& dossier,
                                                                 int* type) {
  // The type comes from its own queue, before the file, and is 0 when that queue is empty; a null
  // pointer leaves the queue untouched.
  if (type) *type = Suivant(TypesFichier).value_or(0);
  return FichierAOuvrir(titre, filtre, dossier);
}

int TInteractionScriptee::Montrer(QDialog& dialogue) {
  ++DialoguesMontres;
  std::optional<std::function<int(QDialog&)>> script = Suivant(Dialogues);
  if (!script) {
    SansScript.push_back(QStringLiteral("dialog %1 \"%2\"")
                             .arg(QString::fromLatin1(dialogue.metaObject()->className()),
                                  dialogue.windowTitle()));
    // Rejected stands for a dialog that is closed without accepting.
    return QDialog::Rejected;
  }
  return (*script)(dialogue);
}

bool TInteractionScriptee::ChoisirImprimante(QPrinter& imprimante) {
  ++ImpressionsDemandees;
  std::optional<std::function<bool(QPrinter&)>> script = Suivant(Impressions);
  if (!script) {
    SansScript.push_back(QStringLiteral("print dialog"));
    return false;
  }
  return (*script)(imprimante);
}

void TInteractionScriptee::Glisser(QDrag& glisse) {
  ++GlissesLances;
  std::optional<std::function<void(QDrag&)>> script = Suivant(Glisses);
  if (!script) {
    SansScript.push_back(QStringLiteral("drag"));
    return;
  }
  (*script)(glisse);
}

std::vector<TBoiteVue> TInteractionScriptee::Prendre() {
  std::vector<TBoiteVue> prises;
  // The swap leaves Boites empty, so the next take starts from nothing.
  prises.swap(Boites);
  return prises;
}

std::vector<QString> TInteractionScriptee::PrendreTextes() {
  std::vector<QString> textes;
  for (const TBoiteVue& boite : Prendre()) textes.push_back(boite.Texte);
  return textes;
}

std::vector<QString> TInteractionScriptee::Imprevus() const {
  std::vector<QString> imprevus;
  for (const TBoiteVue& boite : Boites) {
    // Only questions answered from Reponses are skipped; OK-only boxes are never marked answered,
    // so each one still in Boites, not taken by Prendre, is reported.
    if (boite.Repondue) continue;
    imprevus.push_back((boite.Boutons == TBoutons::Ok ? QStringLiteral("box \"%1\"")
                                                      : QStringLiteral("question \"%1\""))
                           .arg(boite.Texte));
  }
  imprevus.insert(imprevus.end(), SansScript.begin(), SansScript.end());
  // Entries left in any queue are reported as counts, for example "2 scripted answer(s) never
  // asked for".
  if (!Reponses.empty())
    imprevus.push_back(QStringLiteral("%1 scripted answer(s) never asked for").arg(Reponses.size()));
  if (!Fichiers.empty())
    imprevus.push_back(QStringLiteral("%1 scripted file(s) never asked for").arg(Fichiers.size()));
  if (!TypesFichier.empty())
    imprevus.push_back(
        QStringLiteral("%1 scripted file type(s) never asked for").arg(TypesFichier.size()));
  if (!Dialogues.empty())
    imprevus.push_back(
        QStringLiteral("%1 scripted dialog(s) never shown").arg(Dialogues.size()));
  if (!Impressions.empty())
    imprevus.push_back(
        QStringLiteral("%1 scripted print dialog(s) never shown").arg(Impressions.size()));
  if (!Glisses.empty())
    imprevus.push_back(QStringLiteral("%1 scripted drag(s) never started").arg(Glisses.size()));
  return imprevus;
}

TInteractionScriptee& Utilisateur() { return *courante; }

void ReinitialiserUtilisateur() {
  auto nouvelle = std::make_unique<TInteractionScriptee>();
  // courante is set before the move, because the unique_ptr is empty afterwards.
  courante = nouvelle.get();
  InstallerInteraction(std::move(nouvelle));
}

void VerifierUtilisateur() {
  // Each unexpected item becomes its own non-fatal failure, so all of them are reported together.
  for (const QString& imprevu : Utilisateur().Imprevus())
    ADD_FAILURE() << "not scripted by the test: " << imprevu.toStdString();
}
