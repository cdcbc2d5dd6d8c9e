// The download of an image file by the transfer window, end to end: over a pseudo-terminal to the
// simulated panel, and over the USB stand-in; the link's faults as the window must take them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <chrono>
#include <ctime>

#include "platform/Crc.h"
#include "platform/Fichiers.h"
#include "resources/TexteMulti.h"
#include "tests/transfer/fenetre/AvecFenetreTransfert.h"
#include "transfer/fichier/TFichier.h"
#include "transfer/liaison/com232.h"

namespace {

using Horloge = std::chrono::steady_clock;

// Sunday 10 March 2024, 14:05:09.
std::tm Dimanche() {
  // tm_wday 0 is Sunday, which the clock request must send as 6. Both the frames and JourSemaine
  // in the simulator check this.
  std::tm heure{};
  heure.tm_year = 124;
  heure.tm_mon = 2;
  heure.tm_mday = 10;
  heure.tm_wday = 0;
  heure.tm_hour = 14;
  heure.tm_min = 5;
  heure.tm_sec = 9;
  return heure;
}

// Byte i is i*7+3 kept to 8 bits, so no byte is zero at an index below 100. A padding zero cannot
// pass for image data.
TOctets ImageDe(int taille) {
  TOctets image;
  for (int i = 0; i < taille; ++i) image.push_back(static_cast<std::uint8_t>(i * 7 + 3));
  return image;
}

// The expected write of one block: 0x65, four address bytes with bloc*32 in the lower two, then 32
// bytes of the image. Bytes past its end are zero. The upper address bytes are written as zero, so
// this matches only blocks whose address stays below 0x10000.
TOctets BlocEcrit(int bloc, const TOctets& image) {
  TOctets corps = {0x65, 0, 0, static_cast<std::uint8_t>(bloc * 32 >> 8),
                   static_cast<std::uint8_t>(bloc * 32)};
  for (int i = 0; i < 32; ++i) {
    const std::size_t ici = static_cast<std::size_t>(bloc * 32 + i);
    corps.push_back(ici < image.size() ? image[ici] : 0);
  }
  return TrameAttendue(corps);
}

// The CRC of the image as sent: every block, the padding zero-filled.
std::uint16_t CrcEnvoye(const TOctets& image, int blocs) {
  // The image is padded with zeros to blocs*32 bytes before the CRC16 with start 0xFFFF. A
  // 100-byte image is therefore checked over 256 bytes. With 0 blocks the CRC runs over nothing.
  TOctets envoye = image;
  envoye.resize(static_cast<std::size_t>(blocs) * 32, 0);
  return CalculerCrc16(envoye.data(), static_cast<unsigned>(envoye.size()), 0xFFFF);
}

// The expected end request: 0x66, the CRC most significant byte first, then 2.
TOctets FinAttendue(std::uint16_t crc) {
  return TrameAttendue(
      {0x66, static_cast<std::uint8_t>(crc >> 8), static_cast<std::uint8_t>(crc & 0xFF), 2});
}

// A frame as the verbose log writes it.
QString EnHexadecimal(const TOctets& trame) {
  // Each byte becomes "0x" and two hex digits, then a space. toUpper also turns the prefix into
  // "0X", which replace sets back, so 0xab gives "0xAB ".
  QString texte;
  for (const std::uint8_t octet : trame)
    texte += QStringLiteral("0x%1 ").arg(octet, 2, 16, QChar('0')).toUpper().replace("0X", "0x");
  return texte;
}

class Telechargement : public TestFenetreTransfert {
 protected:
  // The image is written to a file with EcrireImage, and that file goes to EnvoyerImage. Its
  // result code is returned unchanged.
  int Envoyer(const TOctets& image) { return Fenetre().EnvoyerImage(*EcrireImage(image)); }
};

}  // namespace

