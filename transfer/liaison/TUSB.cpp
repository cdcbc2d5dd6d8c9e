/*
 * Drives the panel's USB link through the libusb-0.1 functions returned by Usb(). Ouvrir scans
 * every bus for the vendor and product identifiers, and Envoyer and Recevoir make bulk transfers
 * on the handle it keeps. Repeated failures reset the device and search for it again. The link
 * counts as open only with both Ouvert and Peripherique set.
 */
#include "transfer/liaison/TUSB.h"

#include <chrono>

#include "platform/Reglages.h"

int IdVendeurCentrale() {
  if (const std::optional<QString> texte = LireReglage(QStringLiteral("UsbIdVendeur"))) {
    bool lu = false;
    // Base 0 takes the base from the prefix, so "0x1209" and "4617" read alike; text that does not
    // parse or does not fit 16 bits gives the default.
    const int valeur = texte->trimmed().toInt(&lu, 0);
    if (lu && valeur >= 0 && valeur <= 0xFFFF) return valeur;
  }
  return IdVendeurCentraleDefaut;
}

TUSB::TUSB(int idVendeur, int idProduit)
    : IdVendeur(idVendeur), IdProduit(idProduit) {}

TUSB::~TUSB() { Fermer(); }

// The first matching device whose configuration and interface are both taken wins, and earlier
// refusals are dropped; with none, the result is false and Refus lists each matching device that
// failed.
bool TUSB::Ouvrir() {
  // A handle still held would otherwise be lost, its interface claimed for good.
  FermerPoignee();
  Refus.clear();
  const TFonctionsUsb& usb = Usb();
  usb.usb_init();
  usb.usb_find_busses();
  usb.usb_find_devices();
  for (usb_bus* bus = usb.usb_get_busses(); bus != nullptr; bus = bus->next) {
    for (struct usb_device* peripherique = bus->devices; peripherique != nullptr;
         peripherique = peripherique->next) {
      if (peripherique->descriptor.idVendor != IdVendeur ||
          peripherique->descriptor.idProduct != IdProduit)
        continue;
      // Set for any match, even one that then fails to open; EstOuvert also needs the handle.
      Ouvert = true;
      const std::string fichier =
          std::string("/dev/bus/usb/") + bus->dirname + "/" + peripherique->filename;
      usb_dev_handle* poignee = usb.usb_open(peripherique);
      if (poignee == nullptr) {
        Refus.push_back({fichier, 0});
        continue;
      }
      int code = usb.usb_set_configuration(poignee, 1);
      if (code == 0) code = usb.usb_claim_interface(poignee, 0);
      if (code == 0) {
        Peripherique = poignee;
        Refus.clear();
        return true;
      }
      Refus.push_back({fichier, code});
      usb.usb_close(poignee);
    }
  }
  return false;
}

void TUSB::FermerPoignee() {
  if (Peripherique == nullptr) return;
  Usb().usb_release_interface(Peripherique, 0);
  Usb().usb_close(Peripherique);
  Peripherique = nullptr;
}

bool TUSB::Reinitialiser() {
  if (Peripherique == nullptr) return false;
  const int resultat = Usb().usb_reset(Peripherique);
  // The device comes back as a new one: the old handle is of no further use.
  FermerPoignee();
  // Cleared before the search, so a device that does not come back leaves the link closed.
  Ouvert = false;
  if (resultat < 0) return false;
  return Ouvrir();
}

void TUSB::Fermer() {
  if (!Ouvert) return;
  FermerPoignee();
  Ouvert = false;
}

bool TUSB::EstOuvert() const { return Ouvert && Peripherique != nullptr; }

bool TUSB::Ecrire(const Trame& trame) {
  return Usb().usb_bulk_write(Peripherique, PointSortie,
                              reinterpret_cast<const char*>(trame.Octets), trame.Longueur,
                              Delai) == trame.Longueur;
}

// A frame over the transfer size is refused unsent. Four failed writes lead to a reset and three
// more tries, seven in all before false.
bool TUSB::Envoyer(const Trame& trame) {
  if (!EstOuvert() || trame.Longueur > TailleMaxTrame) return false;
  for (int essai = 0; essai < TentativesAvantReinitialisation; ++essai)
    if (Ecrire(trame)) return true;
  if (!Reinitialiser()) return false;
  for (int essai = 0; essai < TentativesApresReinitialisation; ++essai)
    if (Ecrire(trame)) return true;
  return false;
}

CodeLiaison TUSB::Recevoir(const TFormeReponse&) { return Recevoir(); }

CodeLiaison TUSB::Recevoir() {
  const auto debut = std::chrono::steady_clock::now();
  // A failed receive never leaves the previous reply behind for the caller to take.
  TrameRecue->Longueur = 0;
  if (!EstOuvert()) return LiaisonFermee;
  char tampon[TailleMaxTrame];
  int lus = 0;
  // The reads stop at the first that returns bytes; when none does, the device is reset and the
  // result is a time-out.
  for (int essai = 0; essai < TentativesAvantReinitialisation && lus <= 0; ++essai)
    lus = Usb().usb_bulk_read(Peripherique, PointEntree, tampon, TailleMaxTrame, Delai);
  if (lus <= 0) {
    Reinitialiser();
    return LiaisonDelaiDepasse;
  }
  if (lus > TailleMaxTrame) return LiaisonTropLong;
  TrameRecue->ChargerReponse(reinterpret_cast<const std::uint8_t*>(tampon), lus);
  if (!TrameRecue->VerifierCrc()) {
    TrameRecue->Longueur = 0;
    return LiaisonErreurCrc;
  }
  // Measured from entry, so the time includes any failed reads before the reply.
  TrameRecue->TempsReponse = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                  std::chrono::steady_clock::now() - debut)
                                                  .count());
  return LiaisonOk;
}
