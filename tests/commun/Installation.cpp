/*
 * Builds test installations by driving the main window's panel creation and the model's
 * AjouterEnfant, then finds the new object by comparing a parent's child list before and after the
 * add. Every check goes through Exiger, which throws std::runtime_error so the test stops with a
 * reason. Several adds run inside a TPorteeTransaction that is committed right away. Lookups index
 * the live child vectors with bounds checks and give nullptr outside them. Property setters write
 * to the database through BaseConfig, and PositionsEtLiens takes a snapshot of the address and
 * link tables.
 */
#include "tests/commun/Installation.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "database/Affectations.h"
#include "database/EcrituresAdresse.h"
#include "database/EcrituresEntites.h"
#include "database/FireBEmbed.h"
#include "database/InsertionsNoeuds.h"
#include "database/Lectures.h"
#include "database/LecturesEnregistrements.h"
#include "database/TListe.h"
#include "database/Transactions.h"
#include "model/TBus.h"
#include "model/TCMSI.h"
#include "model/TECS.h"
#include "model/TFonction.h"
#include "model/TKOVA.h"
#include "model/TNEMRO.h"
#include "model/TRack.h"
#include "model/TUGA.h"
#include "model/TVoieTrans.h"
#include "model/TZone.h"
#include "ui/TForm1.h"

