// The USB link's search, attempts and reset, against a stand-in for libusb that records every
// call and answers from a script.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/Reglages.h"
#include "tests/commun/Environnement.h"
#include "tests/transfer/liaison/FauxUsb.h"
#include "transfer/liaison/TUSB.h"

namespace {

using Octets = TOctets;

constexpr int Vendeur = VendeurFaux;

// Appends only the CRC, without the 255 address, to build scripted replies.
Octets AvecCrc(Octets octets) {
  Trame trame;
  trame.Charger(octets.data(), static_cast<int>(octets.size())).AjouterCrc();
  return Octets(trame.Octets, trame.Octets + trame.Longueur);
}

// The identification request, FF 11 plus CRC, is four bytes long, the length seen in each recorded
// write.
Trame Requete() {
  Trame trame;
  const std::uint8_t identification = 0x11;
  trame.Charger(&identification, 1).AjouterAdresse(255);
  trame.AjouterCrc();
  return trame;
}

class LiaisonUsb : public ::testing::Test {
 protected:
  // Opens the link on device 2 (handle h0) and forgets the calls so far.
  void Ouvrir() {
    Lien = std::make_unique<TUSB>(Vendeur, IdProduitCentrale);
    ASSERT_TRUE(Lien->Ouvrir());
    Etat.Appels.clear();
  }

  std::vector<std::string> Appels(const std::string& debut) const { return Etat.AppelsDe(debut); }

  // Etat is declared before Lien, so Lien is destroyed first and its closing calls still reach the
  // recorder.
  TFauxUsb Etat;
  std::unique_ptr<TUSB> Lien;
};

using Liste = std::vector<std::string>;

}  // namespace

TEST_F(LiaisonUsb, TrouveLaCentraleParVendeurEtProduit) {
  TUSB lien(Vendeur, IdProduitCentrale);
  EXPECT_FALSE(lien.Ouvert);
  ASSERT_TRUE(lien.Ouvrir());
  EXPECT_TRUE(lien.Ouvert);
  // Opening sets configuration 1 and claims interface 0 on device 2, and Peripherique is the
  // address of Etat's first handle.
  EXPECT_EQ(Etat.Appels, (Liste{"init", "open d2", "config h0 1", "claim h0 0"}));
  EXPECT_EQ(lien.Peripherique, reinterpret_cast<usb_dev_handle*>(&Etat.Poignees[0]));

  Etat.Appels.clear();
  lien.Fermer();
  EXPECT_EQ(Etat.Appels, (Liste{"release h0 0", "close h0"}));
  EXPECT_FALSE(lien.Ouvert);
  // A second Fermer on a closed link makes no call.
  lien.Fermer();
  EXPECT_EQ(Etat.Appels.size(), 2u);
}

TEST_F(LiaisonUsb, SansCentraleRienNEstOuvert) {
  TUSB lien(0x4321, IdProduitCentrale);
  EXPECT_FALSE(lien.Ouvrir());
  EXPECT_FALSE(lien.Ouvert);
  // With an unknown vendor no device matches and nothing is opened.
  EXPECT_TRUE(Appels("open").empty());
}

TEST_F(LiaisonUsb, UnPeripheriqueQuiEchoueNEstJamaisUtilise) {
  // The first panel does not open, the second does not take its configuration.
  Etat.OuvertureRefusee = {2};
  Etat.ConfigurationRefusee = {3};
  {
    TUSB lien(Vendeur, IdProduitCentrale);
    EXPECT_FALSE(lien.Ouvrir());
    EXPECT_TRUE(lien.Ouvert);
    EXPECT_EQ(lien.Peripherique, nullptr);
    // Device 2 is never opened, and device 3 opens as h0 but is closed again when its
    // configuration is refused. After that, Envoyer, Recevoir and Reinitialiser reach no libusb
    // call.
    EXPECT_EQ(Etat.Appels, (Liste{"init", "open d2", "open d3", "config h0 1", "close h0"}));
    Etat.Appels.clear();
    EXPECT_FALSE(lien.Envoyer(Requete()));
    EXPECT_EQ(lien.Recevoir(), LiaisonFermee);
    EXPECT_FALSE(lien.Reinitialiser());
    EXPECT_TRUE(Etat.Appels.empty());
  }
  EXPECT_TRUE(Etat.Appels.empty());

  // When only the first fails, the second serves.
  Etat.ConfigurationRefusee.clear();
  TUSB lien(Vendeur, IdProduitCentrale);
  EXPECT_TRUE(lien.Ouvrir());
  // Handles keep counting in Etat, so device 3 now opens as h1.
  EXPECT_EQ(lien.Peripherique, reinterpret_cast<usb_dev_handle*>(&Etat.Poignees[1]));
}

