#pragma once
// A stand-in for libusb, installed for its lifetime: it records every call and answers from a
// script, or from a simulated panel that takes each frame written and gives its reply to the
// next read.
//
// Two buses: a keyboard on the first (bus 001); on the second (bus 002) another maker's device
// with the panel's product number, then two panels (devices 2 and 3, device files 003 and 004),
// handles h0, h1... in the order opened.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/BibliothequeUsb.h"
#include "tools/simulateur/CentraleSimulee.h"

// The identifiers the README gives for the panel, written out, so that a change of the program's
// own constants makes the panels disappear.
constexpr int VendeurFaux = 0x1209;
constexpr int ProduitFaux = 0x0f00;

class TFauxUsb {
 public:
  TFauxUsb();
  ~TFauxUsb();
  TFauxUsb(const TFauxUsb&) = delete;
  TFauxUsb& operator=(const TFauxUsb&) = delete;

  // The calls whose text begins so, in order.
  std::vector<std::string> AppelsDe(const std::string& debut) const;

  usb_bus Bus[2] = {};
  struct usb_device Peripheriques[4] = {};
  char Poignees[16] = {};  // handle n is the address of Poignees[n]
  int ProchainePoignee = 0;
  std::vector<int> OuvertureRefusee;      // device indexes usb_open refuses
  std::vector<int> ConfigurationRefusee;  // device indexes whose set_configuration fails
  std::vector<int> InterfaceRefusee;      // device indexes whose claim_interface fails
  int CodeRefus = -5;                     // what those refusals return
  int ResultatReinitialisation = 0;
  std::deque<int> Ecritures;                      // results of the next writes; none left: all written
  std::deque<std::optional<TOctets>> Lectures;    // the next reads; none left: time-out
  std::vector<int> PeripheriqueDePoignee = std::vector<int>(16, -1);
  std::vector<std::string> Appels;
  // When set, every frame written reaches this panel and its reply, if any, joins Lectures.
  TCentraleSimulee* Centrale = nullptr;

 private:
  TFonctionsUsb Ancienne{};
};
