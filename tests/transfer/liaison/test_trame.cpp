// Frames: the CRC on the line, the request build, the reply checks and the build from text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/commun/InteractionScriptee.h"
#include "transfer/liaison/Trame.h"
#include "platform/Crc.h"

namespace {

using Octets = std::vector<std::uint8_t>;

// Copies the Longueur used bytes out of the frame's buffer.
Octets Contenu(const Trame& trame) { return Octets(trame.Octets, trame.Octets + trame.Longueur); }

// A request as the transfer window builds it: bytes, slave address 255, CRC.
Trame Requete(const Octets& octets) {
  // Address 255 goes in front, making PremierOctet 255, and the CRC goes at the end, so {0x11}
  // gives FF 11 80 4C.
  Trame trame;
  trame.Charger(octets.data(), static_cast<int>(octets.size()));
  trame.AjouterAdresse(255);
  trame.AjouterCrc();
  return trame;
}

// Joins 1 to combien with the separator and no trailing separator; Nombres(3, ",") is "1,2,3".
std::string Nombres(int combien, const std::string& separateur) {
  std::string texte;
  for (int i = 1; i <= combien; ++i) texte += (i > 1 ? separateur : "") + std::to_string(i);
  return texte;
}

}  // namespace

TEST(Trame, CrcModbusDeReference) {
  const std::string chiffres = "123456789";
  // 0x4B37 is the well-known Modbus check value for "123456789". With no bytes the CRC stays at
  // its 0xFFFF start.
  EXPECT_EQ(CalculerCrcModbus(reinterpret_cast<const std::uint8_t*>(chiffres.data()), 9), 0x4B37);
  EXPECT_EQ(CalculerCrcModbus(nullptr, 0), 0xFFFF);

  // Frames with their CRC on the line, low byte first.
  const struct {
    Octets Sans;
    Octets Ligne;
  } cas[] = {
      {{0x11}, {0xFF, 0x11, 0x80, 0x4C}},
      {{0x03, 0x00, 0x00, 0x00, 0x0A}, {0xFF, 0x03, 0x00, 0x00, 0x00, 0x0A, 0xD0, 0x13}},
  };
  // On the line the CRC goes low byte first: for FF 11 it is 0x4C80, sent as 80 4C.
  for (const auto& c : cas) EXPECT_EQ(Contenu(Requete(c.Sans)), c.Ligne);

  Trame modbus;
  const Octets exemple = {0x11, 0x03, 0x00, 0x6B, 0x00, 0x03};
  modbus.Charger(exemple.data(), 6).AjouterCrc();
  EXPECT_EQ(Contenu(modbus), (Octets{0x11, 0x03, 0x00, 0x6B, 0x00, 0x03, 0x76, 0x87}));
}

TEST(Trame, RequeteIdentificationEtSonTexte) {
  const Trame trame = Requete({0x11});
  EXPECT_EQ(trame.PremierOctet, 255);
  std::string texte = "ancien";
  // EnTexte replaces the text rather than appending to it, and ends each byte with a space: 0xFF
  // in hex mode, 255 in decimal.
  trame.EnTexte(texte, true);
  EXPECT_EQ(texte, "0xFF 0x11 0x80 0x4C ");
  trame.EnTexte(texte, false);
  EXPECT_EQ(texte, "255 17 128 76 ");
}

TEST(Trame, ToutOctetChangeFaitEchouerLeCrc) {
  const Trame bonne = Requete({0x65, 0x00, 0x00, 0x01, 0x20, 0x11, 0x13, 0x00, 0xFF});
  ASSERT_TRUE(bonne.VerifierCrc());
  // Tries every position against each of the 255 other values: 9 body bytes + address + 2 CRC
  // bytes make 12 positions.
  for (int i = 0; i < bonne.Longueur; ++i) {
    for (int valeur = 0; valeur < 256; ++valeur) {
      if (valeur == bonne.Octets[i]) continue;
      Trame changee = bonne;
      changee.Octets[i] = static_cast<std::uint8_t>(valeur);
      EXPECT_FALSE(changee.VerifierCrc()) << "byte " << i << " = " << valeur;
    }
  }
}

