// The choosers of free numbers and slots, and of the zones of the ECS panels.
#include <QListWidget>

#include "model/TAdresse.h"
#include "model/TCMSI.h"
#include "model/TECS.h"
#include "ui/TFormListe.h"
#include "ui/TForm1.h"

namespace {

// A child slot (1-based) is free when it lies beyond the child list or its entry is empty.
bool EmplacementLibre(const TAdresse& objet, int emplacement) {
  return emplacement > objet.LireNbEnfants() || objet.Enfants[emplacement - 1] == nullptr;
}

bool Libre(const TForm1& fenetre, const TAdresse* objet, int genre, int numero) {
  if (objet != nullptr && genre == tnUGA) {
    for (int i = numero; i < numero + NbCasesUGA; ++i)
      if (!EmplacementLibre(*objet, i)) return false;
    return true;
  }
  if (objet != nullptr) return EmplacementLibre(*objet, numero);
  if (genre == tnCMSI) return numero <= NbMaxCMSI && fenetre.TabCMSI[numero - 1] == nullptr;
  if (genre == tnECS) return numero <= NbMaxECS && fenetre.TabECS[numero - 1] == nullptr;
  return false;
}

}  // namespace

void TForm1::ChoisirNumerosLibres(int nombre, TAdresse* objet, int genre, const QPoint& point) {
  TFormListe choix(this, TFormListe::Plusieurs);
  // UGAs start on the first slot of a group of four.
  const int pas = objet != nullptr && genre == tnUGA ? NbCasesUGA : 1;
  for (int numero = 1; numero <= nombre; numero += pas)
    if (Libre(*this, objet, genre, numero)) choix.AjouterLigne(QString::number(numero));
  choix.AjusterHauteur(nombre);
  MontrerChoix(choix, point);
}

void TForm1::ChoisirZonesNemro(const QPoint& point) {
  TFormListe choix(this, TFormListe::Plusieurs | TFormListe::Textes);
  for (const TECS* ecs : TabECS) {
    if (ecs == nullptr) continue;
    for (const TAdresse* zone : ecs->Enfants)
      if (zone != nullptr)
        choix.AjouterLigne(QStringLiteral("ECS %1 Zone %2").arg(ecs->Numero).arg(zone->Numero));
  }
  choix.AjusterHauteur(choix.ListeAdresse->count() - 1);
  // With no zone to offer there is nothing to choose: the chooser is not shown.
  if (choix.ListeAdresse->count() > 1) MontrerChoix(choix, point);
}
