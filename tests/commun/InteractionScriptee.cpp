#include "tests/commun/InteractionScriptee.h"

#include <QDialog>

namespace {
TInteractionScriptee* courante = nullptr;
}

TReponse TInteractionScriptee::Boite(const QString& texte, TBoutons boutons, TIcone icone,
                                     const QString& titre) {
  Boites.push_back({texte, titre, boutons, icone});
  if (boutons == TBoutons::Ok) return TReponse::Ok;
  if (!Reponses.empty()) {
    const TReponse reponse = Reponses.front();
    Reponses.pop_front();
    return reponse;
  }
  return boutons == TBoutons::OuiNon ? TReponse::Non : TReponse::Annuler;
}

std::optional<QString> TInteractionScriptee::FichierAOuvrir(const QString&, const QString&,
                                                            const QString&) {
  if (Fichiers.empty()) return std::nullopt;
  auto fichier = Fichiers.front();
  Fichiers.pop_front();
  return fichier;
}

std::optional<QString> TInteractionScriptee::FichierAEnregistrer(const QString& titre,
                                                                 const QString& filtre,
                                                                 const QString& dossier) {
  return FichierAOuvrir(titre, filtre, dossier);
}

int TInteractionScriptee::Montrer(QDialog& dialogue) {
  ++DialoguesMontres;
  if (Dialogues.empty()) return QDialog::Rejected;
  auto script = std::move(Dialogues.front());
  Dialogues.pop_front();
  return script(dialogue);
}

bool TInteractionScriptee::ChoisirImprimante(QPrinter& imprimante) {
  ++ImpressionsDemandees;
  if (Impressions.empty()) return false;
  auto script = std::move(Impressions.front());
  Impressions.pop_front();
  return script(imprimante);
}

void TInteractionScriptee::Glisser(QDrag& glisse) {
  ++GlissesLances;
  if (Glisses.empty()) return;
  auto script = std::move(Glisses.front());
  Glisses.pop_front();
  script(glisse);
}

std::vector<QString> TInteractionScriptee::Textes() const {
  std::vector<QString> textes;
  for (const auto& boite : Boites) textes.push_back(boite.Texte);
  return textes;
}

TInteractionScriptee& Utilisateur() { return *courante; }

void ReinitialiserUtilisateur() {
  auto nouvelle = std::make_unique<TInteractionScriptee>();
  courante = nouvelle.get();
  InstallerInteraction(std::move(nouvelle));
}
