// The serial link over a real pseudo-terminal, a simulated panel at the other end.
#include <gtest/gtest.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <QTimer>
#include <atomic>
#include <fstream>
#include <memory>
#include <thread>

#include "tests/commun/Environnement.h"
#include "tools/simulateur/SimulateurCentrale.h"
#include "transfer/liaison/com232.h"

namespace {

constexpr int PortCentrale = 200;  // beyond the machine's own devices

Trame Requete(const TOctets& octets) {
  Trame trame;
  trame.Charger(octets.data(), static_cast<int>(octets.size()));
  trame.AjouterAdresse(255);
  trame.AjouterCrc();
  return trame;
}

const TOctets Identification = {0x11};

TOctets Lecture(std::uint32_t adresse, int nombre) {
  return {0x64,
          static_cast<std::uint8_t>(adresse >> 24),
          static_cast<std::uint8_t>(adresse >> 16),
          static_cast<std::uint8_t>(adresse >> 8),
          static_cast<std::uint8_t>(adresse),
          static_cast<std::uint8_t>(nombre >> 8),
          static_cast<std::uint8_t>(nombre)};
}

TOctets Ecriture(std::uint32_t adresse, const TOctets& bloc) {
  TOctets requete = Lecture(adresse, 0);
  requete[0] = 0x65;
  requete.resize(5);
  requete.insert(requete.end(), bloc.begin(), bloc.end());
  return requete;
}

// A link on COM200 of a folder of its own; the panel there when the test starts it.
class LiaisonSerie : public TestDossier {
 protected:
  void SetUp() override {
    TestDossier::SetUp();
    DossierCom = Dossier() / "com";
    std::filesystem::create_directories(DossierCom);
    setenv("BRENLOW_COM_DIR", DossierCom.c_str(), 1);
  }
  void TearDown() override {
    Liaison.Fermer();
    Simulateur.reset();
    unsetenv("BRENLOW_COM_DIR");
    TestDossier::TearDown();
  }

  void Demarrer(const TCentraleSimulee& centrale = TCentraleSimulee(), int debit = 0) {
    Simulateur = std::make_unique<TSimulateurCentrale>(DossierCom, PortCentrale, centrale, debit);
    Liaison.FixerPort("COM" + std::to_string(PortCentrale));
    ASSERT_TRUE(Liaison.Ouvrir());
  }

  void Panne(const TPanne& panne) {
    Simulateur->Centrale([&](TCentraleSimulee& c) { c.Pannes.push_back(panne); });
  }

  CodeLiaison Echanger(const TOctets& requete) {
    EXPECT_TRUE(Liaison.Envoyer(Requete(requete)));
    return Liaison.RecevoirTrame();
  }

  TOctets Recue() const {
    return TOctets(Liaison.TrameRecue->Octets,
                   Liaison.TrameRecue->Octets + Liaison.TrameRecue->Longueur);
  }

  std::filesystem::path DossierCom;
  com232 Liaison{"", "19200", "8", "n", "1"};
  std::unique_ptr<TSimulateurCentrale> Simulateur;
};

}  // namespace

TEST_F(LiaisonSerie, EchangeIdentification) {
  Demarrer();
  ASSERT_EQ(Echanger(Identification), LiaisonOk);
  const TOctets reponse = Recue();
  ASSERT_GE(reponse.size(), 6u);
  EXPECT_EQ(reponse[1], 0x11);
  EXPECT_EQ(reponse.size(), reponse[2] + 5u);
  Simulateur->Centrale([](TCentraleSimulee& c) {
    ASSERT_EQ(c.Requetes.size(), 1u);
    EXPECT_EQ(c.Requetes[0], (TOctets{0xFF, 0x11, 0x80, 0x4C}));
  });
}

TEST_F(LiaisonSerie, OctetsDeControleTraversentSansChangement) {
  // The port starts cooked, as a real one does: flow-control, line-end and signal characters.
  const TOctets bloc = {0x11, 0x13, 0x0A, 0x0D, 0x03, 0x04, 0x1A, 0x1C, 0x7F, 0x00, 0xFF,
                        0x15, 0x17, 0x12, 0x0F, 0x16, 0x08, 0x09, 0x1B, 0x0D, 0x0A, 0x11,
                        0x13, 0x11, 0x13, 0x80, 0x8A, 0x91, 0x93, 0x00, 0x0A, 0x0D};
  Demarrer();
  ASSERT_EQ(Echanger(Ecriture(0, bloc)), LiaisonOk);
  Simulateur->Centrale([&](TCentraleSimulee& c) {
    EXPECT_EQ(TOctets(c.Image.begin(), c.Image.begin() + 32), bloc);
  });
  ASSERT_EQ(Echanger(Lecture(0, 32)), LiaisonOk);
  const TOctets reponse = Recue();
  ASSERT_EQ(reponse.size(), 37u);
  EXPECT_EQ(TOctets(reponse.begin() + 3, reponse.begin() + 35), bloc);
}

