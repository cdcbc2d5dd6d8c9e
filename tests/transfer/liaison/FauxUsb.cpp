/*
 * Replaces the USB library's functions for as long as a TFauxUsb lives: the constructor points
 * Faux at the new object and installs FonctionsFausses through InstallerFonctionsUsb, and it keeps
 * the previous table in Ancienne for the destructor to put back, so only one may be alive at a
 * time. Each installed function appends a line of text to Appels, then takes its result from the
 * object's fields: refusal lists, queued write results and queued reads. A write that reports
 * every byte sent goes to Centrale when it is set, and a non-empty reply joins Lectures for the
 * next read.
 */
#include "tests/transfer/liaison/FauxUsb.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "transfer/liaison/TUSB.h"

namespace {

// Every installed function reads this without a check, so they may be called only while a TFauxUsb
// is alive; it is null before the first one and after the destructor.
TFauxUsb* Faux = nullptr;

// The handle's offset into Poignees: the first handle opened is "h0" and the third "h2", whatever
// device each one opened.
std::string Nom(usb_dev_handle* poignee) {
  return "h" + std::to_string(reinterpret_cast<char*>(poignee) - Faux->Poignees);
}

int Peripherique(usb_dev_handle* poignee) {
  // The device index recorded when the handle was opened; -1 for an offset that no open has used.
  return Faux->PeripheriqueDePoignee[reinterpret_cast<char*>(poignee) - Faux->Poignees];
}

bool Contient(const std::vector<int>& liste, int valeur) {
  return std::find(liste.begin(), liste.end(), valeur) != liste.end();
}

constexpr int DelaiDepasseUsb = -110;

const TFonctionsUsb FonctionsFausses = {
    [] { Faux->Appels.push_back("init"); },
    [] { return 2; },
    [] { return 4; },
    []() -> usb_bus* { return &Faux->Bus[0]; },
    [](struct usb_device* peripherique) -> usb_dev_handle* {
      // Pointer difference from the array's start: &Peripheriques[2] gives 2, which is logged as
      // "open d2".
      const int indice = static_cast<int>(peripherique - Faux->Peripheriques);
      Faux->Appels.push_back("open d" + std::to_string(indice));
      if (Contient(Faux->OuvertureRefusee, indice)) return nullptr;
      // A refused open never gets here, so it uses no number; numbers count up from 0 and close
      // does not give them back.
      const int n = Faux->ProchainePoignee++;
      Faux->PeripheriqueDePoignee[n] = indice;
      return reinterpret_cast<usb_dev_handle*>(&Faux->Poignees[n]);
    },
    [](usb_dev_handle* poignee) {
      Faux->Appels.push_back("close " + Nom(poignee));
      return 0;
    },
    [](usb_dev_handle* poignee, int configuration) {
      Faux->Appels.push_back("config " + Nom(poignee) + " " + std::to_string(configuration));
      // Refusal goes by the device behind the handle, so a new handle to the same device is
      // refused as well.
      return Contient(Faux->ConfigurationRefusee, Peripherique(poignee)) ? Faux->CodeRefus : 0;
    },
    [](usb_dev_handle* poignee, int interface) {
      Faux->Appels.push_back("claim " + Nom(poignee) + " " + std::to_string(interface));
      return Contient(Faux->InterfaceRefusee, Peripherique(poignee)) ? Faux->CodeRefus : 0;
    },
    [](usb_dev_handle* poignee, int interface) {
      Faux->Appels.push_back("release " + Nom(poignee) + " " + std::to_string(interface));
      return 0;
    },
    [](usb_dev_handle* poignee) {
      Faux->Appels.push_back("reset " + Nom(poignee));
      return Faux->ResultatReinitialisation;
    },
    [](usb_dev_handle* poignee, int point, const char* octets, int taille, int delai) {
      Faux->Appels.push_back("write " + Nom(poignee) + " " + std::to_string(point) + " " +
                             std::to_string(taille) + " " + std::to_string(delai));
      // By default every byte counts as written; each queued result serves one write and is then
      // gone.
      int resultat = taille;
      if (!Faux->Ecritures.empty()) {
        resultat = Faux->Ecritures.front();
        Faux->Ecritures.pop_front();
      }
      // Only a write reported whole reaches the panel: a scripted short or failed write queues no
      // reply.
      if (resultat == taille && Faux->Centrale != nullptr) {
        const auto* debut = reinterpret_cast<const std::uint8_t*>(octets);
        const TReponseCentrale reponse = Faux->Centrale->Repondre(TOctets(debut, debut + taille));
        if (!reponse.Octets.empty()) Faux->Lectures.push_back(reponse.Octets);
      }
      return resultat;
    },
    [](usb_dev_handle* poignee, int point, char* octets, int taille, int delai) {
      Faux->Appels.push_back("read " + Nom(poignee) + " " + std::to_string(point) + " " +
                             std::to_string(taille) + " " + std::to_string(delai));
      // An empty queue and an empty entry both give the time-out, but an empty entry is used up,
      // so it scripts one time-out ahead of later replies.
      if (Faux->Lectures.empty()) return DelaiDepasseUsb;
      const std::optional<TOctets> lecture = Faux->Lectures.front();
      Faux->Lectures.pop_front();
      if (!lecture) return DelaiDepasseUsb;
      // A device that says it sent more than asked gives no more than fits.
      std::copy_n(lecture->begin(), std::min<std::size_t>(lecture->size(), taille), octets);
      // The full size is returned even when fewer bytes were copied: a 70-byte entry read into 64
      // copies 64 and returns 70.
      return static_cast<int>(lecture->size());
    },
};

}  // namespace

TFauxUsb::TFauxUsb() {
  Faux = this;
  Ancienne = InstallerFonctionsUsb(FonctionsFausses);
  // Bus[1].next and Peripheriques[3].next stay null from the zeroed members, which ends both
  // lists.
  Bus[0].next = &Bus[1];
  Bus[0].devices = &Peripheriques[0];
  Bus[1].devices = &Peripheriques[1];
  Peripheriques[1].next = &Peripheriques[2];
  Peripheriques[2].next = &Peripheriques[3];
  const int identifiants[4][2] = {{0x046D, 0xC31C},
                                  {0x1234, ProduitFaux},
                                  {VendeurFaux, ProduitFaux},
                                  {VendeurFaux, ProduitFaux}};
  for (int i = 0; i < 4; ++i) {
    Peripheriques[i].descriptor.idVendor = static_cast<std::uint16_t>(identifiants[i][0]);
    Peripheriques[i].descriptor.idProduct = static_cast<std::uint16_t>(identifiants[i][1]);
    std::snprintf(Peripheriques[i].filename, sizeof Peripheriques[i].filename, "%03d", i + 1);
  }
  std::snprintf(Bus[0].dirname, sizeof Bus[0].dirname, "001");
  std::snprintf(Bus[1].dirname, sizeof Bus[1].dirname, "002");
}

TFauxUsb::~TFauxUsb() {
  InstallerFonctionsUsb(Ancienne);
  Faux = nullptr;
}

// rfind from position 0 matches only at the start, so "re" picks "release", "reset" and "read"
// lines alike, and an empty prefix returns every call.
std::vector<std::string> TFauxUsb::AppelsDe(const std::string& debut) const {
  std::vector<std::string> choisis;
  for (const std::string& appel : Appels)
    if (appel.rfind(debut, 0) == 0) choisis.push_back(appel);
  return choisis;
}