TEST_F(LiaisonUsb, ChaquePanneauRefuseEstRetenuAvecSonFichierEtSaCause) {
  const struct {
    const char* Cas;
    std::vector<int> Ouverture, Configuration, Interface;
    int Code;
    std::vector<TRefusUsb> Refus;
  } cas[] = {
      {"ouverture refusee", {2, 3}, {}, {}, -5,
       {{"/dev/bus/usb/002/003", 0}, {"/dev/bus/usb/002/004", 0}}},
      {"configuration refusee", {2}, {3}, {}, -EPERM,
       {{"/dev/bus/usb/002/003", 0}, {"/dev/bus/usb/002/004", -EPERM}}},
      {"interface tenue ailleurs", {}, {}, {2, 3}, -EBUSY,
       {{"/dev/bus/usb/002/003", -EBUSY}, {"/dev/bus/usb/002/004", -EBUSY}}},
      // A panel that serves makes the others' refusals of no account.
      {"le second sert", {2}, {}, {}, -5, {}},
  };
  // Refus keeps one entry per device tried, with its node path and code. A refused open gives code
  // 0, while a refused configuration or interface carries the libusb code. When one device serves,
  // the list is empty.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    Etat.OuvertureRefusee = c.Ouverture;
    Etat.ConfigurationRefusee = c.Configuration;
    Etat.InterfaceRefusee = c.Interface;
    Etat.CodeRefus = c.Code;
    TUSB lien(Vendeur, IdProduitCentrale);
    EXPECT_EQ(lien.Ouvrir(), c.Refus.empty());
    ASSERT_EQ(lien.Refus.size(), c.Refus.size());
    for (std::size_t i = 0; i < c.Refus.size(); ++i) {
      EXPECT_EQ(lien.Refus[i].Peripherique, c.Refus[i].Peripherique) << i;
      EXPECT_EQ(lien.Refus[i].Code, c.Refus[i].Code) << i;
    }
  }
  // Searched again when the panel no longer refuses, nothing of before remains.
  Etat.InterfaceRefusee.clear();
  TUSB lien(Vendeur, IdProduitCentrale);
  Etat.OuvertureRefusee = {2, 3};
  // Ouvrir empties Refus on each call, so a later success keeps none of the earlier two.
  EXPECT_FALSE(lien.Ouvrir());
  EXPECT_EQ(lien.Refus.size(), 2u);
  Etat.OuvertureRefusee.clear();
  EXPECT_TRUE(lien.Ouvrir());
  EXPECT_TRUE(lien.Refus.empty());
}

TEST_F(LiaisonUsb, RouvrirFermeLaPoigneePrecedente) {
  Ouvrir();
  ASSERT_TRUE(Lien->Ouvrir());
  // Reopening releases and closes h0 before searching again, so the new handle is h1.
  EXPECT_EQ(Etat.Appels, (Liste{"release h0 0", "close h0", "init", "open d2", "config h1 1",
                                "claim h1 0"}));
}

