// The three add buttons of the current object, with their auto-repeat while held, and the adds of
// the tree popup.
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include "model/Limites.h"
#include "model/TAdresse.h"
#include "ui/TForm1.h"

namespace {

// A child for each number chosen, then the choice forgotten.
void AjouterNumerosChoisis(TForm1& fenetre, TAdresse& objet, int genre) {
  for (int i = 0; i < fenetre.ListeNumeros->Nombre(); ++i)
    objet.AjouterEnfant(fenetre.ListeNumeros->Lire(i), genre);
  fenetre.ListeNumeros->Vider();
}

}  // namespace

int EmplacementsOfferts(const TAdresse& rack) {
  if (rack.Numero == 1) return NbCasesRack1;
  const int n = rack.LireNbEnfants();
  if (n == 0) return 8;
  if (n <= 16) return (n - 1) / 8 * 8 + 16;
  return NbCasesRack;
}

void TForm1::SurveillerBoutonsAjout(QObject* objet, QEvent* evenement) {
  const bool appui = evenement->type() == QEvent::MouseButtonPress;
  if (!appui && evenement->type() != QEvent::MouseButtonRelease) return;
  auto* souris = static_cast<QMouseEvent*>(evenement);
  auto* bouton = qobject_cast<QPushButton*>(objet);
  if (bouton == nullptr || !bouton->isEnabled() || souris->button() != Qt::LeftButton) return;
  const QPoint point = bouton->mapTo(this, souris->position().toPoint());
  const std::array<QPushButton*, 3> ajouts{BtnAjouter, BtnAjouter2, BtnAjouter3};
  for (int genre = 0; genre < 3; ++genre) {
    if (bouton != ajouts[genre]) continue;
    if (appui)
      RepeterAjout(genre);
    else
      RelacherBoutonAjout(point, genre);
  }
  if (!appui && bouton == BtnCMSI) BtnCMSIMouseUp(point);
  if (!appui && bouton == BtnECS) BtnECSMouseUp(point);
}

void TForm1::RepeterAjout(int genre) {
  AjoutRepete = false;
  if (NoeudChoisi() == nullptr) return;
  InstantAppui = Horloge();
  GenreRepete = genre;
  AjoutsRepetes = 0;
  TimerAjout->start();
}

void TForm1::TimerAjoutTimer() {
  if (InstantAppui == 0 || ObjetCourant == nullptr) {
    TimerAjout->stop();
    return;
  }
  // Read as a difference, the tick may wrap around while the button is held.
  if (Horloge() - InstantAppui > 1000 + 100 * AjoutsRepetes) {
    // No second add while this one runs, even when it shows a box.
    TimerAjout->stop();
    ObjetCourant->AjouterEnfant(0, GenreRepete);
    AjoutRepete = true;
    ++AjoutsRepetes;
    TreeMateriel->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    if (InstantAppui != 0) TimerAjout->start();
  }
  if (QTreeWidgetItem* noeud = NoeudChoisi()) noeud->setExpanded(true);
}

void TForm1::RelacherBoutonAjout(const QPoint& point, int genre) {
  InstantAppui = 0;
  TimerAjout->stop();
  if (NoeudChoisi() != nullptr && ObjetCourant != nullptr && !AjoutRepete) {
    TAdresse& objet = *ObjetCourant;
    if (objet.Type == tnECS && genre <= 1) {
      ChoisirNumerosLibres(NbMaxZones, &objet, tnZone, point);
      AjouterNumerosChoisis(*this, objet, genre);
    } else if (objet.Type == tnRack) {
      // The next place is taken: the free slots are offered.
      if (!objet.AjouterEnfant(0, genre)) {
        ChoisirNumerosLibres(EmplacementsOfferts(objet), &objet, genre == 1 ? tnUGA : tnFonction,
                             point);
        AjouterNumerosChoisis(*this, objet, genre);
      }
    } else {
      objet.AjouterEnfant(0, genre);
    }
    if (QTreeWidgetItem* noeud = NoeudChoisi()) noeud->setExpanded(true);
  }
  AjoutRepete = false;
}

void TForm1::MenuAjouter1() { RelacherBoutonAjout(mapFromGlobal(PopupMenu1->pos()), 0); }
void TForm1::MenuAjouter2() { RelacherBoutonAjout(mapFromGlobal(PopupMenu1->pos()), 1); }
void TForm1::MenuAjouter3() { RelacherBoutonAjout(mapFromGlobal(PopupMenu1->pos()), 2); }
