/*
 * A single table of libusb entry points, filled with the library's own functions on first use. Usb
 * reads it, and InstallerFonctionsUsb overwrites it in place and hands back the previous table so
 * it can be put back.
 */
#include "platform/BibliothequeUsb.h"

namespace {

TFonctionsUsb& Table() {
  static TFonctionsUsb table = {
      ::usb_init,          ::usb_find_busses,      ::usb_find_devices,      ::usb_get_busses,
      ::usb_open,          ::usb_close,            ::usb_set_configuration, ::usb_claim_interface,
      ::usb_release_interface, ::usb_reset,        ::usb_bulk_write,        ::usb_bulk_read,
  };
  return table;
}

}  // namespace

const TFonctionsUsb& Usb() { return Table(); }

TFonctionsUsb InstallerFonctionsUsb(const TFonctionsUsb& fonctions) {
  const TFonctionsUsb ancienne = Table();
  Table() = fonctions;
  return ancienne;
}