TEST(Trame, DeuxOctetsNePassentJamaisLeCrc) {
  // FF FF is the CRC of nothing: only the length rule refuses it.
  for (int a = 0; a < 256; ++a)
    for (int b = 0; b < 256; ++b) {
      const Octets deux = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)};
      Trame trame;
      // All 65 536 pairs go through the check.
      trame.Charger(deux.data(), 2);
      ASSERT_FALSE(trame.VerifierCrc()) << a << " " << b;
    }
}

TEST(Trame, ChargerCopierEtLimiteDe64) {
  Octets soixanteCinq(65);
  for (int i = 0; i < 65; ++i) soixanteCinq[i] = static_cast<std::uint8_t>(i + 1);

  Trame trame;
  // Charger copies up to 64 bytes and keeps the caller's pointer in Source. 65 bytes are refused,
  // leaving the frame empty.
  trame.Charger(soixanteCinq.data(), 64);
  EXPECT_EQ(trame.Longueur, 64);
  EXPECT_EQ(trame.PremierOctet, 1);
  EXPECT_EQ(trame.Source, soixanteCinq.data());
  EXPECT_EQ(trame.Octets[63], 64);
  trame.Charger(soixanteCinq.data(), 65);
  EXPECT_EQ(trame.Longueur, 0);

  Trame reponse;
  reponse.TempsReponse = 120;
  // ChargerReponse returns the first byte it copied (5 here) and keeps the TempsReponse set
  // beforehand. 65 bytes return 0 and leave an empty frame.
  EXPECT_EQ(reponse.ChargerReponse(soixanteCinq.data() + 4, 3), 5);
  EXPECT_EQ(Contenu(reponse), (Octets{5, 6, 7}));
  EXPECT_EQ(reponse.TempsReponse, 120);
  EXPECT_EQ(reponse.ChargerReponse(soixanteCinq.data(), 65), 0);
  EXPECT_EQ(reponse.Longueur, 0);

  const Trame requete = Requete({0x11});
  std::uint8_t tampon[4] = {9, 9, 9, 9};
  // Copier needs room for the whole frame: 3 bytes of room for a 4-byte frame returns 0 and writes
  // nothing.
  EXPECT_EQ(requete.Copier(tampon, 3), 0);
  EXPECT_EQ(tampon[0], 9);
  EXPECT_EQ(requete.Copier(tampon, 4), 4);
  EXPECT_EQ(Octets(tampon, tampon + 4), Contenu(requete));
}

TEST(Trame, AdresseEtCrcSeulementAvecDeLaPlace) {
  Trame vide;
  // Nothing is added to an empty frame, and 256 does not fit a byte, so the frame stays as it was.
  vide.AjouterAdresse(255);
  EXPECT_EQ(vide.Longueur, 0);

  Trame trame = Requete({0x11});
  const Octets avant = Contenu(trame);
  trame.AjouterAdresse(256);
  EXPECT_EQ(Contenu(trame), avant);

  // Full frames: nothing is written past the 64 bytes.
  Octets plein(64, 0xAA);
  Trame pleine;
  pleine.Charger(plein.data(), 64);
  pleine.AjouterAdresse(1);
  pleine.AjouterCrc();
  EXPECT_EQ(Contenu(pleine), plein);

  Octets presque(63, 0x55);
  Trame soixanteTrois;
  soixanteTrois.Charger(presque.data(), 63);
  // With 63 bytes the two CRC bytes do not fit and nothing is added, yet the one-byte address
  // still fits and goes in front.
  soixanteTrois.AjouterCrc();
  EXPECT_EQ(soixanteTrois.Longueur, 63);
  soixanteTrois.AjouterAdresse(7);
  EXPECT_EQ(soixanteTrois.Longueur, 64);
  EXPECT_EQ(soixanteTrois.PremierOctet, 7);

  Octets soixanteDeux(62, 0x33);
  Trame avecCrc;
  avecCrc.Charger(soixanteDeux.data(), 62);
  // 62 + 2 CRC bytes reaches exactly 64 and verifies.
  avecCrc.AjouterCrc();
  EXPECT_EQ(avecCrc.Longueur, 64);
  EXPECT_TRUE(avecCrc.VerifierCrc());
}

