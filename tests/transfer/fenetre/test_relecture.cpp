// The read-back of the panel's image into "ImportConfig.hex" of the current folder.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "platform/Fichiers.h"
#include "resources/TexteMulti.h"
#include "tests/transfer/fenetre/AvecFenetreTransfert.h"
#include "transfer/liaison/com232.h"

namespace {

// An image of that size whose header holds it at offset 4.
TOctets ImageDeTaille(std::uint32_t taille, std::size_t octets) {
  // Each byte starts as 0x30 plus its index, so the bytes differ from one another and a misplaced
  // byte shows. The size is then written over bytes 4 to 7, so octets must be at least 8.
  TOctets image(octets);
  for (std::size_t i = 0; i < octets; ++i) image[i] = static_cast<std::uint8_t>(0x30 + i);
  // The size goes in most significant byte first. For 33, bytes 4 to 7 become 00 00 00 21. For
  // 1048577 they become 00 10 00 01.
  for (int i = 0; i < 4; ++i) image[4 + i] = static_cast<std::uint8_t>(taille >> (24 - 8 * i));
  return image;
}

// The expected read request as RequeteLecture builds it: 0x64, the four address bytes most
// significant first, then 0 and the count. The count takes one byte, so counts of 256 or more
// would not fit.
TOctets Lecture(std::uint32_t adresse, int nombre) {
  return TrameAttendue({0x64, static_cast<std::uint8_t>(adresse >> 24),
                        static_cast<std::uint8_t>(adresse >> 16),
                        static_cast<std::uint8_t>(adresse >> 8), static_cast<std::uint8_t>(adresse),
                        0, static_cast<std::uint8_t>(nombre)});
}

// Each test starts connected to the simulated panel on COM0 with short waits, so the failure cases
// stay quick.
class Relecture : public TestFenetreTransfert {
 protected:
  void SetUp() override {
    TestFenetreTransfert::SetUp();
    // Centrale is set before connecting so that Preparer and Requetes can reach the simulator
    // afterwards.
    Centrale = &Simulateur(0);
    ASSERT_TRUE(Connecter());
    // Connecting leaves the reception time-out at 2000 ms, as the download tests check. Lowering
    // it to 300 ms and the retry delay to 10 ms keeps the silent-reply cases short.
    Fenetre().DelaiReprise = 10;
    Fenetre().LiaisonSerie->DelaiReception = 300;
  }
  // The image is replaced and the recorded requests are cleared, so Requetes returns only this
  // read-back's frames. The faults are queued in the order given.
  void Preparer(const TOctets& image, std::vector<TPanne> pannes = {}) {
    Centrale->Centrale([&](TCentraleSimulee& c) {
      c.Image = image;
      c.Requetes.clear();
      c.Pannes.assign(pannes.begin(), pannes.end());
    });
  }
  std::vector<TOctets> Requetes() {
    std::vector<TOctets> requetes;
    Centrale->Centrale([&](TCentraleSimulee& c) { requetes = c.Requetes; });
    return requetes;
  }
  // "(absent)" tells a file that could not be read from an empty one. The failure cases expect "",
  // meaning the file was created but kept no bytes.
  std::string Relue() { return LireFichier(Dossier() / "ImportConfig.hex").value_or("(absent)"); }
  // The state a failed read-back must leave: link closed, connect button offered again, download
  // off, and the status line in red.
  void VerifierDeconnecte() {
    EXPECT_FALSE(Fenetre().EstConnecte);
    EXPECT_FALSE(Fenetre().LiaisonSerie->EstOuvert());
    EXPECT_TRUE(Fenetre().BtnConnect->isEnabled());
    EXPECT_EQ(Fenetre().BtnConnect->text(), QStringLiteral("Connecter"));
    EXPECT_FALSE(Fenetre().BtnTelecharge->isEnabled());
    EXPECT_EQ(Fenetre().Label2->text(), TexteMulti(210));
    EXPECT_EQ(Fenetre().Label2->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  }

  TSimulateurCentrale* Centrale = nullptr;  // on COM0
};

}  // namespace

// The size is read first, as 4 bytes at address 4. Then NombreBlocs(33) = 8 blocks of 32 bytes are
// read from address 0, 256 bytes in all. The file still holds only the 33 bytes the header
// announced.
TEST_F(Relecture, UneImageDe33OctetsEstRelueEnHuitBlocs) {
  const TOctets image = ImageDeTaille(33, 33);
  Preparer(image);
  Fenetre().BtnUpload->click();
  EXPECT_TRUE(Fenetre().isEnabled());

  std::vector<TOctets> attendues = {Lecture(4, 4)};
  for (std::uint32_t i = 0; i < 8; ++i) attendues.push_back(Lecture(i * 32, 32));
  EXPECT_EQ(Requetes(), attendues);
  EXPECT_EQ(Relue(), std::string(image.begin(), image.end()));
  // The progress bar counts read blocks only; the size read is not counted, so both values are 8.
  EXPECT_EQ(Fenetre().ProgressTransfert->maximum(), 8);
  EXPECT_EQ(Fenetre().ProgressTransfert->value(), 8);
  EXPECT_EQ(Journal(), QStringList{TexteMulti(209)});
  EXPECT_TRUE(Fenetre().EstConnecte);
  EXPECT_EQ(Fenetre().Label2->text(), TexteMulti(225));
}

TEST_F(Relecture, LesEchecsLaissentLaFenetreDeconnectee) {
  // A silence on the read function. Two in a row leave the size read unanswered on both tries.
  const TPanne silence = {TGenrePanne::Silence, 0, 0, 0x64, 0};
  const TOctets image = ImageDeTaille(40, 40);
  const struct {
    const char* Cas;
    TOctets Image;
    std::vector<TPanne> Pannes;
    QStringList Journal;
    std::string Relue;
    std::vector<QString> Boites;
  } cas[] = {
      {"taille sans reponse",
       ImageDeTaille(33, 33),
       {silence, silence},
       {TexteMulti(206), TexteMulti(211) + TexteMulti(214), TexteMulti(207)},
       "",
       {}},
      {"taille nulle", ImageDeTaille(0, 8), {}, {TexteMulti(207)}, "", {}},
      {"taille au-dela de 1 Mio",
       ImageDeTaille(1048577, 8),
       {},
       {TexteMulti(207)},
       "",
       {}},
      // Block 1 gets a reply cut short, which is no data: the file keeps block 0 only.
      {"bloc tronque",
       image,
       {{TGenrePanne::TropCourt, 20, 0, 0x64, 3}},
       {TexteMulti(208) + "1", TexteMulti(211) + TexteMulti(257)},
       std::string(image.begin(), image.begin() + 32),
       {}},
      {"bloc refuse",
       image,
       {{TGenrePanne::Exception, 2, 0, 0x64, 2}},
       {TexteMulti(208) + "0", TexteMulti(212) + TexteMulti(217)},
       "",
       {QStringLiteral(" Adresse Invalide!!")}},
  };
  // Each case ends by connecting again, because a failed read-back closes the link. Connecting
  // also restores the 2000 ms time-out, so the short one is set again.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    Preparer(c.Image, c.Pannes);
    // RecevoirImage is called directly rather than through the button, so its result code can be
    // checked.
    EXPECT_NE(Fenetre().RecevoirImage(), LiaisonOk);
    EXPECT_EQ(Journal(), c.Journal);
    EXPECT_EQ(Relue(), c.Relue);
    VerifierDeconnecte();
    // PrendreTextes takes the message boxes shown since the last call. Only the refused block
    // shows one.
    EXPECT_EQ(Utilisateur().PrendreTextes(), c.Boites);
    ASSERT_TRUE(Connecter());
    Fenetre().LiaisonSerie->DelaiReception = 300;
  }
}
