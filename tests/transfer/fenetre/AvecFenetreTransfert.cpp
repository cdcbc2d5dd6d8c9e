#include "tests/transfer/fenetre/AvecFenetreTransfert.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdlib>

#include "resources/TexteMulti.h"
#include "ui/TForm1.h"

namespace fs = std::filesystem;

namespace {
// The ports the table maps to devices of the machine.
constexpr int PortsDuPoste = 96;
}  // namespace

void TestFenetreTransfert::SetUp() {
  TestAvecBase::SetUp();
  DossierCom = Dossier() / "com";
  fs::create_directories(DossierCom);
  // Each link points to a missing "absentN" file, so opening a port that has no simulator always
  // fails.
  for (int n = 0; n < PortsDuPoste; ++n)
    fs::create_symlink(DossierCom / ("absent" + std::to_string(n)),
                       DossierCom / ("COM" + std::to_string(n)));
  setenv("BRENLOW_COM_DIR", DossierCom.c_str(), 1);
  // The read-back writes into the current folder.
  DossierCourant = fs::current_path();
  fs::current_path(Dossier());
  Usb = std::make_unique<TFauxUsb>();
  Usb->Bus[0].next = nullptr;  // the panels' bus
  Form1 = new TForm1();
  Cmsi = Installation::AjouterCMSI(1);
}

void TestFenetreTransfert::TearDown() {
  // The window is dropped before the simulators and Form1, because it was built on them and still
  // holds their ports. The working folder is restored before the base class removes the test
  // folder.
  Fenetre_.reset();
  Simulateurs.clear();
  // The window frees its panels and clears Form1 itself.
  delete Form1;
  Usb.reset();
  fs::current_path(DossierCourant);
  unsetenv("BRENLOW_COM_DIR");
  TestAvecBase::TearDown();
}

TFormTelech& TestFenetreTransfert::Fenetre() {
  if (!Fenetre_) Fenetre_ = std::make_unique<TFormTelech>(Form1, Cmsi);
  return *Fenetre_;
}

TSimulateurCentrale& TestFenetreTransfert::Simulateur(int port, const TCentraleSimulee& centrale) {
  auto& simulateur = Simulateurs[port];
  simulateur = std::make_unique<TSimulateurCentrale>(DossierCom, port, centrale);
  return *simulateur;
}

TCentraleSimulee& TestFenetreTransfert::PanneauUsb() {
  if (!CentraleUsb) CentraleUsb = std::make_unique<TCentraleSimulee>();
  // Linking bus 0 to bus 1 is what plugs the panel in, since SetUp left bus 0 with nothing after
  // it. Repeated calls reuse the same panel.
  Usb->Bus[0].next = &Usb->Bus[1];
  Usb->Centrale = CentraleUsb.get();
  return *CentraleUsb;
}

bool TestFenetreTransfert::Connecter() {
  Fenetre().BtnConnect->click();
  return Fenetre().EstConnecte && Fenetre().Label2->text() == TexteMulti(225);
}

std::unique_ptr<TFichier> TestFenetreTransfert::EcrireImage(
    const std::vector<std::uint8_t>& octets) {
  auto fichier = std::make_unique<TFichier>(Dossier() / "Config.hex");
  if (!octets.empty()) fichier->EcrireBloc(octets.data(), static_cast<int>(octets.size()));
  EXPECT_FALSE(fichier->Echec());
  return fichier;
}

QStringList TestFenetreTransfert::Journal() {
  return Fenetre().Memo->toPlainText().split(QChar('\n'), Qt::SkipEmptyParts);
}

TOctets TrameAttendue(TOctets corps) {
  corps.insert(corps.begin(), 0xFF);
  AjouterCrcModbus(corps);
  return corps;
}
