// The serial link over a real pseudo-terminal, a simulated panel at the other end.
#include <gtest/gtest.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <QTimer>
#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <thread>

#include "tests/commun/Environnement.h"
#include "tests/commun/NomDeCas.h"
#include "tests/transfer/liaison/Requetes.h"
#include "tools/simulateur/SimulateurCentrale.h"
#include "transfer/liaison/com232.h"

namespace {

constexpr int PortCentrale = 200;  // beyond the machine's own devices

using Horloge = std::chrono::steady_clock;

int MillisecondesDepuis(Horloge::time_point debut) {
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Horloge::now() - debut).count());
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

  // One request and its reply, whose end the link knows by the request's shape.
  CodeLiaison Echanger(const TOctets& requete) {
    EXPECT_TRUE(Liaison.Envoyer(Requete(requete)));
    return Liaison.Recevoir(FormeReponsePour(requete[0]));
  }

  TOctets Recue() const { return Contenu(*Liaison.TrameRecue); }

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

TEST_F(LiaisonSerie, UneCoupureCourteNeCoupePasLaReponse) {
  Demarrer();
  Panne({TGenrePanne::Coupure, 5, 40});
  EXPECT_EQ(Echanger(Identification), LiaisonOk);
}

TEST_F(LiaisonSerie, UneCoupureLongueFinitLaReponseEtLaSuiteEstVidee) {
  Demarrer();
  Liaison.DelaiSilence = 100;
  // The reply ends 100 ms after its fifth byte, never whole; the rest comes 200 ms later.
  Panne({TGenrePanne::Coupure, 5, 300});
  EXPECT_EQ(Echanger(Identification), LiaisonErreurCrc);
  ASSERT_TRUE(AttendreOctet(Liaison.Poignee, std::chrono::seconds(2)));
  // The bytes after the gap wait on the line; the next send discards them before it writes.
  ASSERT_EQ(Echanger(Lecture(0, 4)), LiaisonOk);
  EXPECT_EQ(Recue()[1], 0x64);
  EXPECT_EQ(Recue().size(), 9u);
}

TEST_F(LiaisonSerie, LaReponseFinitDesQuElleEstEntiere) {
  Demarrer();
  // Far longer than any exchange here: a reply that waited for it would show.
  Liaison.DelaiSilence = 1500;
  const struct {
    const char* Cas;
    TOctets Requete;
  } cas[] = {
      {"identification comptee", Identification},
      {"bloc ecrit", Ecriture(0, Bloc(0))},
      {"bloc lu", Lecture(0, 32)},
      {"exception", Ecriture(0x100000, Bloc(0))},
  };
  for (const auto& c : cas) {
    const Horloge::time_point debut = Horloge::now();
    EXPECT_EQ(Echanger(c.Requete), LiaisonOk) << c.Cas;
    EXPECT_LT(MillisecondesDepuis(debut), Liaison.DelaiSilence / 2) << c.Cas;
  }
  // Of unknown shape, the same reply ends only at the long silence.
  ASSERT_TRUE(Liaison.Envoyer(Requete(Identification)));
  const Horloge::time_point debut = Horloge::now();
  EXPECT_EQ(Liaison.RecevoirTrame(), LiaisonOk);
  EXPECT_GE(MillisecondesDepuis(debut), Liaison.DelaiSilence);
}

TEST_F(LiaisonSerie, LaReponseFinitASonDernierOctetEtCeQuiLaSuitEstVide) {
  Demarrer();
  // Each reply is followed at once by noise: the reply ends with its own last byte, whatever
  // comes after it, and the next send discards the noise before it writes.
  const struct {
    const char* Cas;
    TOctets Requete;
    std::uint8_t Fonction;
    std::size_t Longueur;  // 0: by the identification's count
  } cas[] = {
      {"identification comptee", Identification, FctIdentification, 0},
      {"bloc ecrit", Ecriture(0, Bloc(0)), FctEcriture, 8},
      {"bloc lu", Lecture(0, 32), FctLecture, 37},
      {"exception", Ecriture(0x100000, Bloc(0)), FctEcriture | MarqueException, 5},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    Panne({TGenrePanne::Traine, 6});
    ASSERT_EQ(Echanger(c.Requete), LiaisonOk);
    const TOctets reponse = Recue();
    ASSERT_GE(reponse.size(), 3u);
    EXPECT_EQ(reponse[1], c.Fonction);
    EXPECT_EQ(reponse.size(), c.Longueur > 0 ? c.Longueur : reponse[2] + 5u);
  }
  ASSERT_EQ(Echanger(Lecture(0, 4)), LiaisonOk);
  EXPECT_EQ(Recue().size(), 9u);
}

