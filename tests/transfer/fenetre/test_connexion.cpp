// Finding, identifying and leaving the panel; the window as it is built, as the main window opens
// it, and as it waits for a command under way before it closes.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <cerrno>
#include <stdexcept>

#include "platform/PortSerie.h"
#include "resources/TexteMulti.h"
#include "tests/commun/DroitsOrdinaires.h"
#include "tests/transfer/fenetre/AvecFenetreTransfert.h"
#include "transfer/IdentificationCentrale.h"
#include "transfer/liaison/TUSB.h"
#include "transfer/liaison/com232.h"
#include "ui/TForm1.h"

namespace {

// The colour the window gives its status text when it is not connected.
const QColor Rouge(255, 0, 0);

// Fixture for the connection tests. It adds a count of the identification requests that a
// simulator received.
class Connexion : public TestFenetreTransfert {
 protected:
  // The identification requests the panel received.
  static int Identifications(TSimulateurCentrale& simulateur) {
    int nombre = 0;
    // The requests are read inside the Centrale callback, which hands over the simulator's panel
    // state. Only requests with 0x11 as their second byte are counted, so a request of one byte
    // never counts.
    simulateur.Centrale([&](TCentraleSimulee& c) {
      for (const TOctets& requete : c.Requetes)
        if (requete.size() > 1 && requete[1] == 0x11) ++nombre;
    });
    return nombre;
  }
};

// What the log tells the user to do about a port another program holds.
QString RemedeOccupe() {
  // Shared by the serial and USB cases, so both messages end with the same remedy, which names the
  // connect button's label.
  return QStringLiteral(u"fermez le programme qui l'utilise, puis cliquez de nouveau sur ") +
         TexteMulti(188) + QStringLiteral(".");
}

// Builds a panel from its defaults with one adjustment applied, so each case states only what
// differs.
TCentraleSimulee Panneau(const std::function<void(TCentraleSimulee&)>& reglage) {
  TCentraleSimulee centrale;
  reglage(centrale);
  return centrale;
}

}  // namespace

// Nothing is opened while the window is built. Only the connect and compile buttons can be used,
// the upload button is hidden, and the serial link holds its requested settings while staying
// closed.
TEST_F(Connexion, LaFenetreTelleQuElleSOuvre) {
  TFormTelech& fenetre = Fenetre();
  EXPECT_EQ(fenetre.windowTitle(), TexteMulti(185));
  EXPECT_EQ(fenetre.Label1->text(), TexteMulti(186));
  EXPECT_EQ(fenetre.Labelnomcentrale->text(), QStringLiteral(u"CMSI n°1"));
  EXPECT_EQ(fenetre.BtnConnect->text(), TexteMulti(188));
  EXPECT_EQ(fenetre.BtnTelecharge->text(), TexteMulti(189));
  EXPECT_EQ(fenetre.Button1->text(), TexteMulti(190));
  EXPECT_EQ(fenetre.BtnUpload->text(), TexteMulti(191));
  EXPECT_EQ(fenetre.BtnQuit->text(), TexteMulti(192));
  EXPECT_EQ(fenetre.Label2->text(), TexteMulti(193));
  EXPECT_EQ(fenetre.Label2->palette().color(QPalette::WindowText), Rouge);
  EXPECT_EQ(fenetre.CheckVerbose->text(), QStringLiteral("Mode Verbose"));
  EXPECT_TRUE(fenetre.BtnConnect->isEnabled());
  EXPECT_FALSE(fenetre.BtnTelecharge->isEnabled());
  EXPECT_TRUE(fenetre.Button1->isEnabled());
  EXPECT_TRUE(fenetre.BtnUpload->isHidden());
  EXPECT_TRUE(fenetre.Memo->toPlainText().isEmpty());
  EXPECT_FALSE(fenetre.EstConnecte);
  EXPECT_EQ(fenetre.LiaisonSerie->VitesseDemandee, "19200");
  EXPECT_EQ(fenetre.LiaisonSerie->PariteDemandee, "n");
  EXPECT_EQ(fenetre.LiaisonUsb->IdVendeur, 0x1209);
  EXPECT_EQ(fenetre.LiaisonUsb->IdProduit, 0x0F00);
  EXPECT_FALSE(fenetre.LiaisonSerie->EstOuvert());

  // An ECS only compiles.
  TFormTelech ecs(Form1, Installation::AjouterECS(2));
  // An ECS window cannot connect. Its name label still reads CMSI with the ECS's number.
  EXPECT_FALSE(ecs.BtnConnect->isEnabled());
  EXPECT_EQ(ecs.Labelnomcentrale->text(), QStringLiteral(u"CMSI n°2"));
}

