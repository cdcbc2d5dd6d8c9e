#pragma once
// The USB link to a panel, through libusb-0.1: the device found by vendor and product
// identifiers, configuration 1, interface 0, bulk endpoints 0x01 out and 0x83 in, 64-byte
// transfers of at most 2 s each.
#include <string>
#include <vector>

#include "platform/BibliothequeUsb.h"
#include "transfer/liaison/Liaison.h"

constexpr int IdProduitCentrale = 0x0F00;
// The panel's vendor identifier: the setting "UsbIdVendeur" (decimal or 0x-hexadecimal), else
// IdVendeurCentraleDefaut.
constexpr int IdVendeurCentraleDefaut = 0x1209;
int IdVendeurCentrale();

// A matching device that the search found but could not use.
struct TRefusUsb {
  std::string Peripherique;  // its device file, /dev/bus/usb/BBB/DDD
  // 0 when usb_open gave no handle; otherwise the negative result of setting the configuration
  // or claiming the interface (-EBUSY: another program or driver holds it).
  int Code = 0;
};

class TUSB final : public TLiaison {
 public:
  TUSB(int idVendeur, int idProduit);
  ~TUSB() override;

  // Finds the first matching device that opens, takes configuration 1 and interface 0; true when
  // one did. A device that fails on the way is closed and never used, and joins Refus.
  bool Ouvrir() override;
  // Resets the device, closes its handle and finds it again; false when the reset failed.
  bool Reinitialiser();
  void Fermer() override;
  // A device was found and opened.
  bool EstOuvert() const override;
  // Up to four writes, then a reset and up to three more; true when the frame was written.
  bool Envoyer(const Trame& trame) override;
  // One reply into TrameRecue in a single read; four failed reads reset the device.
  CodeLiaison Recevoir();
  // The same: a USB reply comes whole in one transfer, whatever its shape.
  CodeLiaison Recevoir(const TFormeReponse& forme) override;
  std::string Description() const override { return "USB"; }

  int IdVendeur;
  int IdProduit;
  int PointEntree = 0x83;
  int PointSortie = 0x01;
  usb_dev_handle* Peripherique = nullptr;
  bool Ouvert = false;  // a matching device was found
  int Delai = 2000;  // milliseconds allowed to each bulk transfer
  std::vector<TRefusUsb> Refus;  // the matching devices the last Ouvrir could not use

  static constexpr int TentativesAvantReinitialisation = 4;
  static constexpr int TentativesApresReinitialisation = 3;

 private:
  bool Ecrire(const Trame& trame);
  // Releases and closes the handle, if any.
  void FermerPoignee();
};