TEST_F(LiaisonSerie, ReponseDe64OctetsAccepteeMemeAuDebitDeLaLigne) {
  TCentraleSimulee centrale;
  for (int i = 0; i < 64; ++i) centrale.Image.push_back(static_cast<std::uint8_t>(i * 3));
  Demarrer(centrale, 19200);
  ASSERT_EQ(Echanger(Lecture(2, 59)), LiaisonOk);
  EXPECT_EQ(Liaison.TrameRecue->Longueur, 64);
  EXPECT_EQ(Liaison.TrameRecue->Octets[3], 6);
}

TEST_F(LiaisonSerie, ReponseDe65OctetsDeborde) {
  Demarrer();
  Panne({TGenrePanne::TropLong, 65});
  Liaison.Envoyer(Requete(Identification));
  EXPECT_THROW(Liaison.RecevoirTrame(), ErreurDebordement);
  EXPECT_EQ(Liaison.TrameRecue->Longueur, 0);
  // The link goes on.
  EXPECT_EQ(Echanger(Identification), LiaisonOk);
}

TEST_F(LiaisonSerie, SilenceCrcFauxEtReponseCourte) {
  Demarrer();
  Liaison.DelaiReception = 250;
  const struct {
    TPanne Panne;
    CodeLiaison Attendu;
  } cas[] = {
      {{TGenrePanne::Silence}, LiaisonDelaiDepasse},
      {{TGenrePanne::MauvaisCrc}, LiaisonErreurCrc},
      {{TGenrePanne::TropCourt, 0}, LiaisonErreurCrc},  // the CRC bytes alone
  };
  for (const auto& c : cas) {
    Panne(c.Panne);
    EXPECT_EQ(Echanger(Identification), c.Attendu) << static_cast<int>(c.Panne.Genre);
    EXPECT_EQ(Liaison.TrameRecue->Longueur, 0);
  }
  EXPECT_EQ(Echanger(Identification), LiaisonOk);
}

TEST_F(LiaisonSerie, UneCoupureCourteNeCoupePasLaReponse) {
  Demarrer();
  Panne({TGenrePanne::Coupure, 5, 40});
  EXPECT_EQ(Echanger(Identification), LiaisonOk);
}

TEST_F(LiaisonSerie, UneCoupureLongueFinitLaReponseEtLaSuiteEstVidee) {
  Demarrer();
  // The reply ends 200 ms after its fifth byte; the rest comes 100 ms later, well inside the
  // drain of the next send.
  Panne({TGenrePanne::Coupure, 5, com232::DelaiSilence * 3 / 2});
  EXPECT_EQ(Echanger(Identification), LiaisonErreurCrc);
  // The bytes after the gap are drained before the next request goes out.
  ASSERT_EQ(Echanger(Lecture(0, 4)), LiaisonOk);
  EXPECT_EQ(Recue()[1], 0x64);
  EXPECT_EQ(Recue().size(), 9u);
}

TEST_F(LiaisonSerie, LesMessagesDeLaFenetreSontTraitesPendantLAttente) {
  Demarrer();
  Liaison.DelaiReception = 250;
  Panne({TGenrePanne::Silence});
  bool traite = false;
  QTimer::singleShot(0, [&] { traite = true; });
  EXPECT_EQ(Echanger(Identification), LiaisonDelaiDepasse);
  EXPECT_TRUE(traite);
}

TEST_F(LiaisonSerie, LiaisonFermee) {
  Liaison.Fermer();
  EXPECT_FALSE(Liaison.EstOuvert());
  EXPECT_FALSE(Liaison.Envoyer(Requete(Identification)));
  EXPECT_EQ(Liaison.RecevoirTrame(), LiaisonFermee);
  Liaison.FixerPort("COM201");
  EXPECT_FALSE(Liaison.Ouvrir());
  EXPECT_EQ(Liaison.Poignee, PoigneeInvalide);
}

TEST_F(LiaisonSerie, TesterPortLibreOccupeOuAbsent) {
  Demarrer();
  std::ofstream(DossierCom / "COM202") << "not a terminal";
  std::filesystem::create_symlink(DossierCom / "nothing-here", DossierCom / "COM203");

  com232 autre("", "19200", "8", "n", "1");
  // Held by this test's link: present, and it cannot be opened.
  EXPECT_TRUE(autre.TesterPort(PortCentrale));
  autre.FixerPort("COM200");
  EXPECT_FALSE(autre.Ouvrir());
  for (const int absent : {201, 202, 203}) EXPECT_FALSE(autre.TesterPort(absent)) << absent;

  // Free: present, and the probe leaves it free.
  Liaison.Fermer();
  EXPECT_TRUE(autre.TesterPort(PortCentrale));
  EXPECT_TRUE(autre.Ouvrir());
  autre.Fermer();
}

