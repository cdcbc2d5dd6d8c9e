#pragma once
// A small configuration built through the node procedures, as the program builds it: CMSI 1 with
// bus 2 (module 3 holding channel 4 with two field modules and channel 5 with one), rack 5 with
// a function and a UGA, repeater 2; ECS 3 with zone 7; CMSI 2 without field modules.
#include <string>

#include "database/Ecriture.h"
#include "database/FireBEmbed.h"
#include "tests/commun/Environnement.h"

class ConfigurationExemple : public TestAvecBase {
 protected:
  void SetUp() override {
    TestAvecBase::SetUp();
    Cmsi = Creer("select IDADRESSE from INSERT_CMSI('CMSI-n\xB0" "1',1,2);");
    AutreCmsi = Creer("select IDADRESSE from INSERT_CMSI('CMSI-n\xB0" "2',2,3);");
    Ecs = Creer("select ID_ECS from INSERT_ECS(3,'ECS-n\xB0" "3',7);");
    Bus = Creer("select ID_BUS from INSERT_BUS(2,'BUS-n\xB0" "2'," + T(Cmsi) + ");");
    Rack = Creer("select IDRACK from INSERT_RACK(5," + T(Cmsi) + ",'Rack-n\xB0" "5');");
    Module = Creer("select ID_KOVA from INSERT_KOVA(3," + T(Bus) + ",'KOVA',203);");
    Voie = Creer("select ID_VOIE from INSERT_VOIE(4," + T(Module) + ",'Voie-n\xB0" "4',17);");
    Voie5 = Creer("select ID_VOIE from INSERT_VOIE(5," + T(Module) + ",'Voie-n\xB0" "5',18);");
    Runa = Creer("select IDRUNA from INSERTRUNA(6," + T(Voie) + ",'l''entr\xE9" "e',9);");
    Creer("select IDRUNA from INSERTRUNA(7," + T(Voie) + ",'runa 7',10);");
    Creer("select IDRUNA from INSERTRUNA(1," + T(Voie5) + ",'runa 1',11);");
    Zone = Creer("select ID_ZONE from INSERT_ZONE(7," + T(Ecs) + ",'Zone-n\xB0" "7');");
    Fonction = Creer("select ID_FONCTION from INSERT_FONCTION(2," + T(Rack) + ",'Fonction',4,0,12,0);");
    Uga = Creer("select ID_FONCTION from INSERT_FONCTION(5," + T(Rack) + ",'UGA',9,30,13,0);");
    Nemro = Creer("select ID_NEMRO from INSERTNEMRO(2," + T(Cmsi) + ",'Nemro 2',40);");
  }

  static std::string T(int valeur) { return std::to_string(valeur); }
  static int Creer(const std::string& sql) { return CreerNoeud(BaseConfig, sql); }
  static void Executer(const std::string& sql) { ASSERT_TRUE(ExecuterSql(BaseConfig, sql)) << sql; }

  // An id that no row has.
  static constexpr int Absent = 99999;

  int Cmsi = 0, AutreCmsi = 0, Ecs = 0, Bus = 0, Rack = 0, Module = 0, Voie = 0, Voie5 = 0,
      Runa = 0, Zone = 0, Fonction = 0, Uga = 0, Nemro = 0;
};
