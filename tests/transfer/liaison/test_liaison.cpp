// Both links through the one interface the transfer window talks to, by the same table: the
// serial link over a pseudo-terminal with the simulated panel at the other end, the USB link over
// the stand-in for libusb with the same simulated panel behind it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "tests/commun/Environnement.h"
#include "tests/commun/NomDeCas.h"
#include "tests/transfer/liaison/FauxUsb.h"
#include "tests/transfer/liaison/Requetes.h"
#include "tools/simulateur/SimulateurCentrale.h"
#include "transfer/liaison/TUSB.h"
#include "transfer/liaison/com232.h"

namespace {

// A link with a panel behind it.
class TBanc {
 public:
  // Each bench owns the link under test and the simulated panel it talks to. Centrale runs a check
  // or a change on that panel, and Description is what the link should report about itself.
  virtual ~TBanc() = default;
  virtual TLiaison& Liaison() = 0;
  virtual void Centrale(const std::function<void(TCentraleSimulee&)>& action) = 0;
  virtual std::string Description() const = 0;
};

class TBancSerie final : public TBanc {
 public:
  // The simulator serves port 200 in the folder it is given, the same folder SetUp exports, and
  // the link is set on COM200 at 19200, 8n1.
  explicit TBancSerie(const std::filesystem::path& dossier)
      : Simulateur(dossier, 200), Lien("COM200", "19200", "8", "n", "1") {
    Lien.DelaiReception = 300;  // the time-out case waits it out
  }
  TLiaison& Liaison() override { return Lien; }
  void Centrale(const std::function<void(TCentraleSimulee&)>& action) override {
    Simulateur.Centrale(action);
  }
  std::string Description() const override { return "COM200"; }

  TSimulateurCentrale Simulateur;
  com232 Lien;
};

class TBancUsb final : public TBanc {
 public:
  // Faux is declared before Lien, so the USB functions are replaced before TUSB is built and are
  // put back only after it is destroyed. Writes reach Panneau inside the write call itself, so
  // Centrale acts on it directly.
  TBancUsb() : Lien(VendeurFaux, IdProduitCentrale) { Faux.Centrale = &Panneau; }
  TLiaison& Liaison() override { return Lien; }
  void Centrale(const std::function<void(TCentraleSimulee&)>& action) override {
    action(Panneau);
  }
  std::string Description() const override { return "USB"; }

  TFauxUsb Faux;
  TCentraleSimulee Panneau;
  TUSB Lien;
};

using FabriqueBanc = std::function<std::unique_ptr<TBanc>(const std::filesystem::path&)>;

struct TGenreLiaison {
  const char* Nom;
  FabriqueBanc Fabrique;
};

// Lets googletest print the parameter by its name.
void PrintTo(const TGenreLiaison& genre, std::ostream* sortie) { *sortie << genre.Nom; }

class LiaisonCommune : public TestDossier, public ::testing::WithParamInterface<TGenreLiaison> {
 protected:
  void SetUp() override {
    TestDossier::SetUp();
    const std::filesystem::path dossierCom = Dossier() / "com";
    setenv("BRENLOW_COM_DIR", dossierCom.c_str(), 1);
    // The folder is exported before the bench is built, so the simulator and the serial link find
    // the same ports; the USB factory ignores it.
    Banc = GetParam().Fabrique(dossierCom);
  }
  void TearDown() override {
    // The bench goes first, and with it the link and the panel, before the variable and the folder
    // it relies on.
    Banc.reset();
    unsetenv("BRENLOW_COM_DIR");
    TestDossier::TearDown();
  }

  // Requete adds address 255 and the CRC. The request's first byte, its function, picks the shape
  // that tells the link when the reply is whole.
  CodeLiaison Echanger(const TOctets& requete) {
    EXPECT_TRUE(Banc->Liaison().Envoyer(Requete(requete)));
    return Banc->Liaison().Recevoir(FormeReponsePour(requete[0]));
  }

  std::unique_ptr<TBanc> Banc;
};

}  // namespace

