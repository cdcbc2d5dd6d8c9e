// The tree popup's mirror command: the current rack becomes the mirror of a rack of another CMSI,
// or stops being one.
#include <QListWidget>
#include <algorithm>
#include <vector>

#include "database/FireBEmbed.h"
#include "database/Lectures.h"
#include "database/TListe.h"
#include "model/TCMSI.h"
#include "model/TRack.h"
#include "model/VisiterNoeud.h"
#include "platform/Interaction.h"
#include "ui/Placement.h"
#include "ui/TFormListe.h"
#include "ui/TForm1.h"

namespace {

const QString RackDejaSource =
    QStringLiteral(u"Le rack a déjà un rack miroir. Poursuivre supprimera le lien. Continuer ?");
const QString RackDejaMiroir = QStringLiteral(
    u"Le rack est déjà défini comme miroir. Poursuivre supprimera le lien. Continuer ?");
const QString RackOccupe = QStringLiteral(
    u"Le rack a une ou plusieurs fonctions. Poursuivre supprimera sa configuration. Continuer ?");

QString NomRack(const TRack& rack) {
  return QStringLiteral("CMSI %1 Rack %2").arg(rack.Parent->Numero).arg(rack.Numero);
}

// The rack of a line "CMSI n Rack m"; nullptr for any other line or a rack that is not there.
TRack* RackDeLigne(const TForm1& fenetre, const QString& ligne) {
  const auto lu = NumerosDeLigne(ligne, QStringLiteral("CMSI"), QStringLiteral("Rack"));
  if (!lu) return nullptr;
  const auto [panneau, numero] = *lu;
  if (panneau < 1 || panneau > NbMaxCMSI || numero < 0 || numero > DernierRack)
    return nullptr;
  const TCMSI* cmsi = fenetre.TabCMSI[panneau - 1];
  const int place = EmplacementRack(numero);
  if (cmsi == nullptr || place >= cmsi->LireNbEnfants()) return nullptr;
  return Comme<TRack>(cmsi->Enfants[place]);
}

// The rack of a mirror row's other end: a rack 1 to 30, or a rack 0 that an older configuration
// linked (it is never offered as a source, but such a link can still be undone).
TRack* PartenaireMiroir(const TForm1& fenetre, int id) {
  if (TRack* rack = ChercherRack(id)) return rack;
  for (const TCMSI* cmsi : fenetre.TabCMSI) {
    if (cmsi == nullptr || cmsi->LireNbEnfants() <= EmplacementRack(0)) continue;
    TRack* rack0 = Comme<TRack>(cmsi->Enfants[EmplacementRack(0)]);
    if (rack0 && rack0->Identifiant == id) return rack0;
  }
  return nullptr;
}

// The first rack that is the mirror (esclave) or the source of the rack; nullptr when none.
TRack* PremierPartenaire(const TForm1& fenetre, const TRack& rack, bool esclave) {
  TListe ids;
  if (esclave)
    LireEsclaves(BaseConfig, rack.Identifiant, &ids, -1);
  else
    LireMaitres(BaseConfig, rack.Identifiant, &ids, -1);
  return ids.Nombre() > 0 ? PartenaireMiroir(fenetre, ids.Lire(0)) : nullptr;
}

// The one line chosen in a chooser of racks centred on the screen; nullptr when none.
TRack* ChoisirRack(TForm1& fenetre, const std::vector<TRack*>& racks) {
  if (racks.empty()) return nullptr;
  fenetre.ListeChoix.clear();
  TFormListe choix(&fenetre, TFormListe::Textes);
  for (const TRack* rack : racks) choix.AjouterLigne(NomRack(*rack));
  choix.AjusterHauteur(static_cast<int>(racks.size()));
  CentrerSurEcran(&choix);
  Interaction().Montrer(choix);
  return fenetre.ListeChoix.isEmpty() ? nullptr : RackDeLigne(fenetre, fenetre.ListeChoix.first());
}

bool Confirmer(const QString& texte) {
  return PoserQuestion(texte, TBoutons::OuiNon, TIcone::Avertissement) == TReponse::Oui;
}

// A mirror link to undo: the mirror rack and its source.
struct TLienMiroir {
  TRack* Miroir;
  TRack* Source;
  bool operator==(const TLienMiroir&) const = default;
};

}  // namespace

void TForm1::BasculerMiroirRack() {
  auto* rack = Comme<TRack>(ObjetCourant);
  if (rack == nullptr || rack->Numero == 0) return;
  if (ElementsPopupMenu1[6]->data().toInt() == cpAnnulerMiroir) {
    std::vector<TRack*> racks;
    if (TRack* source = PremierPartenaire(*this, *rack, false)) racks.push_back(source);
    if (TRack* choisi = ChoisirRack(*this, racks)) {
      rack->DelierMiroir(choisi, true);
      // The page and the tree text follow the rack's new label.
      static_cast<TAdresse*>(rack)->Selectionner(false);
    }
    return;
  }
  // Every rack of the other panels but their racks 0 may be the source.
  std::vector<TRack*> racks;
  for (TCMSI* cmsi : TabCMSI) {
    if (cmsi == nullptr || cmsi == rack->Parent) continue;
    for (int n = 1; n <= DernierRack && EmplacementRack(n) < cmsi->LireNbEnfants(); ++n)
      if (auto* autre = Comme<TRack>(cmsi->Enfants[EmplacementRack(n)])) racks.push_back(autre);
  }
  TRack* source = ChoisirRack(*this, racks);
  if (source == nullptr) return;
  // Every question is asked before anything changes: a No leaves everything as it was. A link
  // met twice (the rack already mirrors the source) is asked about once.
  std::vector<TLienMiroir> aDelier;
  const auto demander = [&](TRack* miroir, TRack* origine, const QString& question) {
    if (miroir == nullptr || origine == nullptr) return true;
    const TLienMiroir lien{miroir, origine};
    if (std::find(aDelier.begin(), aDelier.end(), lien) != aDelier.end()) return true;
    if (!Confirmer(question)) return false;
    aDelier.push_back(lien);
    return true;
  };
  if (!demander(PremierPartenaire(*this, *rack, true), rack, RackDejaSource) ||
      !demander(rack, PremierPartenaire(*this, *rack, false), RackDejaMiroir) ||
      !demander(PremierPartenaire(*this, *source, true), source, RackDejaSource) ||
      !demander(source, PremierPartenaire(*this, *source, false), RackDejaMiroir))
    return;
  const bool vider = !rack->EnfantsDistincts().empty();
  if (vider && !Confirmer(RackOccupe)) return;
  for (const TLienMiroir& lien : aDelier) lien.Miroir->DelierMiroir(lien.Source, true);
  if (vider) rack->SupprimerEnfants();
  rack->SynchroniserMiroir(source, true);
  static_cast<TAdresse*>(rack)->Selectionner(false);
}