// The one simulator on COM0 takes each case's panel in turn. The test opens COM0 directly and
// calls IdentifierCentrale without any search, then checks what the window kept.
TEST_F(Connexion, LaReponseDIdentificationDansSesDeuxDispositions) {
  TSimulateurCentrale& simulateur = Simulateur(0);
  // Cas names the case for the trace. Nom, SousId, Version and Texte are what the window must hold
  // afterwards, empty where nothing may be kept. BoiteVersion says whether the box about a version
  // that is too old appears.
  const struct {
    const char* Cas;
    TCentraleSimulee Centrale;
    bool Acceptee;
    std::string Nom, SousId, Version, Texte;
    bool BoiteVersion;
  } cas[] = {
      {"nouvelle disposition", {}, true, "BRENLOW", "", "1.6", "STANDARD", false},
      // Accepted just before: nothing of that panel may remain.
      {"aucune disposition", Panneau([](TCentraleSimulee& c) {
         c.AncienneDisposition = true;
         // With the old layout and a name that is not recognised, neither layout matches, so the
         // reply is refused without the version box.
         c.Nom = "XRENLOW";
       }),
       false, "", "", "", "", false},
      {"ancienne disposition", Panneau([](TCentraleSimulee& c) {
         c.AncienneDisposition = true;
         c.SousIdentifiant = 3;
         c.VersionMineure = 7;
         c.Texte = "ABCDEFGH";
       }),
       true, "BRENLOW", "3", "1.7", "ABCDEFGH", false},
      {"groupe remonte en fin de donnees", Panneau([](TCentraleSimulee& c) {
         // Five bytes of padding after the name push the group to the end of the data, and its
         // subidentifier and text are still read.
         c.RemplissageApresNom = 5;
         c.SousIdentifiant = 2;
         c.Texte = "REMONTE.";
       }),
       true, "BRENLOW", "2", "1.6", "REMONTE.", false},
      {"nom qui deborde sur le groupe", Panneau([](TCentraleSimulee& c) {
         // A name reaching three bytes into the group is still read. Six bytes, in a later case,
         // leave the group no room and the reply is refused.
         c.NomDansGroupe = 3;
         c.SousIdentifiant = 9;
         c.VersionMineure = 8;
         c.Texte = "TARDIF12";
       }),
       true, "BRENLOW", "9", "1.8", "TARDIF12", false},
      {"groupe sans place", Panneau([](TCentraleSimulee& c) { c.NomDansGroupe = 6; }), false, "",
       "", "", "", false},
      {"version 1.5", Panneau([](TCentraleSimulee& c) { c.VersionMineure = 5; }), false, "BRENLOW",
       "", "1.5", "STANDARD", true},
      {"version 1.10", Panneau([](TCentraleSimulee& c) { c.VersionMineure = 10; }), true, "BRENLOW",
       "", "1.10", "STANDARD", false},
      {"version 2.0", Panneau([](TCentraleSimulee& c) {
         // Version 2.0 is accepted although its minor number is below 6, so the major number is
         // compared first. Also, 1.10 passes where 1.5 fails, so the minor number is compared as a
         // number, not as text.
         c.VersionMajeure = 2;
         c.VersionMineure = 0;
       }),
       true, "BRENLOW", "", "2.0", "STANDARD", false},
      {"autre casse", Panneau([](TCentraleSimulee& c) { c.Nom = "Brenlow"; }), false, "Brenlow", "",
       "1.6", "STANDARD", false},
      {"autre centrale trop ancienne", Panneau([](TCentraleSimulee& c) {
         // Another panel's name with an old version is refused and still shows the version box, so
         // the version check does not depend on the name.
         c.Nom = "AUTRE";
         c.VersionMineure = 2;
       }),
       false, "AUTRE", "", "1.2", "STANDARD", true},
      {"nombre au-dela de la trame", Panneau([](TCentraleSimulee& c) { c.NombreAnnonce = 40; }),
       false, "", "", "", "", false},
      {"nombre en deca de la trame", Panneau([](TCentraleSimulee& c) { c.NombreAnnonce = 20; }),
       false, "", "", "", "", false},
  };
  // The same window is reused across every case, so each expectation also checks that fields left
  // by the previous case are overwritten or cleared.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    // Assigning the whole panel means no setting of the previous case carries over into this one.
    simulateur.Centrale([&](TCentraleSimulee& centrale) { centrale = c.Centrale; });
    Fenetre().LiaisonSerie->FixerPort("COM0");
    ASSERT_TRUE(Fenetre().LiaisonSerie->Ouvrir());
    EXPECT_EQ(Fenetre().IdentifierCentrale(), c.Acceptee);
    EXPECT_EQ(Fenetre().NomIdentifie, c.Nom);
    EXPECT_EQ(Fenetre().SousIdentifiant, c.SousId);
    EXPECT_EQ(Fenetre().VersionIdentifiee, c.Version);
    EXPECT_EQ(Fenetre().TexteIdentifie, c.Texte);
    // A refused panel's port is closed.
    EXPECT_EQ(Fenetre().LiaisonSerie->EstOuvert(), c.Acceptee);
    EXPECT_EQ(Utilisateur().PrendreTextes(), c.BoiteVersion
                                                 ? std::vector<QString>{TexteVersionTropAncienne()}
                                                 : std::vector<QString>{});
    // Closed after every case, accepted or not, so the next Ouvrir starts from a closed port.
    Fenetre().LiaisonSerie->Fermer();
  }
}