TEST(Trame, TexteVideSurTrameVideOuPleine) {
  std::string texte = "x";
  Trame().EnTexte(texte, true);
  EXPECT_EQ(texte, "");

  Octets octets(64, 0x0F);
  Trame trame;
  // A full 64-byte frame yields an empty text, while 63 bytes give 63 × 5 characters of "0x0F ".
  trame.Charger(octets.data(), 64).EnTexte(texte, true);
  EXPECT_EQ(texte, "");
  trame.Charger(octets.data(), 63).EnTexte(texte, true);
  EXPECT_EQ(texte.size(), 63u * 5);
}

TEST(TrameTexte, ConstructionDepuisUnTexte) {
  const struct {
    std::string Texte;
    bool Hexa;
    Octets Attendus;
  } cas[] = {
      {"", false, {}},
      {"1 2 3", false, {1, 2, 3}},
      {"1,2.3 4", false, {1, 2, 3, 4}},
      {"1  2", false, {1, 0, 2}},
      {"1 2,", false, {1, 2, 0}},
      {"256", false, {0}},
      {"-1", false, {0xFF}},
      {"A", false, {0}},
      {"12 x3 7", false, {12, 0, 7}},
      {"FF,0x10,$2", true, {0xFF, 0x10, 0x02}},
      {"ff 1A3", true, {0xFF, 0xA3}},
  };
  // Separators are space, comma and dot. An empty field, between two separators or after a last
  // one, gives 0. Numbers wrap to a byte (256 → 0, -1 → 0xFF) and non-numbers give 0. In hex mode,
  // 0x and $ are prefixes and 1A3 keeps its low byte A3.
  for (const auto& c : cas) {
    const Trame trame(c.Texte, c.Hexa);
    EXPECT_EQ(Contenu(trame), c.Attendus) << c.Texte;
    EXPECT_EQ(trame.Source, trame.Octets) << c.Texte;
    EXPECT_EQ(trame.PremierOctet, c.Attendus.empty() ? 0 : c.Attendus[0]) << c.Texte;
  }
}

TEST(TrameTexte, NombreHexadecimalInvalideMontreUneBoiteEtVideLaTrame) {
  // In hex mode, empty fields, a bad digit, an upper-case 0X or a bare prefix empty the whole
  // frame and leave one user message per text in Utilisateur().
  for (const std::string texte : {"1  2", "1 2,", "12 G7", "0X10", "$", "1 0x"}) {
    const Trame trame(texte, true);
    EXPECT_EQ(trame.Longueur, 0) << texte;
    EXPECT_EQ(Utilisateur().Prendre().size(), 1u) << texte;
  }
}

TEST(TrameTexte, PlusDe64NombresDebordent) {
  for (const bool hexa : {false, true}) {
    // 64 numbers exactly fill the frame; in hex mode "64" reads as 0x64.
    const Trame soixanteQuatre(Nombres(64, " "), hexa);
    EXPECT_EQ(soixanteQuatre.Longueur, 64);
    EXPECT_EQ(soixanteQuatre.Octets[63], hexa ? 0x64 : 64);

    // A 65th number, or a trailing comma after 64 that would add a 65th zero, throws
    // ErreurDebordement rather than truncating.
    for (const std::string& texte : {Nombres(65, " "), Nombres(64, ",") + ","}) {
      try {
        Trame trame(texte, hexa);
        ADD_FAILURE() << "no overflow for " << texte;
      } catch (const ErreurDebordement& erreur) {
        EXPECT_STREQ(erreur.what(), "Buffer OverFlow");
      }
    }
  }
}
