// Modbus address checks against a real configuration: ranges from the session's bases, owners
// judged per panel over every row holding the address, the exact refusal messages.
#include <gtest/gtest.h>

#include <string>

#include "database/ControleModbus.h"
#include "database/InsertionsNoeuds.h"
#include "tests/database/AvecBase.h"

namespace {

// The exact text of the one box shown for an address outside its range.
const QString HorsPlage = QStringLiteral("Adresse ModBus hors Plage");

// Two panels, each with rack 3 and bus 2 holding module 4, channel 5 and its field modules.
class ControleModbus : public AvecBase {
 protected:
  void SetUp() override {
    AvecBase::SetUp();
    // All three bases are set to 1000, so each range tried below starts at 1000.
    BaseConfig->BaseModbusFonction = 1000;
    BaseConfig->BaseModbusVoie = 1000;
    BaseConfig->BaseModbusSousAdresse = 1000;
    // Panel numbers 1 and 2 give channel addresses 1101 and 1102 and field-module addresses 1201
    // and 1202, so each panel's carriers hold distinct values.
    for (int numero : {1, 2}) {
      TPanneau& p = Panneaux[numero - 1];
      p.Id = InsererCMSI(BaseConfig, numero, numero + 1);
      p.Rack = InsererRack(BaseConfig, 3, p.Id);
      const int bus = InsererBus(BaseConfig, 2, p.Id);
      p.Module = InsererKOVA(BaseConfig, 4, bus, 204);
      p.Voie = InsererVoie(BaseConfig, 5, p.Module, 1100 + numero);
      p.SousAdresse = InsererRuna(BaseConfig, 6, p.Voie, "Module", 1200 + numero);
    }
  }

  // A function of rack 3 of a panel (1 or 2) carrying the address.
  int Fonction(int panneau, int numero, int modbus) {
    // Panels are numbered from 1 but stored from index 0.
    return InsererFonction(BaseConfig, numero, Panneaux[panneau - 1].Rack, 3, false, modbus);
  }

  // The boxes shown since the last take, their texts one after the other; empty for none.
  static QString MessagesPris() {
    QString messages;
    // The texts are concatenated, so two boxes never compare equal to one expected text.
    for (const QString& texte : Utilisateur().PrendreTextes()) messages += texte;
    return messages;
  }

  struct TPanneau {
    int Id = 0, Rack = 0, Module = 0, Voie = 0, SousAdresse = 0;
  };
  TPanneau Panneaux[2];
};

}  // namespace

TEST_F(ControleModbus, LesBornesDeChaquePlageSontIncluses) {
  const int fonction = Fonction(1, 1, 1000);
  const int voie = Panneaux[0].Voie;
  const int sousAdresse = Panneaux[0].SousAdresse;
  // Marked as saved so the last check can show that no check, accepted or refused, changed the
  // flag.
  BaseConfig->ConfigSauvee = true;
  struct Cas {
    const char* genre;
    bool (*verifier)(FireBEmbed*, int, int);
    int id, modbus;
    bool accepte;
  };
  // Each range is tried at both ends: 1000 and the last accepted value pass, and one below or one
  // above fails. For example, function 1292 is accepted and 1293 refused.
  const Cas cas[] = {
      {"fonction", VerifierModbusFonction, fonction, 999, false},
      {"fonction", VerifierModbusFonction, fonction, 1000, true},
      {"fonction", VerifierModbusFonction, fonction, 1292, true},
      {"fonction", VerifierModbusFonction, fonction, 1293, false},
      {"fonction", VerifierModbusFonction, fonction, -1, false},
      {"voie", VerifierModbusVoie, voie, 999, false},
      {"voie", VerifierModbusVoie, voie, 1640, true},
      {"voie", VerifierModbusVoie, voie, 1641, false},
      {"sous-adresse", VerifierModbusSousAdresse, sousAdresse, 999, false},
      {"sous-adresse", VerifierModbusSousAdresse, sousAdresse, 21480, true},
      {"sous-adresse", VerifierModbusSousAdresse, sousAdresse, 21481, false},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(c.verifier(BaseConfig, c.id, c.modbus), c.accepte) << c.genre << " " << c.modbus;
    // An accepted address shows no box; a refused one shows exactly the out-of-range text.
    EXPECT_EQ(MessagesPris(), c.accepte ? QString() : HorsPlage) << c.genre << " " << c.modbus;
  }
  // -1 is out of range whatever the base.
  BaseConfig->BaseModbusFonction = -5;
  EXPECT_FALSE(VerifierModbusFonction(BaseConfig, fonction, -1));
  EXPECT_EQ(MessagesPris(), HorsPlage);
  EXPECT_TRUE(BaseConfig->ConfigSauvee);
}