// Connecting logs the port and the panel's identification, turns the status green and sets the
// time-out to 2000 ms. The recorded requests are then cleared so the identification exchange is
// not compared.
TEST_F(Telechargement, UneImageVaALaCentraleBlocParBlocPuisLHeureEtLaFin) {
  TSimulateurCentrale& simulateur = Simulateur(3);
  ASSERT_TRUE(Connecter());
  EXPECT_EQ(Journal(), (QStringList{QStringLiteral("Port COM3"), TexteMulti(198) + "BRENLOW - ",
                                    TexteMulti(199) + "1.6" + TexteMulti(200) + "STANDARD"}));
  EXPECT_EQ(Fenetre().BtnConnect->text(), QStringLiteral(u"Déconnecter"));
  EXPECT_TRUE(Fenetre().BtnTelecharge->isEnabled());
  EXPECT_EQ(Fenetre().Label2->palette().color(QPalette::WindowText), QColor(0, 255, 0));
  EXPECT_EQ(Fenetre().LiaisonSerie->DelaiReception, 2000);
  simulateur.Centrale([](TCentraleSimulee& c) { c.Requetes.clear(); });
  Fenetre().HeureLocale = Dimanche;
  Fenetre().CheckVerbose->setChecked(true);

  // 100 bytes give 8 blocks, followed by the clock request and the end request. The clock frame
  // carries day 10, weekday 6 and 14:05:09 from Dimanche.
  const TOctets image = ImageDe(100);
  EXPECT_EQ(Envoyer(image), LiaisonOk);

  std::vector<TOctets> attendues;
  for (int i = 0; i < 8; ++i) attendues.push_back(BlocEcrit(i, image));
  attendues.push_back(
      TrameAttendue({0x10, 0xFF, 0xF8, 0x00, 0x04, 0x08, 0x07, 0xE8, 3, 10, 6, 14, 5, 9}));
  attendues.push_back(FinAttendue(CrcEnvoye(image, 8)));
  simulateur.Centrale([&](TCentraleSimulee& c) {
    EXPECT_EQ(c.Requetes, attendues);
    EXPECT_EQ(c.CrcTelecharge(), CrcEnvoye(image, 8));
    EXPECT_TRUE(c.DerniereFinCorrecte);
    EXPECT_EQ(c.Horloge.JourSemaine, 6);
  });
  // The bar's maximum is the 8 blocks plus one.
  EXPECT_EQ(Fenetre().ProgressTransfert->maximum(), 9);
  EXPECT_EQ(Fenetre().ProgressTransfert->value(), 9);
  const QStringList journal = Journal();
  // Verbose: each frame out and each reply in.
  EXPECT_EQ(journal.filter(QRegularExpression("^Tx->")).size(), 10);
  EXPECT_EQ(journal.filter(QRegularExpression("^Rx->")).size(), 10);
  EXPECT_EQ(journal.back(), TexteMulti(205));
  // The end is answered by the bare function byte 0x66. The log line before shows the end frame
  // that was sent.
  EXPECT_EQ(journal[journal.size() - 2], "Rx->" + EnHexadecimal(TrameAttendue({0x66})));
  EXPECT_EQ(journal[journal.size() - 3], "Tx->" + EnHexadecimal(attendues.back()));
  EXPECT_TRUE(Utilisateur().PrendreTextes().empty());
}

// What the user does: connect, then the download button, which compiles the panel and sends what
// the compile wrote.
TEST_F(Telechargement, LeBoutonCompileEtEnvoieLImageJusquAuFeuVert) {
  // SourcesCompil.Aleatoire is fixed before the click.
  TSimulateurCentrale& simulateur = Simulateur(4);
  ASSERT_TRUE(Connecter());
  simulateur.Centrale([](TCentraleSimulee& c) { c.Requetes.clear(); });
  Fenetre().HeureLocale = Dimanche;
  Fenetre().SourcesCompil.Aleatoire = [] { return 0x0123; };

  Fenetre().BtnTelecharge->click();

  const std::string compilee = LireFichier(Dossier() / "Config.hex").value_or("");
  ASSERT_FALSE(compilee.empty());
  const TOctets image(compilee.begin(), compilee.end());
  // The same rounding as NombreBlocs: the compiled size is taken up to a multiple of 256 bytes, at
  // 8 blocks per 256.
  const int blocs = static_cast<int>((image.size() + 255) / 256 * 8);
  std::vector<TOctets> attendues;
  for (int i = 0; i < blocs; ++i) attendues.push_back(BlocEcrit(i, image));
  attendues.push_back(
      TrameAttendue({0x10, 0xFF, 0xF8, 0x00, 0x04, 0x08, 0x07, 0xE8, 3, 10, 6, 14, 5, 9}));
  attendues.push_back(FinAttendue(CrcEnvoye(image, blocs)));
  simulateur.Centrale([&](TCentraleSimulee& c) {
    EXPECT_EQ(c.Requetes, attendues);
    EXPECT_TRUE(c.DerniereFinCorrecte);
    // Only the compiled length is compared, since the panel also holds the padding.
    EXPECT_EQ(TOctets(c.Image.begin(), c.Image.begin() + static_cast<long>(image.size())), image);
  });
  EXPECT_EQ(Fenetre().ProgressTransfert->maximum(), blocs + 1);
  EXPECT_EQ(Fenetre().ProgressTransfert->value(), blocs + 1);
  EXPECT_GT(Fenetre().ProgressCompil->maximum(), 1);
  EXPECT_EQ(Fenetre().ProgressCompil->value(), Fenetre().ProgressCompil->maximum());
  EXPECT_EQ(Journal(), (QStringList{TexteMulti(224), TexteMulti(205)}));
  EXPECT_EQ(Fenetre().Label2->text(), TexteMulti(221));
  EXPECT_EQ(Fenetre().Label2->palette().color(QPalette::WindowText), QColor(0, 255, 0));
  EXPECT_TRUE(Fenetre().isEnabled());
  EXPECT_TRUE(Fenetre().BtnConnect->isEnabled());
  EXPECT_TRUE(Fenetre().EstConnecte);
  EXPECT_TRUE(Utilisateur().PrendreTextes().empty());
}