TEST_F(LiaisonSerie, LaRequeteAttendQueLaLigneSeTaiseTroisCaracteresEtDemi) {
  // At 300 baud 3.5 characters take 117 ms: noise trailing a reply, a byte every 20 ms, keeps
  // the line busy, and the next request goes out only once it has ended, not over it.
  Liaison.VitesseDemandee = "300";
  Demarrer();
  Panne({TGenrePanne::Traine, 5, 20});
  ASSERT_EQ(Echanger(Identification), LiaisonOk);
  ASSERT_EQ(Echanger(Lecture(0, 4)), LiaisonOk);
  EXPECT_EQ(Recue()[1], FctLecture);
  EXPECT_EQ(Recue().size(), 9u);
}

TEST_F(LiaisonSerie, UnBlocLuVaJusquASonCompteMemeSiSonDebutFinitSurUnCrcJuste) {
  // The block's last two bytes are the CRC of the reply before them: the reply's first 35 bytes
  // would pass for a whole frame, but its count says 32 data bytes.
  TOctets debut = {0xFF, FctLecture, TailleBlocTransfert};
  const TOctets bloc = Bloc(0x20);
  debut.insert(debut.end(), bloc.begin(), bloc.end() - 2);
  AjouterCrcModbus(debut);
  TCentraleSimulee centrale;
  centrale.Image.assign(debut.begin() + 3, debut.end());
  Demarrer(centrale);
  ASSERT_EQ(Echanger(Lecture(0, TailleBlocTransfert)), LiaisonOk);
  TOctets attendue = debut;
  AjouterCrcModbus(attendue);
  EXPECT_EQ(Recue(), attendue);
}

TEST_F(LiaisonSerie, UneCentraleQuiEgreneSesOctetsEstArreteeALEcheance) {
  Demarrer();
  Liaison.DelaiReception = 300;
  // A byte every 150 ms, inside the 200-ms silence: the 29 bytes would take over 4 s.
  Panne({TGenrePanne::Goutte, 0, 150});
  ASSERT_TRUE(Liaison.Envoyer(Requete(Identification)));
  const Horloge::time_point debut = Horloge::now();
  EXPECT_EQ(Liaison.Recevoir(FormeReponsePour(FctIdentification)), LiaisonDelaiDepasse);
  // Reply time-out + wire time of a full frame + the silence: about 540 ms.
  EXPECT_LT(MillisecondesDepuis(debut), 2500);
  EXPECT_EQ(Liaison.TrameRecue->Longueur, 0);
}

TEST_F(LiaisonSerie, UneReponseEnRetardEstJeteeAvantLaRequeteSuivante) {
  Demarrer();
  Liaison.DelaiReception = 200;
  Panne({TGenrePanne::Coupure, 0, 400});
  EXPECT_EQ(Echanger(Identification), LiaisonDelaiDepasse);
  // The window waits before it tries again; the late reply comes in meanwhile.
  ASSERT_TRUE(AttendreOctet(Liaison.Poignee, std::chrono::seconds(2)));
  ASSERT_EQ(Echanger(Lecture(0, 4)), LiaisonOk);
  EXPECT_EQ(Recue()[1], FctLecture);
  EXPECT_EQ(Recue().size(), 9u);
}

TEST_F(LiaisonSerie, LeSimulateurRythmeLesRequetesCommeLesReponses) {
  // At 1200 baud a 40-byte request takes 333 ms on the line: the panel cannot answer before.
  Demarrer(TCentraleSimulee(), 1200);
  const Horloge::time_point debut = Horloge::now();
  ASSERT_TRUE(Liaison.Envoyer(Requete(Ecriture(0, Bloc(0)))));
  ASSERT_EQ(Liaison.Recevoir(FormeReponsePour(FctEcriture)), LiaisonOk);
  EXPECT_GE(MillisecondesDepuis(debut), 333);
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

TEST_F(LiaisonSerie, UnPortAbsentNeSOuvrePas) {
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

TEST(TempsDeLigne, CaracteresEtSilenceEntreTramesSelonLaVitesse) {
  const struct {
    const char* Vitesse;
    const char* Parite;
    const char* Stop;
    int TempsTrameMax;  // ms for 64 bytes
    int Silence;        // microseconds before a request: 3.5 characters
  } cas[] = {
      {"19200", "n", "1", 34, 1823},    // 10 bits a character
      {"1200", "n", "1", 534, 29167},
      {"1200", "e", "2", 640, 35000},   // 12 bits a character
      {"115200", "n", "1", 6, 304},
      {"300", "n", "1", 2134, 116667},
  };
  for (const auto& c : cas) {
    com232 liaison("", c.Vitesse, "8", c.Parite, c.Stop);
    liaison.Vitesse = c.Vitesse;
    liaison.BitsDonnees = "8";
    liaison.Parite = c.Parite;
    liaison.BitsStop = c.Stop;
    EXPECT_EQ(liaison.TempsSurLigne(64), c.TempsTrameMax) << c.Vitesse << c.Parite << c.Stop;
    EXPECT_EQ(liaison.SilenceEntreTrames().count(), c.Silence) << c.Vitesse << c.Parite << c.Stop;
  }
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