TEST_F(ControleModbus, UneAdresseDejaPriseDansLeMemePanneauEstRefuseeEnNommantSonPorteur) {
  Fonction(1, 12, 1005);
  const int candidate = Fonction(1, 13, 1006);
  // A new channel 1 on panel 1's module sits at 1150, so its request for 1101 collides only with
  // channel 5.
  const int voie = InsererVoie(BaseConfig, 1, Panneaux[0].Module, 1150);
  BaseConfig->ConfigSauvee = true;
  EXPECT_FALSE(VerifierModbusFonction(BaseConfig, candidate, 1005));
  // The message names the holder through its parents, up to its rack, with the spacing kept
  // exactly.
  EXPECT_EQ(MessagesPris(),
            u" l' adresse MODBUS 1005  est déjà occupée par la fonction 12 RACK 3\n"
            u" la modification ne sera pas prise en compte.");

  EXPECT_FALSE(VerifierModbusVoie(BaseConfig, voie, 1101));
  EXPECT_EQ(MessagesPris(),
            u" l' adresse MODBUS 1101  est déjà occupée par la voie 5 KOVA 4 BUS 2\n"
            u" la modification ne sera pas prise en compte.");

  // With 1 as the second argument, the address 1201 collides with panel 1's field module 6, which
  // the message names with its channel, module and bus.
  EXPECT_FALSE(VerifierModbusNouvelleSousAdresse(BaseConfig, 1, 1201));
  EXPECT_EQ(MessagesPris(),
            u" l' adresse MODBUS 1201  est déjà occupée par l' adresse 6 voie 5 KOVA 4 BUS 2\n"
            u" la modification ne sera pas prise en compte.");
  // Refusals leave the saved flag as it was.
  EXPECT_TRUE(BaseConfig->ConfigSauvee);
}

TEST_F(ControleModbus, UneAdresseEstLibreAilleursPourSonPorteurEtPourLesAutresGenres) {
  const int porteur = Fonction(1, 12, 1005);
  const int ailleurs = Fonction(2, 12, 1006);
  const int voisine = Fonction(1, 13, 1007);
  struct Cas {
    const char* quoi;
    bool accepte;
  };
  // A braced initializer evaluates its elements in order, so the checks run from top to bottom
  // against the same three functions.
  const Cas cas[] = {
      {"un autre panneau", VerifierModbusFonction(BaseConfig, ailleurs, 1005)},
      {"son propre porteur", VerifierModbusFonction(BaseConfig, porteur, 1005)},
      {"une voie d'un autre panneau", VerifierModbusVoie(BaseConfig, Panneaux[1].Voie, 1101)},
      {"une voie elle-même", VerifierModbusVoie(BaseConfig, Panneaux[0].Voie, 1101)},
      {"une nouvelle ligne d'un autre panneau",
       VerifierModbusNouvelleSousAdresse(BaseConfig, 2, 1201)},
      {"une sous-adresse elle-même",
       VerifierModbusSousAdresse(BaseConfig, Panneaux[0].SousAdresse, 1201)},
      {"une fonction sur l'adresse d'une voie", VerifierModbusFonction(BaseConfig, voisine, 1101)},
      {"une fonction sur l'adresse d'une sous-adresse",
       VerifierModbusFonction(BaseConfig, voisine, 1201)},
      {"une voie sur l'adresse d'une fonction",
       VerifierModbusVoie(BaseConfig, Panneaux[0].Voie, 1005)},
      {"une sous-adresse sur l'adresse d'une voie",
       VerifierModbusSousAdresse(BaseConfig, Panneaux[0].SousAdresse, 1101)},
  };
  // All of these pass: an address is judged only against other carriers of the same kind in the
  // same panel, never against the one asking.
  for (const Cas& c : cas) EXPECT_TRUE(c.accepte) << c.quoi;
}

TEST_F(ControleModbus, DeuxPorteursDansDeuxPanneauxRefusentQuelQueSoitLeurOrdre) {
  for (const bool premierAilleurs : {true, false}) {
    // Each pass uses its own address, 1050 and then 1051, so the first pass's functions do not
    // collide in the second.
    const int modbus = premierAilleurs ? 1050 : 1051;
    if (premierAilleurs) Fonction(2, 21, modbus);
    Fonction(1, 20, modbus);
    if (!premierAilleurs) Fonction(2, 21, modbus);
    // The candidate starts at 2110 or 2111, away from the address it then asks for.
    const int candidate = Fonction(1, 22, 1060 + modbus);

    EXPECT_FALSE(VerifierModbusFonction(BaseConfig, candidate, modbus)) << premierAilleurs;
    // Whichever function was inserted first, the holder named is panel 1's function 20, never
    // panel 2's function 21.
    EXPECT_EQ(MessagesPris(), QStringLiteral(" l' adresse MODBUS %1  est déjà occupée par la "
                                               "fonction 20 RACK 3\n la modification ne sera pas "
                                               "prise en compte.")
                                    .arg(modbus));
  }
}

TEST_F(ControleModbus, UneErreurDeLaBaseRefuseLAdresse) {
  const int fonction = Fonction(1, 1, 1000);
  // With the connection gone, every query fails, and the checks must refuse the address.
  Session->BaseDonnees->Disconnect();
  EXPECT_FALSE(VerifierModbusFonction(BaseConfig, fonction, 1010));
  // Exactly one box per failed check, whatever its text.
  EXPECT_EQ(Utilisateur().Prendre().size(), 1u);
  EXPECT_FALSE(VerifierModbusNouvelleSousAdresse(BaseConfig, 1, 1210));
  EXPECT_EQ(Utilisateur().Prendre().size(), 1u);
}
