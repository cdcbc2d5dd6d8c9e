// The Windows-1252 code page, whatever the machine's locale, checked against the C library's own
// converter; the program's narrow literals are in that code page.
#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <string>

#include "platform/Ansi.h"

namespace {

// The character the C library gives for one Windows-1252 byte; nothing for an unassigned byte.
std::optional<char16_t> SelonLaBibliothequeC(unsigned char octet) {
  iconv_t conversion = iconv_open("UTF-16LE", "CP1252");
  EXPECT_NE(conversion, reinterpret_cast<iconv_t>(-1));
  char entree[1] = {static_cast<char>(octet)};
  unsigned char sortie[4] = {};
  char* e = entree;
  char* s = reinterpret_cast<char*>(sortie);
  std::size_t restant = 1, place = sizeof sortie;
  const std::size_t resultat = iconv(conversion, &e, &restant, &s, &place);
  iconv_close(conversion);
  if (resultat == static_cast<std::size_t>(-1) || place != 2) return std::nullopt;
  return static_cast<char16_t>(sortie[0] | (sortie[1] << 8));
}

TEST(Ansi, ChaqueOctetDe80AFF) {
  int nonAttribues = 0;
  for (int octet = 0x80; octet <= 0xFF; ++octet) {
    const std::string texte(1, static_cast<char>(octet));
    const QString caractere = DepuisAnsi(texte);
    ASSERT_EQ(caractere.size(), 1) << std::hex << octet;
    if (const auto attendu = SelonLaBibliothequeC(static_cast<unsigned char>(octet))) {
      EXPECT_EQ(caractere[0].unicode(), *attendu) << std::hex << octet;
    } else {
      // The unassigned bytes keep the control character of the same value, as Windows does.
      ++nonAttribues;
      EXPECT_EQ(caractere[0].unicode(), octet) << std::hex << octet;
    }
    EXPECT_EQ(VersAnsi(caractere), texte) << std::hex << octet;
  }
  EXPECT_EQ(nonAttribues, 5);
  for (int octet : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
    EXPECT_FALSE(SelonLaBibliothequeC(static_cast<unsigned char>(octet))) << std::hex << octet;
}

TEST(Ansi, UnCaractereHorsDuCodeDonneUnPointDInterrogation) {
  EXPECT_EQ(VersAnsi(QString::fromUtf16(u"\u0100a\u4E2Db\u2190")), "?a?b?");
  // A character outside the basic plane is one '?' (not one per surrogate).
  EXPECT_EQ(VersAnsi(QString::fromUtf16(u"x\U0001F600y")), "x?y");
  EXPECT_EQ(VersAnsi(QString::fromUtf16(u"Temp\u00E9rature 20\u00B0 \u20AC \u0152")),
            "Temp\xE9rature 20\xB0 \x80 \x8C");
  const std::string octets7("\0a\x7F", 3);
  EXPECT_EQ(VersAnsi(DepuisAnsi(octets7)), octets7);
}

TEST(Ansi, LesLitterauxEtroitsSontEnWindows1252) {
  EXPECT_EQ(std::string("°"), "\xB0");
  EXPECT_EQ(std::string("é€"), "\xE9\x80");
  EXPECT_EQ(DepuisAnsi("Zone n°3 été"), QString::fromUtf16(u"Zone n\u00B03 \u00E9t\u00E9"));
}

}  // namespace
