// The USB link's search, attempts and reset, against a stand-in for libusb that records every
// call and answers from a script.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/Reglages.h"
#include "tests/commun/Environnement.h"
#include "transfer/liaison/TUSB.h"

namespace {

using Octets = std::vector<std::uint8_t>;

constexpr int Vendeur = 0x1209;

// The buses and devices the stand-in shows, and its script.
struct TFauxUsb {
  usb_bus Bus[2] = {};
  struct usb_device Peripheriques[4] = {};
  char Poignees[16] = {};  // handle n is the address of Poignees[n]
  int ProchainePoignee = 0;
  std::vector<int> OuvertureRefusee;      // device indexes usb_open refuses
  std::vector<int> ConfigurationRefusee;  // device indexes whose set_configuration fails
  int ResultatReinitialisation = 0;
  std::deque<int> Ecritures;                 // results of the next writes; none left: all written
  std::deque<std::optional<Octets>> Lectures;  // the next reads; none left: time-out
  std::vector<int> PeripheriqueDePoignee = std::vector<int>(16, -1);
  std::vector<std::string> Appels;

  std::string Nom(usb_dev_handle* poignee) const {
    return "h" + std::to_string(reinterpret_cast<char*>(poignee) - Poignees);
  }
  int Indice(struct usb_device* peripherique) const {
    return static_cast<int>(peripherique - Peripheriques);
  }
  static bool Contient(const std::vector<int>& liste, int valeur) {
    return std::find(liste.begin(), liste.end(), valeur) != liste.end();
  }
};

TFauxUsb* Faux = nullptr;

const TFonctionsUsb FonctionsFausses = {
    [] { Faux->Appels.push_back("init"); },
    [] { return 2; },
    [] { return 4; },
    []() -> usb_bus* { return &Faux->Bus[0]; },
    [](struct usb_device* peripherique) -> usb_dev_handle* {
      const int indice = Faux->Indice(peripherique);
      Faux->Appels.push_back("open d" + std::to_string(indice));
      if (TFauxUsb::Contient(Faux->OuvertureRefusee, indice)) return nullptr;
      const int n = Faux->ProchainePoignee++;
      Faux->PeripheriqueDePoignee[n] = indice;
      return reinterpret_cast<usb_dev_handle*>(&Faux->Poignees[n]);
    },
    [](usb_dev_handle* poignee) {
      Faux->Appels.push_back("close " + Faux->Nom(poignee));
      return 0;
    },
    [](usb_dev_handle* poignee, int configuration) {
      Faux->Appels.push_back("config " + Faux->Nom(poignee) + " " + std::to_string(configuration));
      const int indice = Faux->PeripheriqueDePoignee[reinterpret_cast<char*>(poignee) - Faux->Poignees];
      return TFauxUsb::Contient(Faux->ConfigurationRefusee, indice) ? -5 : 0;
    },
    [](usb_dev_handle* poignee, int interface) {
      Faux->Appels.push_back("claim " + Faux->Nom(poignee) + " " + std::to_string(interface));
      return 0;
    },
    [](usb_dev_handle* poignee, int interface) {
      Faux->Appels.push_back("release " + Faux->Nom(poignee) + " " + std::to_string(interface));
      return 0;
    },
    [](usb_dev_handle* poignee) {
      Faux->Appels.push_back("reset " + Faux->Nom(poignee));
      return Faux->ResultatReinitialisation;
    },
    [](usb_dev_handle* poignee, int point, const char*, int taille, int delai) {
      Faux->Appels.push_back("write " + Faux->Nom(poignee) + " " + std::to_string(point) + " " +
                             std::to_string(taille) + " " + std::to_string(delai));
      if (Faux->Ecritures.empty()) return taille;
      const int resultat = Faux->Ecritures.front();
      Faux->Ecritures.pop_front();
      return resultat;
    },
    [](usb_dev_handle* poignee, int point, char* octets, int taille, int delai) {
      Faux->Appels.push_back("read " + Faux->Nom(poignee) + " " + std::to_string(point) + " " +
                             std::to_string(taille) + " " + std::to_string(delai));
      if (Faux->Lectures.empty()) return -110;
      const std::optional<Octets> lecture = Faux->Lectures.front();
      Faux->Lectures.pop_front();
      if (!lecture) return -110;
      // A device that says it sent more than asked gives no more than fits.
      std::copy_n(lecture->begin(), std::min<std::size_t>(lecture->size(), taille), octets);
      return static_cast<int>(lecture->size());
    },
};

Octets AvecCrc(Octets octets) {
  Trame trame;
  trame.Charger(octets.data(), static_cast<int>(octets.size())).AjouterCrc();
  return Octets(trame.Octets, trame.Octets + trame.Longueur);
}

Trame Requete() {
  Trame trame;
  const std::uint8_t identification = 0x11;
  trame.Charger(&identification, 1).AjouterAdresse(255);
  trame.AjouterCrc();
  return trame;
}

// Two buses: a keyboard on the first; on the second another maker's device with the panel's
// product number, then two panels (devices 2 and 3).
class LiaisonUsb : public ::testing::Test {
 protected:
  void SetUp() override {
    Faux = &Etat;
    Ancienne = InstallerFonctionsUsb(FonctionsFausses);
    Etat.Bus[0].next = &Etat.Bus[1];
    Etat.Bus[0].devices = &Etat.Peripheriques[0];
    Etat.Bus[1].devices = &Etat.Peripheriques[1];
    Etat.Peripheriques[1].next = &Etat.Peripheriques[2];
    Etat.Peripheriques[2].next = &Etat.Peripheriques[3];
    const int identifiants[4][2] = {
        {0x046D, 0xC31C}, {0x1234, IdProduitCentrale}, {Vendeur, IdProduitCentrale},
        {Vendeur, IdProduitCentrale}};
    for (int i = 0; i < 4; ++i) {
      Etat.Peripheriques[i].descriptor.idVendor = static_cast<std::uint16_t>(identifiants[i][0]);
      Etat.Peripheriques[i].descriptor.idProduct = static_cast<std::uint16_t>(identifiants[i][1]);
    }
  }
  void TearDown() override {
    Lien.reset();
    InstallerFonctionsUsb(Ancienne);
    Faux = nullptr;
  }