// Simulators sit on COM1, 2, 3, 5 and 6, while COM0 and COM4 stay links to nothing. The search
// goes upward and stops at COM5, so COM6 is never asked.
TEST_F(Connexion, LaRecherchePasseLesPortsTenusMuetsOuTropAnciensJusquALaCentrale) {
  TSimulateurCentrale& tenu = Simulateur(1);
  TSimulateurCentrale& ancienne =
      Simulateur(2, Panneau([](TCentraleSimulee& c) { c.VersionMineure = 5; }));
  TSimulateurCentrale& muette = Simulateur(
      3, Panneau([](TCentraleSimulee& c) { c.PanneRemanente = {TGenrePanne::Silence}; }));
  TSimulateurCentrale& bonne = Simulateur(5, Panneau([](TCentraleSimulee& c) {
                                            c.SousIdentifiant = 4;
                                            c.Texte = "SITE-B";
                                          }));
  TSimulateurCentrale& apres = Simulateur(6);
  int erreur = 0;
  // The test itself holds COM1 open, so the search cannot use it and sends no identification
  // there.
  const TPoigneePort autre = OuvrirPortSerie("COM1", erreur);
  ASSERT_NE(autre, PoigneeInvalide);

  ASSERT_TRUE(Connecter());
  FermerPortSerie(autre);

  // After a success, only the found panel's three lines remain in the log. Here the text comes
  // back as SITE-B followed by two spaces.
  EXPECT_EQ(Journal(), (QStringList{QStringLiteral("Port COM5"), TexteMulti(198) + "BRENLOW - 4",
                                    TexteMulti(199) + "1.6" + TexteMulti(200) + "SITE-B  "}));
  EXPECT_EQ(Identifications(tenu), 0);
  EXPECT_EQ(Identifications(ancienne), 1);
  EXPECT_EQ(Identifications(muette), 2);  // once more after the time-out
  EXPECT_EQ(Identifications(bonne), 1);
  EXPECT_EQ(Identifications(apres), 0);
  // Of all the ports passed, only the 1.5 panel on COM2 raises the version box. The held port and
  // the silent panel are passed without any message.
  EXPECT_EQ(Utilisateur().PrendreTextes(), std::vector<QString>{TexteVersionTropAncienne()});
  EXPECT_FALSE(Fenetre().ViaUsb);
  EXPECT_EQ(Fenetre().LiaisonSerie->NomPort, "COM5");
  EXPECT_TRUE(Fenetre().LiaisonSerie->EstOuvert());
  // Once connected, the serial link keeps the found port open with a receive delay of 2000.
  EXPECT_EQ(Fenetre().LiaisonSerie->DelaiReception, 2000);
  EXPECT_TRUE(Fenetre().BtnUpload->isEnabled());
}

