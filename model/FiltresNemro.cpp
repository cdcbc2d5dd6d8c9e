// What a repeater puts in the panel image: its option bytes and the bitmaps of the items it shows,
// panel by panel.
#include <utility>

#include "database/FireBEmbed.h"
#include "database/LecturesEnregistrements.h"
#include "model/TCMSI.h"
#include "model/TNEMRO.h"
#include "ui/TForm1.h"

// Reads the repeater's info row from the configuration base by its identifier, then packs it with
// the overload below.
std::array<std::uint8_t, 3> TNEMRO::LireOctetsOptions() const {
  return LireOctetsOptions(LireInfoNemro(BaseConfig, Identifiant));
}

// Ten flags are packed low bit first: flags 0 to 7 fill byte 0, and flags 8 and 9 take bits 0 and
// 1 of byte 1. Bit 3 of byte 1 marks a repeater whose parent is a CMSI, and byte 2 stays zero. For
// example, only BUZZ_ONLY_LOCAL_ZONE (index 8) on a parent that is not a CMSI gives {0x00, 0x01,
// 0x00}.
std::array<std::uint8_t, 3> TNEMRO::LireOctetsOptions(const TInfoNemro& info) const {
  std::array<std::uint8_t, 3> octets{};
  const bool drapeaux[] = {info.STOP_SON_TO_ECS,     info.REARM_TO_ECS,
                           info.STOP_SON_TO_CMSI,    info.REARM_TO_CMSI,
                           info.ACCEPT_STOP_SON_DGT, info.ACCEPT_STOP_SON_AL,
                           info.BUZZ_ON_ALARM,       info.BUZZ_ON_FAULT,
                           info.BUZZ_ONLY_LOCAL_ZONE, info.SHOW_UNLOCAL_FAULT};
  for (int bit = 0; bit < 10; ++bit)
    if (drapeaux[bit]) octets[bit / 8] |= static_cast<std::uint8_t>(1 << (bit % 8));
  if (Parent && Parent->Type == tnCMSI) octets[1] |= 0x08;
  return octets;
}

// Each CMSI first numbers its functions into a compile list. An object is then numbered by its
// index in its panel's list, or a zone by its own Numero; an object whose panel has no list gets
// 0, which MettreBit ignores. In each filter, the mask starts all ones and every element clears
// its bit, while the neighbour and local sets start at zero and every member sets its bit.
void TNEMRO::ConstruireFiltres() {
  std::vector<std::pair<const TAdresse*, TListeCompil>> compils;
  for (TCMSI* cmsi : Form1->TabCMSI) {
    if (cmsi == nullptr) continue;
    TListeCompil liste;
    cmsi->NumeroterFonctions(liste);
    compils.emplace_back(cmsi, std::move(liste));
  }
  const auto numero = [&compils](const TAdresse* objet) {
    if (objet->Type == tnZone) return objet->Numero;
    for (const auto& [centrale, liste] : compils)
      if (centrale == objet->LireCentrale()) return liste.Index(objet);
    return 0;
  };
  for (TFiltreCentrale* filtre : Filtres) {
    filtre->Masque.fill(0xFF);
    filtre->BitsVoisines.fill(0);
    filtre->BitsLocales.fill(0);
    for (const TAdresse* objet : filtre->Elements) MettreBit(filtre->Masque, numero(objet), true);
    for (const TAdresse* objet : filtre->Voisines)
      MettreBit(filtre->BitsVoisines, numero(objet), false);
    for (const TAdresse* objet : filtre->Locales)
      MettreBit(filtre->BitsLocales, numero(objet), false);
  }
}

// Number b from 1 to 1024 maps to byte (b-1)/8 and bit (b-1)%8: b = 10 gives byte 1, mask 0x02.
// Any other b, 0 included, leaves the array as it was.
void TNEMRO::MettreBit(std::array<std::uint8_t, 128>& bits, int b, bool effacer) {
  if (b < 1 || b > 1024) return;
  const auto masque = static_cast<std::uint8_t>(1 << ((b - 1) % 8));
  if (effacer)
    bits[(b - 1) / 8] &= static_cast<std::uint8_t>(~masque);
  else
    bits[(b - 1) / 8] |= masque;
}
