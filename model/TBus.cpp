/*
 * A bus node that adds bus modules under itself and decides when their pictures exist on the bus
 * pane. AjouterModule appends a module and gives it a database row. If that row fails, the module
 * is dropped. Otherwise the module gets its picture only when ModulesAffiches is set, and then its
 * channels. AfficherModules and CacherModules build or destroy every module picture together and
 * keep Form1->BusAffiche in step. Selectionner hides another bus's pane before this one is shown.
 */
#include "model/TBus.h"

#include <QGroupBox>
#include <QPushButton>
#include <algorithm>

#include "database/FireBEmbed.h"
#include "database/InsertionsNoeuds.h"
#include "model/TKOVA.h"
#include "resources/TexteMulti.h"
#include "ui/TForm1.h"

TBus::TBus(int numero, TAdresse* cmsi) : TAdresse(numero, tnBus, cmsi) {
  FixerImage(ImageType(tnBus));
}

bool TBus::AjouterModule() {
  const int c = LireNbEnfants();
  if (c >= NbMaxEnfants) return false;
  auto* module = new TKOVA(c + 1, this);
  Enfants.push_back(module);
  // The new module takes number c + 1: with three children it becomes module 4 in slot 3.
  const int id = InsererKOVA(BaseConfig, c + 1, Identifiant, module->NumeroAffiche);
  module->FixerIdentifiant(id);
  if (id == -1) {
    // No row: the module goes, and no channel is made for it.
    Enfants.pop_back();
    module->DetruireAdresse();
    return false;
  }
  // The picture is made only on the pane that shows this bus; the pane makes it otherwise.
  if (ModulesAffiches) module->ConstruireImage();
  module->CreerVoies();
  return true;
}

bool TBus::AccepteDepot(TAdresse* objet) const { return objet->Type == tnKOVA; }

void TBus::Deposer(TAdresse* objet) {
  // Counts the non-null children other than objet, so a dropped module becomes the last: with
  // three others it is inserted as number 4.
  const auto autres = std::count_if(Enfants.begin(), Enfants.end(),
                                    [objet](TAdresse* e) { return e && e != objet; });
  objet->InsererEnfant(static_cast<int>(autres) + 1, this);
}

void TBus::RenumeroterModbus(TListe* voies, TListe* sousAdresses) {
  for (TAdresse* module : Enfants)
    if (module) static_cast<TKOVA*>(module)->RenumeroterModbus(voies, sousAdresses);
}

void TBus::AfficherModules() {
  if (!ModulesAffiches) {
    for (TAdresse* module : Enfants)
      if (module) module->ConstruireImage();
    ModulesAffiches = true;
  }
  Form1->GroupBus->setTitle(TexteMulti(TexteModulesDuBus) + QString::number(Numero));
  Form1->AfficherVolet(1);
  Form1->BusAffiche = this;
}

void TBus::CacherModules() {
  // The form's bus and module pointers are cleared even when no pictures exist, so neither is left
  // naming this bus's modules.
  Form1->BusAffiche = nullptr;
  Form1->ModuleAffiche = nullptr;
  if (ModulesAffiches) {
    for (TAdresse* module : Enfants)
      if (module) module->DetruireImage();
    ModulesAffiches = false;
  }
}

void TBus::Selectionner() {
  Form1->BtnAjouter->setEnabled(true);
  Form1->BtnAjouter->setText(TexteMulti(TexteAjouterUnModule));
  // Only one bus pane is shown at a time: the previous bus's pictures are destroyed first.
  if (Form1->BusAffiche && Form1->BusAffiche != this) Form1->BusAffiche->CacherModules();
  AfficherModules();
}

void TBus::Deselectionner() {
  Form1->BtnAjouter->setEnabled(false);
  Form1->BtnAjouter->setText(TexteMulti(TexteAjouter));
}
