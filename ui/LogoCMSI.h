#pragma once
// The panel logo on its way through the CMSI dialog: the small one-bit bitmap a user imports, the
// 48 stored bytes, and the 72 x 64 preview in which every logo pixel is a block of 4 x 4.
#include <QImage>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "database/TexteLogo.h"

// The pixel rows of a logo as a one-bit bitmap holds them: 16 rows of 4 bytes, bottom row first,
// the 18 pixels of a row from the most significant bit of its first byte.
using TLignesLogo = std::array<std::uint8_t, 64>;

// The rows of the 72 x 64 preview, bottom row first, 12 bytes each.
using TLignesApercu = std::array<std::uint8_t, 64 * 12>;

// The colours of the bits 0 and 1.
using TPaletteLogo = std::array<QRgb, 2>;

// Black for 0, white for 1: how a stored logo is shown.
inline constexpr TPaletteLogo PaletteLogoStocke{0xFF000000u, 0xFFFFFFFFu};

// How much of a chosen file the import reads.
inline constexpr int TailleLueLogo = 126;

struct TLogoImporte {
  TOctetsLogo Octets;
  TLignesLogo Lignes;   // the file's own rows, as the preview shows them
  TPaletteLogo Palette; // the file's own colours
};

// The logo in the first bytes of a bitmap file (at most TailleLueLogo of them): nothing unless
// they begin an 18 x 16 one-bit uncompressed bitmap with a 40-byte information header whose 64
// bytes of pixel rows (from the offset in byte 10) lie all within them. Never reads past them.
std::optional<TLogoImporte> LireBitmapLogo(std::span<const std::uint8_t> debut);

// The bitmap rows of the stored bytes (the pixels beyond the 18th of a row clear).
TLignesLogo LignesLogo(const TOctetsLogo& octets);

// The preview's rows: each bit of the first three bytes of a row becomes four, each row four.
TLignesApercu EcrireLignesLogo(const TLignesLogo& lignes);

// The 72 x 64 preview of the rows in those colours.
QImage ApercuLogo(const TLignesLogo& lignes, const TPaletteLogo& palette);
