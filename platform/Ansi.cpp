#include "platform/Ansi.h"

#include <array>

namespace {

// 0x80-0x9F of Windows-1252; 0 marks the five unassigned bytes (kept as the C1 control of the
// same value, as Windows itself does when converting).
constexpr std::array<char16_t, 32> Table80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t VersUnicode(unsigned char octet) {
  if (octet >= 0x80 && octet <= 0x9F && Table80[octet - 0x80] != 0) return Table80[octet - 0x80];
  return octet;
}

char VersOctet(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < Table80.size(); ++i) {
    const char16_t attendu = Table80[i] != 0 ? Table80[i] : static_cast<char16_t>(0x80 + i);
    if (attendu == c) return static_cast<char>(0x80 + i);
  }
  return '?';
}

}  // namespace

QString DepuisAnsi(std::string_view texte) {
  QString resultat(static_cast<qsizetype>(texte.size()), Qt::Uninitialized);
  for (std::size_t i = 0; i < texte.size(); ++i)
    resultat[static_cast<qsizetype>(i)] = QChar(VersUnicode(static_cast<unsigned char>(texte[i])));
  return resultat;
}

std::string VersAnsi(const QString& texte) {
  std::string resultat;
  resultat.reserve(static_cast<std::size_t>(texte.size()));
  for (qsizetype i = 0; i < texte.size(); ++i) {
    const char16_t c = texte[i].unicode();
    // A surrogate pair is one character without a byte: one '?'.
    if (texte[i].isHighSurrogate() && i + 1 < texte.size() && texte[i + 1].isLowSurrogate()) ++i;
    resultat.push_back(VersOctet(c));
  }
  return resultat;
}