// A close asked while a download or a read-back runs, the window disabled, is ignored: the window
// stays with its result on screen, its link open, and closes when asked again.
TEST_F(Telechargement, UneFermetureDemandeePendantLeTransfertEstIgnoree) {
  // The close is queued with a zero timer, so it runs only once the command lets events through
  // mid-transfer. By then the window is disabled.
  Simulateur(5);
  ASSERT_TRUE(Connecter());
  Fenetre().show();
  Fenetre().HeureLocale = Dimanche;
  const struct {
    const char* Cas;
    QPushButton* Bouton;
    QString Statut;  // a read-back leaves the download's
    QString Fin;     // the log's last line
  } cas[] = {
      {"telechargement", Fenetre().BtnTelecharge, TexteMulti(221), TexteMulti(205)},
      {"relecture", Fenetre().BtnUpload, TexteMulti(221), TexteMulti(209)},
  };
  for (const auto& c : cas) {
    bool demandee = false, desactivee = false;
    // At the first events the command dispatches.
    QTimer::singleShot(0, &Fenetre(), [&] {
      demandee = true;
      desactivee = !Fenetre().isEnabled();
      // Ignored: the checks below find the window visible, enabled and still connected.
      Fenetre().close();
    });
    c.Bouton->click();

    ASSERT_TRUE(demandee) << c.Cas;
    EXPECT_TRUE(desactivee) << c.Cas;
    EXPECT_TRUE(Fenetre().isVisible()) << c.Cas;
    EXPECT_TRUE(Fenetre().isEnabled()) << c.Cas;
    EXPECT_EQ(Fenetre().Label2->text(), c.Statut) << c.Cas;
    EXPECT_EQ(Journal().back(), c.Fin) << c.Cas;
    EXPECT_NE(Fenetre().LiaisonSerie, nullptr) << c.Cas;
    EXPECT_TRUE(Fenetre().EstConnecte) << c.Cas;
  }
  EXPECT_TRUE(Utilisateur().PrendreTextes().empty());
  // A close asked when idle goes through and releases the link, so LiaisonSerie becomes null.
  Fenetre().BtnQuit->click();
  EXPECT_FALSE(Fenetre().isVisible());
  EXPECT_EQ(Fenetre().LiaisonSerie, nullptr);
}