namespace Installation {

namespace {

// Stops the test: what it was about to build does not exist.
[[noreturn]] void Refuser(const std::string& quoi) {
  throw std::runtime_error("installation: " + quoi);
}

// Every add that needs the window starts here, so a test with no Form1 or BaseConfig stops before
// any model call.
TForm1& Fenetre() {
  if (Form1 == nullptr || BaseConfig == nullptr)
    Refuser("the main window (Form1) and the session (BaseConfig) must exist");
  return *Form1;
}

void Exiger(bool vrai, const std::string& quoi) {
  if (!vrai) Refuser(quoi);
}

// The object that an add put among the children: the one that was not there before.
TAdresse* Nouveau(const std::vector<TAdresse*>& avant, const std::vector<TAdresse*>& apres) {
  // Scans the new list in order and skips null slots, which the child vectors hold for empty
  // places; if an add produced several new children, only the first is returned.
  for (TAdresse* objet : apres)
    if (objet != nullptr && std::find(avant.begin(), avant.end(), objet) == avant.end())
      return objet;
  return nullptr;
}

// What an add writes is committed at once, as one transaction of the program's: the rows are the
// same, the disk is spared a commit for each.
template <class F>
auto EnUneTransaction(F&& ajouter) {
  // The scope is opened before the add runs and committed after it; a refused commit throws
  // through Exiger, and an exception thrown by the add leaves the scope to its destructor.
  TPorteeTransaction portee(BaseConfig);
  // if constexpr chooses the branch at compile time, because a void lambda has no value to store
  // or return.
  if constexpr (std::is_void_v<decltype(ajouter())>) {
    ajouter();
    Exiger(portee.Valider(), "the rows of an add were not committed");
  } else {
    auto objet = ajouter();
    Exiger(portee.Valider(), "the rows of an add were not committed");
    return objet;
  }
}

template <class T>
T* Entree(const std::vector<T*>& liste, int index) {
  // An index that is negative or past the end gives nullptr instead of an out-of-range access:
  // index 3 on a three-entry list is refused.
  return index >= 0 && index < static_cast<int>(liste.size()) ? liste[index] : nullptr;
}

TAdresse* AjouterItem(TRack* rack, int emplacement, int genre, const char* quoi) {
  Exiger(rack != nullptr, std::string(quoi) + " in a missing rack");
  // Copied before the add, because AjouterEnfant may change Enfants in place.
  const std::vector<TAdresse*> avant = rack->Enfants;
  const bool ajoute = static_cast<TAdresse*>(rack)->AjouterEnfant(emplacement, genre);
  TAdresse* item = Nouveau(avant, rack->Enfants);
  // Both the call's result and a new child with a database id are required; the message shows the
  // rack's plan, for example "F...UUUUF", so the occupied slots can be seen.
  Exiger(ajoute && item != nullptr && item->Identifiant > 0,
         std::string(quoi) + " refused at slot " + std::to_string(emplacement) + " of rack " +
             std::to_string(rack->Numero) + " (slots: " + Plan(rack) + ")");
  return item;
}

}  // namespace

TCMSI* AjouterCMSI(int numero) {
  return EnUneTransaction([numero] {
    TForm1& fenetre = Fenetre();
    // CMSI numero sits at TabCMSI[numero - 1], so CMSI 1 is at index 0; a place that is already
    // taken is refused, not replaced.
    Exiger(numero >= 1 && numero <= 5 && fenetre.TabCMSI[numero - 1] == nullptr,
           "CMSI " + std::to_string(numero) + " cannot be added");
    fenetre.IgnorerChangement = true;
    TCMSI* cmsi = fenetre.CreerCMSI(numero);
    fenetre.IgnorerChangement = false;
    // The child count must reach the index of rack 1 plus one, so the creation must have filled
    // the panel's children up to and including rack 1.
    Exiger(cmsi != nullptr && cmsi->LireNbEnfants() == EmplacementRack(1) + 1,
           "CMSI " + std::to_string(numero) + " refused");
    return cmsi;
  });
}

TECS* AjouterECS(int numero) {
  TForm1& fenetre = Fenetre();
  Exiger(numero >= 1 && numero <= 10 && fenetre.TabECS[numero - 1] == nullptr,
         "ECS " + std::to_string(numero) + " cannot be added");
  fenetre.IgnorerChangement = true;
  TECS* ecs = fenetre.CreerECS(numero);
  fenetre.IgnorerChangement = false;
  Exiger(ecs != nullptr, "ECS " + std::to_string(numero) + " refused");
  return ecs;
}

TRack* AjouterRack(TCMSI* cmsi) {
  Exiger(cmsi != nullptr, "rack of a missing CMSI");
  const std::vector<TAdresse*> avant = cmsi->Enfants;
  // The result of the call is not used; whether a rack was added is judged only by the child-list
  // comparison and the database id.
  static_cast<TAdresse*>(cmsi)->AjouterEnfant(0, 0);
  TAdresse* rack = Nouveau(avant, cmsi->Enfants);
  Exiger(rack != nullptr && rack->Identifiant > 0,
         "rack refused by CMSI " + std::to_string(cmsi->Numero));
  return static_cast<TRack*>(rack);
}

TRack* AjouterRacksJusquA(TCMSI* cmsi, int numero) {
  // The range check runs before the transaction opens, so a bad number throws without any scope.
  Exiger(numero >= 1 && numero <= 30, "rack " + std::to_string(numero) + " cannot be added");
  return EnUneTransaction([cmsi, numero] {
    while (Rack(cmsi, numero) == nullptr) AjouterRack(cmsi);
    return Rack(cmsi, numero);
  });
}

TRack* CreerRack0(TCMSI* cmsi) {
  Exiger(cmsi != nullptr, "rack 0 of a missing CMSI");
  return EnUneTransaction([cmsi] {
    Exiger(cmsi->CreerRack0(), "rack 0 refused by CMSI " + std::to_string(cmsi->Numero));
    return Rack(cmsi, 0);
  });
}

TKOVA* AjouterModule(TCMSI* cmsi, int bus) {
  // Bus dereferences the panel, so it is only called on a non-null one.
  TBus* leBus = cmsi ? Bus(cmsi, bus) : nullptr;
  Exiger(leBus != nullptr, "module on a missing bus " + std::to_string(bus));
  const std::vector<TAdresse*> avant = leBus->Enfants;
  // Only the model call is in the transaction; the snapshot before it and the checks after it run
  // outside.
  EnUneTransaction([leBus] { return static_cast<TAdresse*>(leBus)->AjouterEnfant(0, 0); });
  TAdresse* module = Nouveau(avant, leBus->Enfants);
  // Five children are required: the module's channels, created with it.
  Exiger(module != nullptr && module->Identifiant > 0 && module->LireNbEnfants() == 5,
         "module refused by bus " + std::to_string(bus));
  return static_cast<TKOVA*>(module);
}

TFonction* AjouterFonction(TRack* rack, int emplacement) {
  return static_cast<TFonction*>(AjouterItem(rack, emplacement, 0, "function"));
}

TUGA* AjouterUGA(TRack* rack, int emplacement) {
  return static_cast<TUGA*>(AjouterItem(rack, emplacement, 1, "UGA"));
}

void Remplir(TRack* rack, const std::string& plan) {
  EnUneTransaction([rack, &plan] {
    for (std::size_t i = 0; i < plan.size(); ++i) {
      const int emplacement = static_cast<int>(i) + 1;
      if (plan[i] == 'F') {
        // Slots are 1-based: character i is slot i + 1, so "F...UUUUF" puts functions at 1 and 9
        // and a UGA at 5.
        AjouterFonction(rack, emplacement);
      } else if (plan.compare(i, 4, "UUUU") == 0) {
        AjouterUGA(rack, emplacement);
        // Together with the loop's ++i, this steps over the four characters the UGA takes.
        i += 3;
      } else {
        // Any other character throws, including a trailing "UU" that is too short to be a UGA.
        Exiger(plan[i] == '.', "unreadable rack plan \"" + plan + "\"");
      }
    }
  });
}

TZone* AjouterZone(TECS* ecs, int numero) {
  Exiger(ecs != nullptr, "zone of a missing ECS");
  const std::vector<TAdresse*> avant = ecs->Enfants;
  static_cast<TAdresse*>(ecs)->AjouterEnfant(numero, 0);
  TAdresse* zone = Nouveau(avant, ecs->Enfants);
  Exiger(zone != nullptr && zone->Identifiant > 0,
         "zone " + std::to_string(numero) + " refused by ECS " + std::to_string(ecs->Numero));
  return static_cast<TZone*>(zone);
}

TNEMRO* AjouterNemro(TCMSI* cmsi) {
  Exiger(cmsi != nullptr, "repeater of a missing CMSI");
  const std::vector<TNEMRO*> avant = cmsi->Nemros;
  static_cast<TAdresse*>(cmsi)->AjouterEnfant(0, 1);
  for (std::size_t i = 0; i < cmsi->Nemros.size(); ++i) {
    TNEMRO* nemro = cmsi->Nemros[i];
    // Compares entry by entry with the earlier copy: the first non-null entry that is new, or that
    // differs from the old one at its index, is taken as the added repeater.
    if (nemro != nullptr && (i >= avant.size() || avant[i] != nemro)) {
      Exiger(nemro->Identifiant > 0, "repeater without its row");
      return nemro;
    }
  }
  // Reached when no entry changed; Refuser throws, so the function never reaches its end without
  // returning.
  Refuser("repeater refused by CMSI " + std::to_string(cmsi->Numero));
}

void FixerFacette(TAdresse* fonction, int numFacette) {
  Exiger(fonction != nullptr && fonction->Type == tnFonction, "type code of a non-function");
  // MIN gives the lowest type id with that code; the check below requires a positive id, so a code
  // that no type has is refused.
  const int type = LireEntier(BaseConfig,
                              "SELECT MIN(IDTypeFonction) FROM typefonction WHERE "
                              "NUMFACETTE = " +
                                  std::to_string(numFacette) + ";");
  Exiger(type > 0 && EcrireChampsFonction(BaseConfig, fonction->Identifiant,
                                          TAffectations().Entier("IDTypeFonction", type)),
         "type code " + std::to_string(numFacette) + " not written");
}

void FixerFilDeLEau(TAdresse* fonction) {
  // The type code and the FDO field are two separate writes, and each is checked on its own.
  FixerFacette(fonction, 7);
  Exiger(EcrireChampsFonction(BaseConfig, fonction->Identifiant, TAffectations().Entier("FDO", 1)),
         "\"fil de l'eau\" not written");
}

void FixerModeVoie(TVoieTrans* voie, int mode) {
  Exiger(voie != nullptr, "mode of a missing channel");
  // When the read reports IDVoieTrans -1, a channel row is inserted first so that the field update
  // has a row to change.
  if (LireInfoVoie(BaseConfig, voie->Identifiant).IDVoieTrans == -1)
    InsererVoieTrans(BaseConfig, voie->Identifiant);
  Exiger(EcrireChampsVoie(BaseConfig, voie->Identifiant, TAffectations().Entier("IdMode", mode)),
         "channel mode not written");
}

void FixerSousAdresses(TVoieTrans* voie, int nombre) {
  Exiger(voie != nullptr && nombre >= 0 && nombre <= 32, "field modules of a missing channel");
  if (LireInfoVoie(BaseConfig, voie->Identifiant).IDVoieTrans == -1)
    InsererVoieTrans(BaseConfig, voie->Identifiant);
  Exiger(EcrireChampsVoie(BaseConfig, voie->Identifiant,
                          TAffectations().Entier("NbRuna", nombre).Texte("TypeAdr", "runa")),
         "field module count not written");
  // The address pool belongs to the channel's panel; each address taken is put back into the pool
  // sorted, so the next PremierLibre gives a different one.
  TListe& pool = static_cast<TCMSI*>(voie->LireCentrale())->ModbusSousAdresses;
  for (int i = 1; i <= nombre; ++i) {
    const int modbus = pool.PremierLibre();
    // Field modules are numbered 1 to nombre; with nombre 0 only the count and type are written.
    Exiger(InsererRuna(BaseConfig, i, voie->Identifiant, "Runa " + std::to_string(i), modbus) > 0,
           "field module not inserted");
    pool.InsererTrie(modbus);
  }
}

void FixerAdresseEsclave(TAdresse* panneau, int adresse) {
  Exiger(panneau != nullptr && EcrireModbusAdresse(BaseConfig, panneau->Identifiant, adresse),
         "slave address not written");
}

void Reconstruire() { Exiger(Fenetre().ReconstruireDepuisBase(), "rebuild failed"); }

TCMSI* CMSI(int numero) {
  const auto& panneaux = Fenetre().TabCMSI;
  // Panel numbers are 1-based and bounded by the table's size, so 0 or a number past the end gives
  // nullptr.
  return numero >= 1 && numero <= static_cast<int>(panneaux.size()) ? panneaux[numero - 1]
                                                                    : nullptr;
}

TECS* ECS(int numero) {
  const auto& panneaux = Fenetre().TabECS;
  return numero >= 1 && numero <= static_cast<int>(panneaux.size()) ? panneaux[numero - 1]
                                                                    : nullptr;
}

TBus* Bus(TCMSI* cmsi, int numero) {
  // The buses are the panel's first four children: bus 1 is at index 0.
  return numero >= 1 && numero <= 4 ? static_cast<TBus*>(Entree(cmsi->Enfants, numero - 1))
                                    : nullptr;
}

TRack* Rack(TCMSI* cmsi, int numero) {
  // Rack numbers map to child indices through EmplacementRack, so rack 0 can be reached too; a
  // negative number gives nullptr.
  return numero >= 0 ? static_cast<TRack*>(Entree(cmsi->Enfants, EmplacementRack(numero)))
                     : nullptr;
}

TKOVA* Module(TCMSI* cmsi, int bus, int numero) {
  TBus* leBus = Bus(cmsi, bus);
  // Modules are numbered from 1 among the bus's children; a missing bus gives nullptr.
  return leBus ? static_cast<TKOVA*>(Entree(leBus->Enfants, numero - 1)) : nullptr;
}

TVoieTrans* Voie(TKOVA* module, int numero) {
  return static_cast<TVoieTrans*>(Entree(module->Enfants, numero - 1));
}

TAdresse* Item(TRack* rack, int emplacement) { return Entree(rack->Enfants, emplacement - 1); }

TZone* Zone(TECS* ecs, int numero) { return static_cast<TZone*>(Entree(ecs->Enfants, numero - 1)); }

TNEMRO* Nemro(TCMSI* cmsi, int numero) { return Entree(cmsi->Nemros, numero - 1); }

std::string Plan(const TRack* rack) {
  std::string plan;
  for (const TAdresse* item : rack->Enfants)
    plan += !item ? '.' : item->Type == tnUGA ? 'U' : item->Type == tnFonction ? 'F' : '?';
  return plan;
}

std::vector<int> PositionsEtLiens() {
  std::vector<int> etat;
  for (const char* sql :
       {"SELECT Parent FROM adresse ORDER BY IDAdresse", "SELECT Adresse FROM adresse ORDER BY IDAdresse",
        "SELECT AdresseMaitre FROM matricage ORDER BY AdresseMaitre, AdresseEsclave",
        "SELECT AdresseEsclave FROM matricage ORDER BY AdresseMaitre, AdresseEsclave",
        "SELECT PROPERTIES FROM matricage ORDER BY AdresseMaitre, AdresseEsclave"}) {
    TListe liste;
    LireListeEntiers(BaseConfig, sql, &liste);
    for (int i = 0; i < liste.Nombre(); ++i) etat.push_back(liste.Lire(i));
    // -1 closes each column, so two states whose values only split differently between columns do
    // not compare equal.
    etat.push_back(-1);
  }
  return etat;
}

}  // namespace Installation