TEST_F(LiaisonSerie, RouvrirNePerdPasLePort) {
  Demarrer();
  EXPECT_TRUE(Liaison.Ouvrir());
  EXPECT_EQ(Echanger(Identification), LiaisonOk);
  Liaison.Fermer();
  com232 autre("com200", "19200", "8", "n", "1");
  EXPECT_TRUE(autre.Ouvrir());
}

TEST_F(LiaisonSerie, UnPortQuiNeSeTaitJamaisNeBloquePasLEnvoi) {
  TPseudoTerminal ligne(DossierCom, PortCentrale);
  Liaison.FixerPort("COM200");
  ASSERT_TRUE(Liaison.Ouvrir());
  // The talker gives up on its own long after the drain should have: a drain without bound
  // then ends by the talker falling silent, and the test sees it.
  std::atomic<bool> fin{false};
  std::atomic<bool> abandonne{false};
  std::thread bavard([&] {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fin) {
      if (std::chrono::steady_clock::now() > limite) {
        abandonne = true;
        return;
      }
      ligne.Ecrire(TOctets(16, 0x55));
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  const bool envoye = Liaison.Envoyer(Requete(Identification));
  fin = true;
  bavard.join();
  EXPECT_TRUE(envoye);
  EXPECT_FALSE(abandonne);

  TOctets sorti;
  pollfd attente{ligne.Maitre(), POLLIN, 0};
  while (sorti.size() < 4 && poll(&attente, 1, 1000) > 0) {
    std::uint8_t tampon[16];
    const ssize_t lus = read(ligne.Maitre(), tampon, sizeof tampon);
    if (lus <= 0) break;
    sorti.insert(sorti.end(), tampon, tampon + lus);
  }
  EXPECT_EQ(sorti, (TOctets{0xFF, 0x11, 0x80, 0x4C}));
}

TEST(ReglagesLigne, LectureDesTextes) {
  const struct {
    const char* Vitesse;
    const char* Bits;
    const char* Parite;
    const char* Stop;
    int Debit;
    int Taille;
    TParite Attendue;
    int BitsStop;
  } cas[] = {
      {"19200", "8", "n", "1", 19200, 8, TParite::Aucune, 1},
      {"9600", "7", "E", "2", 9600, 7, TParite::Paire, 2},
      {"4800", "5", "N", "1", 4800, 5, TParite::Aucune, 1},
      {"abc", "x", "odd", "1", 115200, 8, TParite::Impaire, 1},
      {"", "", "m", "1.5", 115200, 8, TParite::Marque, 0},
      {"1200", "6", "", "", 1200, 6, TParite::Marque, 0},
      {"19200 ", "8", "y", "1", 115200, 8, TParite::Marque, 1},
  };
  for (const auto& c : cas) {
    const TReglagesLigne r = ReglagesDepuisTextes(c.Vitesse, c.Bits, c.Parite, c.Stop);
    EXPECT_EQ(r.Vitesse, c.Debit) << c.Vitesse;
    EXPECT_EQ(r.BitsDonnees, c.Taille) << c.Bits;
    EXPECT_EQ(r.Parite, c.Attendue) << c.Parite;
    EXPECT_EQ(r.BitsStop, c.BitsStop) << c.Stop;
  }
}

TEST_F(LiaisonSerie, OuvrirMetLePortEnModeBrut) {
  TPseudoTerminal ligne(DossierCom, PortCentrale);
  for (const char* vitesse : {"19200", "abc"}) {
    com232 liaison("COM200", vitesse, "7", "o", "1");
    ASSERT_TRUE(liaison.Ouvrir()) << vitesse;
    EXPECT_EQ(liaison.Vitesse, vitesse);
    EXPECT_EQ(liaison.Parite, "o");
    termios reglee{};
    ASSERT_EQ(tcgetattr(liaison.Poignee, &reglee), 0);
    EXPECT_EQ(cfgetospeed(&reglee), std::string(vitesse) == "abc" ? B115200 : B19200);
    EXPECT_EQ(reglee.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(reglee.c_iflag & (IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP), 0u);
    EXPECT_EQ(reglee.c_oflag & OPOST, 0u);
    EXPECT_EQ(reglee.c_cflag & CRTSCTS, 0u);
  }
}