TEST_P(LiaisonCommune, EnvoiReceptionDelaiEtLiaisonFermee) {
  TLiaison& liaison = Banc->Liaison();
  EXPECT_FALSE(liaison.EstOuvert());
  EXPECT_EQ(liaison.Description(), Banc->Description());
  ASSERT_TRUE(liaison.Ouvrir());
  EXPECT_TRUE(liaison.EstOuvert());

  const struct {
    const char* Cas;
    TOctets Requete;
    TPanne Panne;
    CodeLiaison Attendu;
    TOctets Reponse;  // the reply without its CRC, when one is expected
  } cas[] = {
      {"identification", Identification, {}, LiaisonOk, {}},
      {"bloc ecrit", Ecriture(0, Bloc(0x40)), {}, LiaisonOk, {0xFF, 0x65, 0, 0, 0, 0}},
      {"bloc relu", Lecture(0, 4), {}, LiaisonOk, {0xFF, 0x64, 4, 0x40, 0x41, 0x42, 0x43}},
      {"exception", Ecriture(0x100000, Bloc(0)), {}, LiaisonOk, {0xFF, 0xE5, 3}},
      {"centrale occupee", Lecture(0, 4), {TGenrePanne::Exception, 6}, LiaisonOk, {0xFF, 0xE4, 6}},
      {"silence", Identification, {TGenrePanne::Silence}, LiaisonDelaiDepasse, {}},
      {"CRC faux", Lecture(0, 4), {TGenrePanne::MauvaisCrc}, LiaisonErreurCrc, {}},
      {"le CRC seul", Identification, {TGenrePanne::TropCourt, 0}, LiaisonErreurCrc, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    // The frame holds a reply beforehand, so that a failure must be seen to empty it.
    ASSERT_EQ(Echanger(Identification), LiaisonOk);
    ASSERT_GT(liaison.TrameRecue->Longueur, 0);
    // The case's fault is queued only after the priming exchange, so that exchange is answered
    // normally.
    Banc->Centrale([&](TCentraleSimulee& centrale) { centrale.Pannes.push_back(c.Panne); });

    EXPECT_EQ(Echanger(c.Requete), c.Attendu);
    Banc->Centrale([&](TCentraleSimulee& centrale) {
      // The panel records each request as it arrived, with the address and the CRC included.
      EXPECT_EQ(centrale.Requetes.back(), Contenu(Requete(c.Requete)));
    });
    const TOctets recue = Contenu(*liaison.TrameRecue);
    // A failure must leave the frame empty. An identification reply's content is the panel's own,
    // so only its function and count are checked. The other replies are compared whole: "bloc
    // relu" reads back the 0x40 to 0x43 that "bloc ecrit" stored at address 0.
    if (c.Attendu != LiaisonOk) {
      EXPECT_TRUE(recue.empty());
    } else if (c.Requete == Identification) {
      ASSERT_GE(recue.size(), 3u);
      EXPECT_EQ(recue[1], FctIdentification);
      EXPECT_EQ(recue.size(), recue[2] + 5u);
    } else {
      TOctets attendue = c.Reponse;
      AjouterCrcModbus(attendue);
      EXPECT_EQ(recue, attendue);
    }
  }

  // Once the link is closed, sending fails, receiving returns LiaisonFermee and empties the frame,
  // and a second Fermer must do no harm; after that the link opens again.
  liaison.Fermer();
  EXPECT_FALSE(liaison.EstOuvert());
  EXPECT_FALSE(liaison.Envoyer(Requete(Identification)));
  EXPECT_EQ(liaison.Recevoir(FormeReponsePour(FctIdentification)), LiaisonFermee);
  EXPECT_EQ(liaison.TrameRecue->Longueur, 0);
  liaison.Fermer();

  ASSERT_TRUE(liaison.Ouvrir());
  EXPECT_EQ(Echanger(Identification), LiaisonOk);
}

// The instances are named from each kind's Nom through NomDeCas.
INSTANTIATE_TEST_SUITE_P(
    , LiaisonCommune,
    ::testing::Values(
        TGenreLiaison{"Serie",
                      [](const std::filesystem::path& dossier) -> std::unique_ptr<TBanc> {
                        return std::make_unique<TBancSerie>(dossier);
                      }},
        TGenreLiaison{"Usb",
                      [](const std::filesystem::path&) -> std::unique_ptr<TBanc> {
                        return std::make_unique<TBancUsb>();
                      }}),
    [](const ::testing::TestParamInfo<TGenreLiaison>& info) { return NomDeCas(info.param.Nom); });