TEST_F(Connexion, SansCentraleLaFenetreResteDeconnectee) {
  EXPECT_FALSE(Connecter());
  EXPECT_EQ(Journal(), (QStringList{TexteMulti(197), QStringLiteral("Test ->USB"),
                                    QStringLiteral(u"Test Port série"), TexteMulti(196)}));
  EXPECT_FALSE(Fenetre().EstConnecte);
  EXPECT_EQ(Fenetre().Label2->text(), TexteMulti(193));
  EXPECT_FALSE(Fenetre().BtnTelecharge->isEnabled());
  EXPECT_EQ(Fenetre().BtnConnect->text(), TexteMulti(188));
}

TEST_F(Connexion, UnPortRefuseOuTenuEstExpliqueEtLaRechercheContinue) {
  // COM3 opens for its group only, as a serial device of the machine does; COM4 is held by
  // another program; COM5 answers but is no panel of ours.
  TSimulateurCentrale& refuse = Simulateur(3);
  const std::filesystem::path terminal = refuse.Ligne().Terminal();
  // Only the group may read and write the terminal. The group's name, read back just below, is
  // what the expected remedy tells the user to join.
  ASSERT_EQ(chmod(terminal.c_str(), 060), 0);  // not even to its owner, this test
  struct stat etat {};
  ASSERT_EQ(stat(terminal.c_str(), &etat), 0);
  // The group name and the account name are both quoted in the expected remedy text.
  const group* proprietaire = getgrgid(etat.st_gid);
  ASSERT_NE(proprietaire, nullptr);
  const QString groupe = QString::fromLocal8Bit(proprietaire->gr_name);
  const QString compte = QString::fromLocal8Bit(getpwuid(geteuid())->pw_name);
  TSimulateurCentrale& tenu = Simulateur(4);
  int erreur = 0;
  const TPoigneePort autre = OuvrirPortSerie("COM4", erreur);
  ASSERT_NE(autre, PoigneeInvalide);
  TSimulateurCentrale& etrangere =
      Simulateur(5, Panneau([](TCentraleSimulee& c) { c.Nom = "AUTRE"; }));

  {
    // Connecter runs while this object exists, and the braces end it before the log is read.
    const TDroitsOrdinaires utilisateur;
    EXPECT_FALSE(Connecter());
  }
  const QString remede = QStringLiteral(u"ajoutez votre compte au groupe %1 (sudo usermod -aG %1 "
                                        u"%2), puis fermez votre session et rouvrez-la.")
                             .arg(groupe, compte);
  const QString pts = QString::fromStdString(terminal);
  // One line for each port, when the search meets it: the port, its device and the remedy.
  EXPECT_EQ(Journal(),
            (QStringList{TexteMulti(197), QStringLiteral("Test ->USB"),
                         QStringLiteral(u"Test Port série"), QStringLiteral("Test ->COM3"),
                         QStringLiteral(u"Accès refusé à COM3 (%1) : ").arg(pts) + remede,
                         QStringLiteral("Test ->COM4"),
                         QStringLiteral(u"Port COM4 (%1) occupé par un autre programme : ")
                                 .arg(QString::fromStdString(tenu.Ligne().Terminal())) +
                             RemedeOccupe(),
                         QStringLiteral("Test ->COM5"), TexteMulti(196)}));
  // Refused and held ports get no identification. COM5 is asked once, then rejected because of its
  // name.
  EXPECT_EQ(Identifications(refuse), 0);
  EXPECT_EQ(Identifications(tenu), 0);
  EXPECT_EQ(Identifications(etrangere), 1);
  EXPECT_FALSE(Fenetre().EstConnecte);

  // The search goes past them to a panel further on.
  Simulateur(6);
  {
    const TDroitsOrdinaires utilisateur;
    ASSERT_TRUE(Connecter());
  }
  FermerPortSerie(autre);
  // The log starts over on the new connection, so its first line is the port that was found.
  EXPECT_EQ(Journal().first(), QStringLiteral("Port COM6"));
}

