#include "model/TCMSI.h"

#include <QPushButton>

#include "database/Affectations.h"
#include "database/EcrituresEntites.h"
#include "database/FichierProjet.h"
#include "database/FireBEmbed.h"
#include "database/InsertionsNoeuds.h"
#include "database/Lectures.h"
#include "model/TBus.h"
#include "model/TKOVA.h"
#include "model/TNEMRO.h"
#include "model/TRack.h"
#include "model/VisiterNoeud.h"
#include "platform/Interaction.h"
#include "resources/TexteMulti.h"
#include "ui/TEditCMSI.h"
#include "ui/TForm1.h"

namespace {

// A pool holding only its seed.
void Amorcer(TListe& pool, int graine) {
  pool.Vider();
  pool.Ajouter(graine);
}

// A node whose row could not be inserted is dropped, so nothing is built on a row that does not
// exist; true when the row exists.
bool GarderSiInsere(TAdresse* objet, int id) {
  objet->FixerIdentifiant(id);
  return id != -1;
}

// A new last child, with the row that inserer makes for it; out again when there is no row.
template <class Inserer>
bool AjouterALaFin(std::vector<TAdresse*>& enfants, TAdresse* enfant, Inserer inserer) {
  enfants.push_back(enfant);
  if (GarderSiInsere(enfant, inserer())) return true;
  enfants.pop_back();
  enfant->DetruireAdresse();
  return false;
}

}  // namespace

TCMSI::TCMSI(int numero) : TAdresse(numero, tnCMSI, nullptr) {
  FixerImage(ImageType(tnCMSI));
  SelectionnerNoeudArbre(Noeud);
  const TInfoBase info = LireInfoBase(BaseConfig);
  Amorcer(ModbusSousAdresses, info.BaseModbusSousAdresse - 1);
  Amorcer(ModbusVoies, info.BaseModbusVoie - 1);
  Amorcer(ModbusFonctions, info.BaseModbusFonction - 1);
}

TCMSI::~TCMSI() {
  for (TNEMRO* nemro : Nemros)
    if (nemro) static_cast<TAdresse*>(nemro)->DetruireAdresse();
  // Racks and items go while the panel is still whole: they update its function slot count.
  LibererEnfants();
}

bool TCMSI::EcrireCodesAcces() const {
  return EcrireChampsCMSI(
      BaseConfig, Identifiant,
      TAffectations().Texte("CodNiv2", CodeNiveau2).Texte("CodNiv3", CodeNiveau3));
}

bool TCMSI::AjouterBus(int numero) {
  if (LireNbEnfants() >= NbMaxEnfants) return false;
  return AjouterALaFin(Enfants, new TBus(numero, this),
                       [&] { return InsererBus(BaseConfig, numero, Identifiant); });
}

bool TCMSI::AjouterRack() {
  const int c = LireNbEnfants();
  // Racks follow the four buses and the place of rack 0: without them (a bus whose row could not
  // be made), a rack would take a bus's place.
  const int numero = c - EmplacementRack(0);
  if (c < EmplacementRack(1) || numero > DernierRack) return false;
  return AjouterALaFin(Enfants, new TRack(numero, this),
                       [&] { return InsererRack(BaseConfig, numero, Identifiant); });
}

bool TCMSI::CreerRack0() {
  const int place = EmplacementRack(0);
  if (LireNbEnfants() <= place || Enfants[place] != nullptr) return false;
  auto* rack = new TRack(0, this);
  Enfants[place] = rack;
  if (!GarderSiInsere(rack, InsererRack(BaseConfig, 0, Identifiant))) {
    Enfants[place] = nullptr;
    rack->DetruireAdresse();
    return false;
  }
  SelectionnerNoeudArbre(rack->Noeud);
  Form1->SelectionnerNoeud(rack->Noeud);
  bool ajoute = false;
  for (int emplacement = 1; emplacement <= NbCasesRack; ++emplacement)
    ajoute = rack->AjouterFonction(emplacement);
  return ajoute;
}