TEST_F(LiaisonUsb, EnvoiSurLeBonPointEtSeulementJusquAuPremierSucces) {
  Ouvrir();
  const Trame requete = Requete();
  // Failures then success at the fourth attempt: no reset, nothing written twice. A partial
  // write is a failure.
  Etat.Ecritures = {-110, 2, -5};
  // Writes go to endpoint 1 with length 4 and a 2000 timeout. The scripted -110, 2 (short of 4)
  // and -5 fail, and the fourth write, past the script, succeeds.
  EXPECT_TRUE(Lien->Envoyer(requete));
  EXPECT_EQ(Appels("write"), Liste(4, "write h0 1 4 2000"));
  EXPECT_TRUE(Appels("reset").empty());

  Etat.Appels.clear();
  Octets soixanteCinq(65, 1);
  Trame tropLongue;
  tropLongue.Charger(soixanteCinq.data(), 64);
  tropLongue.Longueur = 65;
  // A frame longer than 64 bytes is refused before any call.
  EXPECT_FALSE(Lien->Envoyer(tropLongue));
  EXPECT_TRUE(Etat.Appels.empty());
}

TEST_F(LiaisonUsb, QuatreEchecsDEnvoiReinitialisentPuisTroisEssais) {
  Ouvrir();
  Etat.Ecritures = {-110, -110, -110, -110, -110};
  // Four failed writes lead to reset, release, close and a fresh open on h1, after which up to
  // three more writes are tried. The fifth scripted failure is followed by a success.
  EXPECT_TRUE(Lien->Envoyer(Requete()));
  EXPECT_EQ(Etat.Appels,
            (Liste{"write h0 1 4 2000", "write h0 1 4 2000", "write h0 1 4 2000",
                   "write h0 1 4 2000", "reset h0", "release h0 0", "close h0", "init",
                   "open d2", "config h1 1", "claim h1 0", "write h1 1 4 2000",
                   "write h1 1 4 2000"}));

  // Seven failures: the send is reported as failed.
  Etat.Appels.clear();
  Etat.Ecritures = std::deque<int>(7, -110);
  // Seven failures (4 + 3) report the send as failed but leave the link open.
  EXPECT_FALSE(Lien->Envoyer(Requete()));
  EXPECT_EQ(Appels("write").size(), 7u);
  EXPECT_TRUE(Lien->Ouvert);
}

TEST_F(LiaisonUsb, ReinitialisationRefuseeNEcritPlusRien) {
  Ouvrir();
  Etat.Ecritures = std::deque<int>(4, -110);
  Etat.ResultatReinitialisation = -1;
  // When the reset is refused the handle is closed and the link marked closed. No write follows
  // the first four, and Recevoir answers LiaisonFermee.
  EXPECT_FALSE(Lien->Envoyer(Requete()));
  EXPECT_EQ(Appels("write").size(), 4u);
  EXPECT_EQ(Appels("close"), Liste{"close h0"});
  EXPECT_EQ(Lien->Peripherique, nullptr);
  EXPECT_FALSE(Lien->Ouvert);
  EXPECT_EQ(Lien->Recevoir(), LiaisonFermee);
}

TEST_F(LiaisonUsb, LectureReussieAvantLaQuatriemeTentativeSansReinitialisation) {
  const Octets reponse = AvecCrc({0xFF, 0x11, 0x02, 0x07, 0x08});
  for (int echecs = 0; echecs < 4; ++echecs) {
    Ouvrir();
    // Reads use endpoint 131 (0x83) for 64 bytes with a 2000 timeout, and up to three empty reads
    // before the reply need no reset. ProchainePoignee goes back to 0 so each round opens h0
    // again.
    Etat.Lectures.assign(static_cast<std::size_t>(echecs), std::nullopt);
    Etat.Lectures.push_back(reponse);
    ASSERT_EQ(Lien->Recevoir(), LiaisonOk) << echecs;
    EXPECT_EQ(Appels("read"), Liste(static_cast<std::size_t>(echecs + 1), "read h0 131 64 2000"));
    EXPECT_TRUE(Appels("reset").empty());
    EXPECT_EQ(Octets(Lien->TrameRecue->Octets, Lien->TrameRecue->Octets + Lien->TrameRecue->Longueur),
              reponse);
    Lien.reset();
    Etat.ProchainePoignee = 0;
  }
}

