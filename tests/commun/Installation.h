#pragma once
// Builds installations for tests through the program's own paths, so that a fixture can never
// pass while the real path is broken:
// - panels are made by the add-panel buttons' own TForm1::CreerCMSI and CreerECS (constructor,
//   free slave address, row, buses and rack 1 for a CMSI); everything else through the model's
//   add operation TAdresse::AjouterEnfant, as the add buttons call it;
// - properties are set through the database writes the dialogs use;
// - Reconstruire() rebuilds every object from the database (TForm1::ReconstruireDepuisBase), as
//   opening a file does; the objects are new afterwards: find them again with the lookups.
// It needs the main window (Form1) and the session (BaseConfig) of the test: the model tests'
// fixture AvecInstallation (tests/model) has both, a TestFenetre (tests/ui) once Fenetre() made the
// window. An add that the model refuses stops the test with the reason: the adds never hand back a
// null object; the lookups give nullptr where there is nothing. Each add commits its rows at once.
//
//   using namespace Installation;
//   TCMSI* cmsi = AjouterCMSI(1);            // slave address 2, buses 1-4, rack 1
//   TRack* rack = AjouterRack(cmsi);         // rack 2
//   Remplir(rack, "F...UUUUF");              // functions in slots 1 and 9, a UGA in 5-8
//   FixerFacette(Item(rack, 1), 6);          // the first function type of code 6
//   TKOVA* module = AjouterModule(cmsi, 1);  // on bus 1, with its five channels
//   FixerModeVoie(Voie(module, 1), 9);       // channel 1 in mode 9 ("DM Adressable")
//   TZone* zone = AjouterZone(AjouterECS(1));
//   TNEMRO* nemro = AjouterNemro(cmsi);
//   Reconstruire();
//   rack = Rack(CMSI(1), 2);
//
// A large installation is seeded in one transaction (tests/commun/Environnement.h), the adds
// inside joining it:
//   { UneSeuleTransaction lot; for (int i = 0; i < 32; ++i) AjouterModule(cmsi, 1); }
#include <string>
#include <vector>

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

namespace Installation {

// ---- Adds ----
// CMSI numero (1-5) with the lowest free slave address from 2, its four buses, the empty place of
// rack 0 and rack 1.
TCMSI* AjouterCMSI(int numero);
// ECS numero (1-10) with the lowest free slave address from 1.
TECS* AjouterECS(int numero);
// The next rack of the panel (2, 3, ... 30).
TRack* AjouterRack(TCMSI* cmsi);
// Rack numero (1-30), the racks the panel lacks up to it added first.
TRack* AjouterRacksJusquA(TCMSI* cmsi, int numero);
// Rack 0 with its 32 functions, as the panel dialog's option makes it.
TRack* CreerRack0(TCMSI* cmsi);
// The next module of bus 1-4 of the panel, with its five channels.
TKOVA* AjouterModule(TCMSI* cmsi, int bus);
// An item at a slot (1-based) of the rack; 0: where the rack's add button puts it.
TFonction* AjouterFonction(TRack* rack, int emplacement = 0);
TUGA* AjouterUGA(TRack* rack, int emplacement = 0);
// Fills the rack slot by slot: 'F' a function, "UUUU" a UGA, '.' an empty slot.
void Remplir(TRack* rack, const std::string& plan);
// Zone numero (1-512) of the ECS; 0: after the last one.
TZone* AjouterZone(TECS* ecs, int numero = 0);
// A repeater in the panel's lowest free number.
TNEMRO* AjouterNemro(TCMSI* cmsi);

// ---- Properties, written to the database ----
// The function takes the first function type of that type code (NUMFACETTE 0-9).
void FixerFacette(TAdresse* fonction, int numFacette);
// Type code 7 in "fil de l'eau" mode.
void FixerFilDeLEau(TAdresse* fonction);
// The channel's mode (a modedas row); its kind in memory follows at the next Reconstruire().
void FixerModeVoie(TVoieTrans* voie, int mode);
// RUNA field modules on the channel, numbered from 1, each with the next free address of its
// panel's pool, as the channel dialog saves them.
void FixerSousAdresses(TVoieTrans* voie, int nombre);
// The panel's slave address, as the panel dialogs set it.
void FixerAdresseEsclave(TAdresse* panneau, int adresse);

// ---- Rebuild ----
void Reconstruire();

// ---- Lookups (nullptr where there is none) ----
TCMSI* CMSI(int numero);
TECS* ECS(int numero);
TBus* Bus(TCMSI* cmsi, int numero);
TRack* Rack(TCMSI* cmsi, int numero);
TKOVA* Module(TCMSI* cmsi, int bus, int numero);
TVoieTrans* Voie(TKOVA* module, int numero);
// The item of a rack slot (1-based); a UGA is in its four slots.
TAdresse* Item(TRack* rack, int emplacement);
TZone* Zone(TECS* ecs, int numero);
TNEMRO* Nemro(TCMSI* cmsi, int numero);
// The rack's slots written as Remplir reads them.
std::string Plan(const TRack* rack);
// Every node's parent and number and every link row with its properties, in a fixed order: equal
// before and after, a refused or abandoned change changed nothing.
std::vector<int> PositionsEtLiens();

}  // namespace Installation