TEST_F(Telechargement, LesPannesDeLaLiaisonSelonCeQueLaFenetreEnFait) {
  TSimulateurCentrale& simulateur = Simulateur(0);
  ASSERT_TRUE(Connecter());
  // A missing reply costs this time-out, then a second chance after DelaiReprise.
  Fenetre().LiaisonSerie->DelaiReception = 300;
  // 32 bytes still make 8 blocks, as NombreBlocs rounds up to 256 bytes. Each fault below targets
  // the write function 0x65 of block 0.
  const TOctets image = ImageDe(32);  // 8 blocks

  const auto bloc0 = [](TGenrePanne genre, int valeur = 0) {
    return TPanne{genre, valeur, 0, 0x65, 0};
  };
  const TPanne occupe = bloc0(TGenrePanne::Exception, 6);
  const struct {
    const char* Cas;
    std::vector<TPanne> Pannes;
    int Resultat;
    int EnvoisBloc0;  // sends of block 0
    QStringList FinJournal;
    std::vector<QString> Boites;
    // One silence costs the 300 ms time-out plus the wait before the retry: at least 1300. Two
    // silences cost 300 + 1000 + 300 = 1600. Three busy replies cost three waits: 3000. A wrong
    // CRC and a short reply are not retried and have no minimum. Both exceptions that fail wait at
    // least 1000 ms on one send.
    int DureeMin;  // milliseconds the exchange must at least have waited
  } cas[] = {
      {"silence une fois",
       {bloc0(TGenrePanne::Silence)},
       LiaisonOk,
       2,
       {TexteMulti(205)},
       {},
       1300},
      {"silence deux fois",
       {bloc0(TGenrePanne::Silence), bloc0(TGenrePanne::Silence)},
       LiaisonDelaiDepasse,
       2,
       {TexteMulti(202) + "0", TexteMulti(211) + TexteMulti(214), TexteMulti(204)},
       {},
       1600},
      {"CRC faux",
       {bloc0(TGenrePanne::MauvaisCrc)},
       LiaisonErreurCrc,
       1,
       {TexteMulti(202) + "0", TexteMulti(211) + TexteMulti(215), TexteMulti(204)},
       {},
       0},
      {"adresse invalide",
       {bloc0(TGenrePanne::Exception, 2)},
       LiaisonException,
       1,
       {TexteMulti(202) + "0", TexteMulti(212) + TexteMulti(217), TexteMulti(204)},
       {QStringLiteral(" Adresse Invalide!!")},
       1000},
      {"occupee trois fois", {occupe, occupe, occupe}, LiaisonOk, 4, {TexteMulti(205)}, {}, 3000},
      {"exception inconnue",
       {bloc0(TGenrePanne::Exception, 4)},
       LiaisonException,
       1,
       {TexteMulti(202) + "0", TexteMulti(212) + TexteMulti(217), TexteMulti(204)},
       {},
       1000},
      {"reponse trop courte",
       {bloc0(TGenrePanne::TropCourt, 1)},
       LiaisonReponseInattendue,
       1,
       {TexteMulti(202) + "0", TexteMulti(211) + TexteMulti(257), TexteMulti(204)},
       {},
       0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    // Arrivees holds one arrival time per request at the same index, so both are cleared together.
    // FinsRecues is reset so the end can be counted per case.
    simulateur.Centrale([&](TCentraleSimulee& centrale) {
      centrale.Requetes.clear();
      centrale.Arrivees.clear();
      centrale.FinsRecues = 0;
      centrale.Pannes.assign(c.Pannes.begin(), c.Pannes.end());
    });
    const Horloge::time_point debut = Horloge::now();
    EXPECT_EQ(Envoyer(image), c.Resultat);
    EXPECT_GE(Horloge::now() - debut, std::chrono::milliseconds(c.DureeMin));
    simulateur.Centrale([&](TCentraleSimulee& centrale) {
      // A block sent again goes at least DelaiReprise after the one before.
      std::vector<Horloge::time_point> envois;
      for (std::size_t i = 0; i < centrale.Requetes.size(); ++i)
        if (centrale.Requetes[i] == BlocEcrit(0, image)) envois.push_back(centrale.Arrivees[i]);
      EXPECT_EQ(static_cast<int>(envois.size()), c.EnvoisBloc0);
      for (std::size_t i = 1; i < envois.size(); ++i)
        EXPECT_GE(envois[i] - envois[i - 1], std::chrono::milliseconds(1000));
      // A failed block stops the download: neither the clock nor the end follow.
      EXPECT_EQ(centrale.FinsRecues, c.Resultat == LiaisonOk ? 1 : 0);
      if (c.Resultat == LiaisonOk) {
        EXPECT_TRUE(centrale.DerniereFinCorrecte);
      }
    });
    const QStringList journal = Journal();
    // Only the tail of the log is compared, as the log keeps the earlier cases' lines.
    EXPECT_EQ(journal.mid(journal.size() - c.FinJournal.size()), c.FinJournal);
    EXPECT_EQ(Utilisateur().PrendreTextes(), c.Boites);
  }
}

// A reply whose CRC is right but which answers another function is refused, and the log says so:
// never a wrong CRC. A block answered as an end stops the download at that block; an end answered
// as a block fails the end.
TEST_F(Telechargement, UneReponseAUneAutreFonctionEstDiteSansRapportAvecLaRequete) {
  TSimulateurCentrale& simulateur = Simulateur(0);
  ASSERT_TRUE(Connecter());
  const QString cause = TexteMulti(211) + TexteMulti(257);
  const struct {
    const char* Cas;
    TPanne Panne;
    QStringList FinJournal;
  } cas[] = {
      {"bloc repondu par une fin",
       {TGenrePanne::AutreFonction, 0x66, 0, 0x65, 0},
       {TexteMulti(202) + "0", cause, TexteMulti(204)}},
      {"fin repondue par un bloc",
       {TGenrePanne::AutreFonction, 0x65, 0, 0x66, 0},
       {TexteMulti(203), cause, TexteMulti(204)}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    // AutreFonction answers with the function in the second field, 0x66 or 0x65. That reply can be
    // an end for a block or a block for an end.
    simulateur.Centrale([&](TCentraleSimulee& centrale) { centrale.Pannes = {c.Panne}; });
    EXPECT_EQ(Envoyer(ImageDe(32)), LiaisonReponseInattendue);
    const QStringList journal = Journal();
    EXPECT_EQ(journal.mid(journal.size() - c.FinJournal.size()), c.FinJournal);
    // The same cause as a short reply is logged, never the wrong-CRC line.
    EXPECT_FALSE(journal.contains(TexteMulti(211) + TexteMulti(215)));
    EXPECT_TRUE(Utilisateur().PrendreTextes().empty());
  }
}

TEST_F(Telechargement, UneCentraleToujoursOccupeeFinitParUnRefus) {
  TSimulateurCentrale& simulateur = Simulateur(0);
  ASSERT_TRUE(Connecter());
  Fenetre().DelaiReprise = 10;
  simulateur.Centrale([](TCentraleSimulee& c) {
    c.Requetes.clear();
    // PanneRemanente answers busy to every write of the block, not just the queued ones.
    c.PanneRemanente = {TGenrePanne::Exception, 6, 0, 0x65, 0};
  });
  EXPECT_EQ(Envoyer(ImageDe(10)), LiaisonException);
  simulateur.Centrale([](TCentraleSimulee& c) {
    // The block, then ten more tries.
    EXPECT_EQ(c.Requetes.size(), 11u);
  });
  EXPECT_EQ(Journal().back(), TexteMulti(204));
}

TEST_F(Telechargement, LHeureRefuseeNEmpechePasLaFinEtUneFinRefuseeEstUnEchec) {
  TSimulateurCentrale& simulateur = Simulateur(0);
  ASSERT_TRUE(Connecter());
  Fenetre().DelaiReprise = 10;
  simulateur.Centrale([](TCentraleSimulee& c) {
    // Exception 2 on the clock function 0x10 shows the address box, but the end is still sent and
    // the download succeeds.
    c.Pannes = {{TGenrePanne::Exception, 2, 0, 0x10, 0}};
  });
  EXPECT_EQ(Envoyer(ImageDe(40)), LiaisonOk);
  EXPECT_EQ(Utilisateur().PrendreTextes(),
            std::vector<QString>{QStringLiteral(" Adresse Invalide!!")});
  simulateur.Centrale([](TCentraleSimulee& c) { EXPECT_TRUE(c.DerniereFinCorrecte); });

  // The panel finds another CRC: its fatal error.
  simulateur.Centrale([](TCentraleSimulee& c) {
    // Exception 255 on the end is the only failure here: the fatal box, then the three failure
    // lines of the log.
    c.Pannes = {{TGenrePanne::Exception, 255, 0, 0x66, 0}};
  });
  EXPECT_EQ(Envoyer(ImageDe(40)), LiaisonException);
  EXPECT_EQ(Utilisateur().PrendreTextes(),
            std::vector<QString>{QStringLiteral(" ERREUR FATALE Transfert!!")});
  const QStringList journal = Journal();
  EXPECT_EQ(journal.mid(journal.size() - 3),
            (QStringList{TexteMulti(203), TexteMulti(212) + TexteMulti(217), TexteMulti(204)}));
}

TEST_F(Telechargement, LesBlocsEtLeCrcSelonLaTailleDeLImage) {
  TCentraleSimulee& panneau = PanneauUsb();
  ASSERT_TRUE(Connecter());
  const struct {
    int Taille;
    int Blocs;
  } cas[] = {{0, 0}, {1, 8}, {33, 8}, {256, 8}, {257, 16}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Taille);
    panneau.Requetes.clear();
    const TOctets image = ImageDe(c.Taille);
    EXPECT_EQ(Envoyer(image), LiaisonOk);
    // The requests are the blocks, then the clock and the end. Size 0 sends no block but still
    // sends both.
    ASSERT_EQ(panneau.Requetes.size(), static_cast<std::size_t>(c.Blocs + 2));
    for (int i = 0; i < c.Blocs; ++i) EXPECT_EQ(panneau.Requetes[i], BlocEcrit(i, image));
    EXPECT_EQ(panneau.Requetes.back(), FinAttendue(CrcEnvoye(image, c.Blocs)));
    // The maximum is blocs + 1 even when there are no blocks.
    EXPECT_EQ(Fenetre().ProgressTransfert->maximum(), c.Blocs + 1);
  }
  // The CRC over eight zero blocks, and over nothing.
  EXPECT_EQ(CrcEnvoye({}, 8), 0x64BF);
  // With 0 blocks the CRC is still 0xFFFF, so both CRC bytes of the end are 0xFF.
  EXPECT_EQ(FinAttendue(CrcEnvoye({}, 0))[2], 0xFF);
  EXPECT_EQ(FinAttendue(CrcEnvoye({}, 0))[3], 0xFF);
}

TEST_F(Telechargement, UneImageTropGrandeOuIlisibleNEnvoieRien) {
  TCentraleSimulee& panneau = PanneauUsb();
  ASSERT_TRUE(Connecter());
  panneau.Requetes.clear();
  // One byte over 1 MiB is refused with -1 and log entry 201 before any frame is sent. The
  // unreadable file below is refused the same way.
  EXPECT_EQ(Envoyer(TOctets(1048577, 0)), -1);
  EXPECT_EQ(Journal().back(), TexteMulti(201));
  TFichier absent(Dossier() / "dossier-absent" / "image.hex");
  EXPECT_EQ(Fenetre().EnvoyerImage(absent), -1);
  EXPECT_TRUE(panneau.Requetes.empty());

  // 1 MiB exactly is taken.
  EXPECT_EQ(Envoyer(TOctets(1048576, 0x5A)), LiaisonOk);
  // 32768 blocks, the clock and the end.
  EXPECT_EQ(panneau.Requetes.size(), 32770u);
  EXPECT_TRUE(panneau.DerniereFinCorrecte);
}

TEST_F(Telechargement, LeMemeTelechargementParLUsb) {
  TCentraleSimulee& panneau = PanneauUsb();
  ASSERT_TRUE(Connecter());
  // The first log line names the USB link instead of a COM port.
  EXPECT_EQ(Journal().first(), QStringLiteral("Port USB"));
  EXPECT_TRUE(Fenetre().ViaUsb);
  panneau.Requetes.clear();
  Fenetre().HeureLocale = Dimanche;
  const TOctets image = ImageDe(100);
  EXPECT_EQ(Envoyer(image), LiaisonOk);
  // The identification was cleared, so 10 frames remain: 8 blocks, the clock and the end.
  ASSERT_EQ(panneau.Requetes.size(), 10u);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(panneau.Requetes[i], BlocEcrit(i, image));
  EXPECT_EQ(panneau.Horloge.JourSemaine, 6);
  EXPECT_EQ(panneau.Requetes.back(), FinAttendue(CrcEnvoye(image, 8)));
  EXPECT_TRUE(panneau.DerniereFinCorrecte);
  // Each frame in one bulk write to endpoint 1, each reply read from endpoint 0x83.
  EXPECT_EQ(Usb->AppelsDe("write h0 1 40 2000").size(), 8u);
  EXPECT_EQ(Usb->AppelsDe("read h0 131 64 2000").size(), 11u);  // with the identification
}