TEST_F(Connexion, UneCentraleUsbRefuseeEstExpliqueeEtLesPortsSerieSontEssayes) {
  // Two panels plugged in: the first without the rights to open it, the second held elsewhere.
  PanneauUsb();
  Usb->OuvertureRefusee = {2};
  Usb->InterfaceRefusee = {3};
  Usb->CodeRefus = -EBUSY;
  EXPECT_FALSE(Connecter());
  const QString remede = QStringLiteral(
      u"installez la règle udev de Brenlow-PC pour les identifiants 1209:0f00 (./brenlow.sh run "
      u"l'installe), puis débranchez et rebranchez la centrale.");
  // Each USB failure gets its own line with its device path, and the serial search still runs
  // after them.
  EXPECT_EQ(Journal(),
            (QStringList{TexteMulti(197), QStringLiteral("Test ->USB"),
                         QStringLiteral(u"Accès refusé à la centrale USB (/dev/bus/usb/002/003) : ") +
                             remede,
                         QStringLiteral(u"Centrale USB (/dev/bus/usb/002/004) occupée par un autre "
                                        u"programme : ") +
                             RemedeOccupe(),
                         QStringLiteral(u"Test Port série"), TexteMulti(196)}));

  // A panel on a serial port is still found.
  Simulateur(0);
  ASSERT_TRUE(Connecter());
  EXPECT_EQ(Journal().first(), QStringLiteral("Port COM0"));
  EXPECT_FALSE(Fenetre().ViaUsb);
}

// A USB panel that answers but is too old ends the whole search, so the serial panel on COM0 is
// never asked.
TEST_F(Connexion, UneCentraleUsbRefuseeNeFaitPasChercherSurLesPortsSerie) {
  TCentraleSimulee& usb = PanneauUsb();
  // Minor number 4 gives version 1.4, which is refused just as 1.5 is.
  usb.VersionMineure = 4;
  TSimulateurCentrale& serie = Simulateur(0);
  EXPECT_FALSE(Connecter());
  EXPECT_EQ(Journal(),
            (QStringList{TexteMulti(197), QStringLiteral("Test ->USB"), TexteMulti(196)}));
  EXPECT_EQ(Utilisateur().PrendreTextes(), std::vector<QString>{TexteVersionTropAncienne()});
  EXPECT_EQ(Identifications(serie), 0);
  EXPECT_FALSE(Fenetre().ViaUsb);
  // The refused USB link is closed again, and the window does not switch to USB.
  EXPECT_FALSE(Fenetre().LiaisonUsb->EstOuvert());
}

// A second click on the connect button disconnects. It brings the window back to its starting
// state, including an empty log, and a new connection then works.
TEST_F(Connexion, DeconnecterFermeLeLienEtRevientALEtatDeDepart) {
  Simulateur(0);
  ASSERT_TRUE(Connecter());
  Fenetre().BtnConnect->click();
  EXPECT_FALSE(Fenetre().EstConnecte);
  EXPECT_FALSE(Fenetre().LiaisonSerie->EstOuvert());
  EXPECT_EQ(Fenetre().BtnConnect->text(), QStringLiteral("Connecter"));
  EXPECT_EQ(Fenetre().Label2->text(), TexteMulti(193));
  EXPECT_EQ(Fenetre().Label2->palette().color(QPalette::WindowText), Rouge);
  EXPECT_FALSE(Fenetre().BtnTelecharge->isEnabled());
  EXPECT_FALSE(Fenetre().BtnUpload->isEnabled());
  EXPECT_TRUE(Fenetre().Memo->toPlainText().isEmpty());
  // And again.
  EXPECT_TRUE(Connecter());
}

