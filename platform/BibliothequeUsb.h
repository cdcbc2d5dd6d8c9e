#pragma once
// The libusb-0.1 calls the USB link makes, through a table that tests replace with their own.
#include <usb.h>

struct TFonctionsUsb {
  void (*usb_init)();
  int (*usb_find_busses)();
  int (*usb_find_devices)();
  usb_bus* (*usb_get_busses)();
  usb_dev_handle* (*usb_open)(struct usb_device* peripherique);
  int (*usb_close)(usb_dev_handle* poignee);
  int (*usb_set_configuration)(usb_dev_handle* poignee, int configuration);
  int (*usb_claim_interface)(usb_dev_handle* poignee, int interface);
  int (*usb_release_interface)(usb_dev_handle* poignee, int interface);
  int (*usb_reset)(usb_dev_handle* poignee);
  int (*usb_bulk_write)(usb_dev_handle* poignee, int pointSortie, const char* octets, int taille,
                        int delai);
  int (*usb_bulk_read)(usb_dev_handle* poignee, int pointEntree, char* octets, int taille,
                       int delai);
};

// The table in use: libusb itself unless another was installed.
const TFonctionsUsb& Usb();
// Installs another table (tests); returns the one it replaces.
TFonctionsUsb InstallerFonctionsUsb(const TFonctionsUsb& fonctions);
