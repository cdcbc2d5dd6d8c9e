#include "ui/LogoCMSI.h"

#include <algorithm>
#include <cstring>

namespace {

// Bytes 14 to 37 of the only bitmap accepted: a 40-byte information header, 18 x 16 pixels (bottom
// row first), one plane, one bit per pixel, no compression, 64 bytes of pixel rows.
constexpr std::array<std::uint8_t, 24> EnteteRequis{40, 0, 0, 0, 18, 0, 0, 0, 16, 0, 0, 0,
                                                    1,  0, 1, 0, 0,  0, 0, 0, 64, 0, 0, 0};
constexpr std::size_t DebutEntete = 14;
constexpr std::size_t OctetDecalage = 10;
constexpr std::size_t DebutPalette = 54;

QRgb CouleurPalette(std::span<const std::uint8_t> entree) {  // blue, green, red, unused
  return qRgb(entree[2], entree[1], entree[0]);
}

}  // namespace

std::optional<TLogoImporte> LireBitmapLogo(std::span<const std::uint8_t> debut) {
  debut = debut.first(std::min<std::size_t>(debut.size(), TailleLueLogo));
  if (debut.size() < DebutEntete + EnteteRequis.size() || debut[0] != 'B' || debut[1] != 'M' ||
      !std::equal(EnteteRequis.begin(), EnteteRequis.end(), debut.begin() + DebutEntete))
    return std::nullopt;
  // Only the low byte of the offset counts: the rows must lie within the bytes read.
  const std::size_t p = debut[OctetDecalage];
  if (p + std::tuple_size_v<TLignesLogo> > debut.size()) return std::nullopt;
  TLogoImporte logo{};
  std::copy_n(debut.begin() + p, logo.Lignes.size(), logo.Lignes.begin());
  logo.Palette = {CouleurPalette(debut.subspan(DebutPalette, 4)),
                  CouleurPalette(debut.subspan(DebutPalette + 4, 4))};
  for (int i = 0; i < 16; ++i) {
    const std::uint8_t b0 = logo.Lignes[4 * i];
    const std::uint8_t b1 = logo.Lignes[4 * i + 1];
    const std::uint8_t b2 = logo.Lignes[4 * i + 2];
    std::uint8_t* rangee = &logo.Octets[3 * (15 - i)];
    rangee[0] = b0 >> 2;
    rangee[1] = static_cast<std::uint8_t>((b0 & 3) << 4 | b1 >> 4);
    rangee[2] = static_cast<std::uint8_t>((b1 & 0x0F) << 2 | b2 >> 6);
  }
  return logo;
}

TLignesLogo LignesLogo(const TOctetsLogo& octets) {
  TLignesLogo lignes{};
  for (int rangee = 0; rangee < 16; ++rangee) {
    const std::uint8_t g0 = octets[3 * rangee];
    const std::uint8_t g1 = octets[3 * rangee + 1];
    const std::uint8_t g2 = octets[3 * rangee + 2];
    std::uint8_t* ligne = &lignes[4 * (15 - rangee)];
    ligne[0] = static_cast<std::uint8_t>(g0 << 2 | g1 >> 4);
    ligne[1] = static_cast<std::uint8_t>((g1 & 0x0F) << 4 | g2 >> 2);
    ligne[2] = static_cast<std::uint8_t>((g2 & 3) << 6);
  }
  return lignes;
}

TLignesApercu EcrireLignesLogo(const TLignesLogo& lignes) {
  constexpr std::uint8_t Paires[4] = {0x00, 0x0F, 0xF0, 0xFF};
  TLignesApercu apercu{};
  auto sortie = apercu.begin();
  for (int i = 0; i < 16; ++i) {
    std::array<std::uint8_t, 12> ligne{};
    for (int b = 0; b < 3; ++b)
      for (int paire = 0; paire < 4; ++paire)
        ligne[4 * b + paire] = Paires[lignes[4 * i + b] >> (6 - 2 * paire) & 3];
    for (int fois = 0; fois < 4; ++fois) sortie = std::copy(ligne.begin(), ligne.end(), sortie);
  }
  return apercu;
}

QImage ApercuLogo(const TLignesLogo& lignes, const TPaletteLogo& palette) {
  const TLignesApercu apercu = EcrireLignesLogo(lignes);
  QImage image(72, 64, QImage::Format_Mono);
  image.setColorTable({palette[0], palette[1]});
  // A one-bit row of 72 pixels takes 12 bytes in the image too; the bitmap's rows run bottom up.
  for (int y = 0; y < 64; ++y)
    std::memcpy(image.scanLine(y), &apercu[static_cast<std::size_t>(63 - y) * 12],
                std::min<qsizetype>(12, image.bytesPerLine()));
  return image;
}