TEST_F(LiaisonUsb, QuatreLecturesVidesReinitialisent) {
  Ouvrir();
  // Four empty reads give LiaisonDelaiDepasse and the same reset and reopen as for writes.
  EXPECT_EQ(Lien->Recevoir(), LiaisonDelaiDepasse);
  EXPECT_EQ(Etat.Appels,
            (Liste{"read h0 131 64 2000", "read h0 131 64 2000", "read h0 131 64 2000",
                   "read h0 131 64 2000", "reset h0", "release h0 0", "close h0", "init",
                   "open d2", "config h1 1", "claim h1 0"}));
  // Found again, the link serves on.
  Etat.Lectures = {AvecCrc({0xFF, 0x64, 0x00})};
  EXPECT_EQ(Lien->Recevoir(), LiaisonOk);
}

TEST_F(LiaisonUsb, ReponseTropLongueOuCrcFaux) {
  Ouvrir();
  Octets faux = AvecCrc({0xFF, 0x11, 0x00});
  faux.back() ^= 0x01;
  Etat.Lectures = {Octets(65, 0), faux, Octets{0xFF, 0xFF}};
  // A 65-byte read gives LiaisonTropLong, and a one-bit CRC flip gives LiaisonErreurCrc with an
  // emptied frame. The two bytes FF FF also give a CRC error through Trame's length rule, and none
  // of these resets the link.
  EXPECT_EQ(Lien->Recevoir(), LiaisonTropLong);
  EXPECT_EQ(Lien->Recevoir(), LiaisonErreurCrc);
  EXPECT_EQ(Lien->TrameRecue->Longueur, 0);
  EXPECT_EQ(Lien->Recevoir(), LiaisonErreurCrc);
  EXPECT_TRUE(Appels("reset").empty());
}

TEST_F(LiaisonUsb, LaDestructionFermeLePeripherique) {
  Ouvrir();
  Lien.reset();
  EXPECT_EQ(Etat.Appels, (Liste{"release h0 0", "close h0"}));
}

using VendeurUsb = TestDossier;

TEST_F(VendeurUsb, ReglageOuValeurParDefaut) {
  // The default is 0x1209 until UsbIdVendeur holds a number, either 0x-prefixed hex or decimal.
  // Text or a value above 0xFFFF falls back to the default.
  EXPECT_EQ(IdVendeurCentrale(), 0x1209);
  const struct {
    const char* Texte;
    int Attendu;
  } cas[] = {{"0x04D8", 0x04D8}, {"1234", 1234}, {"vendeur", 0x1209}, {"0x10000", 0x1209}};
  for (const auto& c : cas) {
    ASSERT_TRUE(EcrireReglage(QStringLiteral("UsbIdVendeur"), QString::fromLatin1(c.Texte)));
    EXPECT_EQ(IdVendeurCentrale(), c.Attendu) << c.Texte;
  }
}

// The udev rule shipped for the panel opens the device the README names, which the program looks
// for by default.
TEST(RegleUdev, OuvreLePeripheriqueQueLeProgrammeCherche) {
  std::ifstream fichier(std::string(BRENLOW_SOURCE_DIR) + "/tools/udev/60-brenlow.rules");
  ASSERT_TRUE(fichier.is_open());
  const std::string identifiants = "ATTR{idVendor}==\"1209\", ATTR{idProduct}==\"0f00\"";
  std::vector<std::string> regles;
  for (std::string ligne; std::getline(fichier, ligne);)
    if (!ligne.empty() && ligne[0] != '#') regles.push_back(ligne);
  // Blank lines and lines starting with # are skipped; exactly one rule must remain, naming vendor
  // 1209 and product 0f00 in the usb subsystem.
  ASSERT_EQ(regles.size(), 1u);
  EXPECT_NE(regles[0].find(identifiants), std::string::npos) << regles[0];
  EXPECT_NE(regles[0].find("SUBSYSTEM==\"usb\""), std::string::npos) << regles[0];
}