bool TCMSI::AjouterNemro() {
  std::size_t place = 0;
  while (place < Nemros.size() && Nemros[place] != nullptr) ++place;
  if (place == Nemros.size()) {
    if (Nemros.size() >= NbMaxNemros) return false;
    Nemros.push_back(nullptr);
  }
  const int numero = static_cast<int>(place) + 1;
  auto* nemro = new TNEMRO(numero, this);
  Nemros[place] = nemro;
  const int modbus = AdresseModbusLibre();
  if (GarderSiInsere(nemro, InsererNemro(BaseConfig, numero, Identifiant, modbus))) return true;
  Nemros[place] = nullptr;
  while (!Nemros.empty() && Nemros.back() == nullptr) Nemros.pop_back();
  static_cast<TAdresse*>(nemro)->DetruireAdresse();
  return false;
}

void TCMSI::SupprimerNemro(int numero) {
  if (numero < 1 || numero > static_cast<int>(Nemros.size())) return;
  TNEMRO*& nemro = Nemros[numero - 1];
  if (nemro == nullptr) return;
  if (static_cast<TAdresse*>(nemro)->SupprimerAdresse()) nemro = nullptr;
}

int TCMSI::AdresseModbusLibre() const {
  int candidat = 1;
  bool occupe = true;
  while (candidat < DerniereAdresseEsclave && occupe) {
    occupe = candidat == LireModbus();
    for (const TNEMRO* nemro : Nemros)
      if (!occupe && nemro) occupe = candidat == nemro->LireModbus();
    if (occupe) ++candidat;
  }
  return candidat;
}

void TCMSI::RenumeroterModbus() {
  // Addresses handed out from here start at 0.
  Amorcer(ModbusSousAdresses, -1);
  Amorcer(ModbusVoies, -1);
  Amorcer(ModbusFonctions, -1);
  // Buses, rack 0, then racks 1 to 30: each hands out its addresses in slot order.
  for (TAdresse* enfant : Enfants) {
    if (enfant == nullptr) continue;
    VisiterNoeud(*enfant,
                 Cas{[this](TRack& rack) { rack.RenumeroterModbus(&ModbusFonctions); },
                     [this](TBus& bus) { bus.RenumeroterModbus(&ModbusVoies, &ModbusSousAdresses); },
                     Rien<TCMSI, TECS, TKOVA, TVoieTrans, TFonction, TUGA, TZone, TNEMRO>()});
  }
}

void TCMSI::Selectionner() {
  Form1->BtnAjouter->setEnabled(true);
  Form1->BtnAjouter->setText(TexteMulti(TexteAjouterUnRack));
  Form1->BtnAjouter2->setText(QStringLiteral("Ajouter Nemro"));
  Form1->BtnAjouter2->show();
  Form1->BtnAjouter3->setText(TexteMulti(TexteTransfert));
  Form1->BtnAjouter3->show();
  // A panel whose rack 1 could not be made has no pane to show.
  if (LireNbEnfants() > EmplacementRack(1) && Enfants[EmplacementRack(1)]) {
    auto* rack1 = static_cast<TRack*>(Enfants[EmplacementRack(1)]);
    if (Form1->RackAffiche && Form1->RackAffiche != rack1) Form1->RackAffiche->CacherVue();
    rack1->AfficherVue();
  }
  RafraichirNoeud();
}

void RemettreBoutonsAjout() {
  Form1->BtnAjouter->setEnabled(false);
  Form1->BtnAjouter->setText(TexteMulti(TexteAjouter));
  Form1->BtnAjouter2->hide();
  Form1->BtnAjouter2->setText(QString());
  Form1->BtnAjouter3->hide();
  Form1->BtnAjouter3->setText(QString());
}

void TCMSI::Deselectionner() { RemettreBoutonsAjout(); }

void TCMSI::Editer() {
  TEditCMSI dialogue(Form1, this);
  EditeurCMSI = &dialogue;
  Interaction().Montrer(dialogue);
  EditeurCMSI = nullptr;
  RafraichirNom();
  // The page of the panel names it by its tree text: its heading takes the label just given.
  if (Form1->ObjetCourant == this && Form1->RackAffiche && Form1->RackAffiche->Parent == this)
    Form1->RackAffiche->AfficherVue();
}