  // Opens the link on device 2 (handle h0) and forgets the calls so far.
  void Ouvrir() {
    Lien = std::make_unique<TUSB>(Vendeur, IdProduitCentrale);
    ASSERT_TRUE(Lien->Ouvrir());
    Etat.Appels.clear();
  }

  std::vector<std::string> Appels(const std::string& debut) const {
    std::vector<std::string> choisis;
    for (const std::string& appel : Etat.Appels)
      if (appel.rfind(debut, 0) == 0) choisis.push_back(appel);
    return choisis;
  }

  TFauxUsb Etat;
  TFonctionsUsb Ancienne{};
  std::unique_ptr<TUSB> Lien;
};

using Liste = std::vector<std::string>;

}  // namespace

TEST_F(LiaisonUsb, TrouveLaCentraleParVendeurEtProduit) {
  TUSB lien(Vendeur, IdProduitCentrale);
  EXPECT_FALSE(lien.Ouvert);
  ASSERT_TRUE(lien.Ouvrir());
  EXPECT_TRUE(lien.Ouvert);
  EXPECT_EQ(Etat.Appels, (Liste{"init", "open d2", "config h0 1", "claim h0 0"}));
  EXPECT_EQ(lien.Peripherique, reinterpret_cast<usb_dev_handle*>(&Etat.Poignees[0]));

  Etat.Appels.clear();
  lien.Fermer();
  EXPECT_EQ(Etat.Appels, (Liste{"release h0 0", "close h0"}));
  EXPECT_FALSE(lien.Ouvert);
  lien.Fermer();
  EXPECT_EQ(Etat.Appels.size(), 2u);
}

TEST_F(LiaisonUsb, SansCentraleRienNEstOuvert) {
  TUSB lien(0x4321, IdProduitCentrale);
  EXPECT_FALSE(lien.Ouvrir());
  EXPECT_FALSE(lien.Ouvert);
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
  EXPECT_EQ(lien.Peripherique, reinterpret_cast<usb_dev_handle*>(&Etat.Poignees[1]));
}

TEST_F(LiaisonUsb, RouvrirFermeLaPoigneePrecedente) {
  Ouvrir();
  ASSERT_TRUE(Lien->Ouvrir());
  EXPECT_EQ(Etat.Appels, (Liste{"release h0 0", "close h0", "init", "open d2", "config h1 1",
                                "claim h1 0"}));
}

TEST_F(LiaisonUsb, EnvoiSurLeBonPointEtSeulementJusquAuPremierSucces) {
  Ouvrir();
  const Trame requete = Requete();
  // Failures then success at the fourth attempt: no reset, nothing written twice. A partial
  // write is a failure.
  Etat.Ecritures = {-110, 2, -5};
  EXPECT_TRUE(Lien->Envoyer(requete));
  EXPECT_EQ(Appels("write"), Liste(4, "write h0 1 4 2000"));
  EXPECT_TRUE(Appels("reset").empty());

  Etat.Appels.clear();
  Octets soixanteCinq(65, 1);
  Trame tropLongue;
  tropLongue.Charger(soixanteCinq.data(), 64);
  tropLongue.Longueur = 65;
  EXPECT_FALSE(Lien->Envoyer(tropLongue));
  EXPECT_TRUE(Etat.Appels.empty());
}

TEST_F(LiaisonUsb, QuatreEchecsDEnvoiReinitialisentPuisTroisEssais) {
  Ouvrir();
  Etat.Ecritures = {-110, -110, -110, -110, -110};
  EXPECT_TRUE(Lien->Envoyer(Requete()));
  EXPECT_EQ(Etat.Appels,
            (Liste{"write h0 1 4 2000", "write h0 1 4 2000", "write h0 1 4 2000",
                   "write h0 1 4 2000", "reset h0", "release h0 0", "close h0", "init",
                   "open d2", "config h1 1", "claim h1 0", "write h1 1 4 2000",
                   "write h1 1 4 2000"}));

  // Seven failures: the send is reported as failed.
  Etat.Appels.clear();
  Etat.Ecritures = std::deque<int>(7, -110);
  EXPECT_FALSE(Lien->Envoyer(Requete()));
  EXPECT_EQ(Appels("write").size(), 7u);
  EXPECT_TRUE(Lien->Ouvert);
}

TEST_F(LiaisonUsb, ReinitialisationRefuseeNEcritPlusRien) {
  Ouvrir();
  Etat.Ecritures = std::deque<int>(4, -110);
  Etat.ResultatReinitialisation = -1;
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
  EXPECT_EQ(IdVendeurCentrale(), IdVendeurCentraleDefaut);
  const struct {
    const char* Texte;
    int Attendu;
  } cas[] = {{"0x04D8", 0x04D8}, {"1234", 1234}, {"vendeur", IdVendeurCentraleDefaut},
             {"0x10000", IdVendeurCentraleDefaut}};
  for (const auto& c : cas) {
    ASSERT_TRUE(EcrireReglage(QStringLiteral("UsbIdVendeur"), QString::fromLatin1(c.Texte)));
    EXPECT_EQ(IdVendeurCentrale(), c.Attendu) << c.Texte;
  }
}