TEST_F(Connexion, FermerPendantUnEchangeAttendSaFinEtUnSecondClicEstIgnore) {
  // The first identification goes unanswered: the window waits out its time-out and a second
  // chance.
  TSimulateurCentrale& simulateur =
      Simulateur(0, Panneau([](TCentraleSimulee& c) { c.Pannes = {{TGenrePanne::Silence}}; }));
  Fenetre().show();
  bool fermeePendant = true;
  // The callback fires 100 ms in, while the search is still waiting on the silent panel. The
  // expectations below require the window to be shown and its link to exist at that moment.
  QTimer::singleShot(100, &Fenetre(), [&] {
    Fenetre().close();
    fermeePendant = !Fenetre().isVisible() || Fenetre().LiaisonSerie == nullptr;
    Fenetre().BtnConnect->click();
  });
  Fenetre().BtnConnect->click();

  EXPECT_FALSE(fermeePendant);
  // Two identifications means the unanswered one plus its retry. The second click from the timer
  // added none.
  EXPECT_EQ(Identifications(simulateur), 2);
  // Closed once the search ended: the links are gone with their port.
  EXPECT_FALSE(Fenetre().isVisible());
  // Closing after the search deletes both links, which releases COM0 so that it can be opened
  // again below.
  EXPECT_EQ(Fenetre().LiaisonSerie, nullptr);
  EXPECT_EQ(Fenetre().LiaisonUsb, nullptr);
  int erreur = 0;
  const TPoigneePort libre = OuvrirPortSerie("COM0", erreur);
  EXPECT_NE(libre, PoigneeInvalide);
  FermerPortSerie(libre);
}

// A reply that is too long during an upload closes the link and disconnects the window. The window
// stays enabled and can connect again without any message box.
TEST_F(Connexion, UneReponseTropLongueFermeLeLienEtLaFenetreResteUtilisable) {
  TSimulateurCentrale& simulateur = Simulateur(0);
  ASSERT_TRUE(Connecter());
  simulateur.Centrale([](TCentraleSimulee& c) {
    c.Pannes = {{TGenrePanne::TropLong, 65, 0, 0x64, 0}};
  });
  Fenetre().BtnUpload->click();
  EXPECT_TRUE(Fenetre().isEnabled());
  EXPECT_FALSE(Fenetre().LiaisonSerie->EstOuvert());
  EXPECT_FALSE(Fenetre().EstConnecte);
  EXPECT_EQ(Fenetre().BtnConnect->text(), QStringLiteral("Connecter"));
  EXPECT_EQ(Fenetre().Label2->text(), TexteMulti(210));
  const QStringList journal = Journal();
  EXPECT_TRUE(journal.contains(QStringLiteral("Buffer OverFlow")));
  EXPECT_TRUE(journal.contains(TexteMulti(211) + TexteMulti(216)));
  EXPECT_TRUE(Utilisateur().PrendreTextes().empty());
  // The user connects again.
  EXPECT_TRUE(Connecter());
}

TEST_F(Connexion, LaTroisiemeCommandeDAjoutDUnPanneauOuvreLaFenetre) {
  Form1->CreerFenetreTransfert = [](QWidget* proprietaire, TAdresse* centrale) {
    return std::unique_ptr<QDialog>(std::make_unique<TFormTelech>(proprietaire, centrale));
  };
  TECS* ecs = Installation::AjouterECS(3);
  for (TAdresse* panneau : {static_cast<TAdresse*>(Cmsi), static_cast<TAdresse*>(ecs)}) {
    panneau->Selectionner(false);
    const std::size_t enfants = panneau->Enfants.size();
    TAdresse* vu = nullptr;
    Utilisateur().Dialogues.push_back([&](QDialog& dialogue) {
      auto* fenetre = dynamic_cast<TFormTelech*>(&dialogue);
      EXPECT_NE(fenetre, nullptr);
      if (fenetre) vu = fenetre->NoeudCentrale;
      EXPECT_EQ(dialogue.windowTitle(), TexteMulti(185));
      return static_cast<int>(QDialog::Rejected);
    });
    // The call reports success yet adds no child, because for this panel it opens the transfer
    // window instead.
    EXPECT_TRUE(panneau->AjouterEnfant(0, 2));
    EXPECT_EQ(vu, panneau);
    EXPECT_EQ(panneau->Enfants.size(), enfants);
  }
  // The CMSI and the ECS each opened the window exactly once.
  EXPECT_EQ(Utilisateur().DialoguesMontres, 2);

  // An error while the window is made is shown, and nothing stays open.
  Form1->CreerFenetreTransfert = [](QWidget*, TAdresse*) -> std::unique_ptr<QDialog> {
    throw std::runtime_error("Port indisponible");
  };
  EXPECT_TRUE(Cmsi->AjouterEnfant(0, 2));
  EXPECT_EQ(Utilisateur().PrendreTextes(),
            std::vector<QString>{QStringLiteral("Port indisponible")});
}
