#pragma once
// The transfer window on a real main window over a real database, for CMSI 1 (slave address 2)
// built as the add button builds it, talking to simulated panels: on pseudo-terminals reached as
// "COMn" of the test's own port folder, or behind the stand-in for libusb.
//
// Every serial port the table would map to this machine's devices (COM0 to COM95) is shadowed by a
// link to nothing, so a search never touches a real port; a simulator replaces the link of its
// own port. The stand-in for libusb is installed from the start without the bus of the panel's
// devices (no USB panel): a test that wants one plugs it in with a panel (PanneauUsb()). The
// current folder is the test's folder.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "tests/commun/Environnement.h"
#include "tests/commun/Installation.h"
#include "tests/transfer/liaison/FauxUsb.h"
#include "tools/simulateur/SimulateurCentrale.h"
#include "transfer/TFormTelech.h"
#include "transfer/fichier/TFichier.h"

class TestFenetreTransfert : public TestAvecBase {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The window, made at the first call for CMSI 1.
  TFormTelech& Fenetre();
  TCMSI* Cmsi = nullptr;

  // A simulated panel on COMn (the same panel as the simulator's own program plays).
  TSimulateurCentrale& Simulateur(int port, const TCentraleSimulee& centrale = TCentraleSimulee());
  // The panel behind the USB stand-in: its devices are there, and frames reach this panel.
  TCentraleSimulee& PanneauUsb();
  std::unique_ptr<TFauxUsb> Usb;

  // Connects through the connect button; true when the window says it is connected.
  bool Connecter();
  // An image file written with those bytes, as the compile hands it to the window.
  std::unique_ptr<TFichier> EcrireImage(const std::vector<std::uint8_t>& octets);
  // The log's lines.
  QStringList Journal();

  std::filesystem::path DossierCom;

 private:
  std::map<int, std::unique_ptr<TSimulateurCentrale>> Simulateurs;
  std::filesystem::path DossierCourant;
  std::unique_ptr<TCentraleSimulee> CentraleUsb;
  std::unique_ptr<TFormTelech> Fenetre_;
};

// A request frame as the window must send it: slave address 255, the bytes, the CRC.
TOctets TrameAttendue(TOctets corps);
