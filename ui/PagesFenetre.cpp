// The page on screen (a pane, its titles and the add commands) never outlives the object it shows.
#include "model/TBus.h"
#include "model/TCMSI.h"
#include "model/TRack.h"
#include "model/TZone.h"
#include "ui/TForm1.h"

void TForm1::CacherPage() {
  AfficherVolet(0);
  RemettreBoutonsAjout();
}

void TForm1::EffacerPage() {
  CacherPage();
  LabelNumRack->clear();
}

void TForm1::OublierPages(const TAdresse& objet) {
  const auto sous = [&objet](const TAdresse* page) {
    for (; page != nullptr; page = page->Parent)
      if (page == &objet) return true;
    return false;
  };
  // The pictures, titles and lists built for the object or for what lies under it go first,
  // while it is whole; the page goes when it was the one on screen.
  bool aLEcran = false;
  if (sous(RackAffiche)) {
    aLEcran = aLEcran || !ScrollBox2->isHidden();
    RackAffiche->CacherVue();
  }
  if (sous(BusAffiche)) {
    aLEcran = aLEcran || !ScrollBox1->isHidden();
    BusAffiche->CacherModules();
  }
  if (sous(ZoneAffichee)) {
    aLEcran = aLEcran || !ScrollBox3->isHidden();
    ZoneAffichee->CacherListe();
  }
  // The current object's own page; a panel that goes was deselected on its way out, and its
  // page (an ECS's shows no zone) is the one on screen.
  if (ObjetCourant != nullptr ? sous(ObjetCourant) : objet.Parent == nullptr) {
    aLEcran = true;
    ObjetCourant = nullptr;
  }
  if (aLEcran) EffacerPage();
}
