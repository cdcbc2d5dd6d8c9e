// The simulated panel answers as the protocol lays the replies out, so the link and the transfer
// window can be tested against it.
#include <gtest/gtest.h>

#include <string>

#include "platform/Crc.h"
#include "tools/simulateur/CentraleSimulee.h"

namespace {

TOctets Requete(TOctets corps) {
  corps.insert(corps.begin(), 0xFF);
  AjouterCrcModbus(corps);
  return corps;
}

TOctets Bloc(std::uint32_t adresse, std::uint8_t motif) {
  TOctets corps = {0x65, static_cast<std::uint8_t>(adresse >> 24),
                   static_cast<std::uint8_t>(adresse >> 16), static_cast<std::uint8_t>(adresse >> 8),
                   static_cast<std::uint8_t>(adresse)};
  for (int i = 0; i < 32; ++i) corps.push_back(static_cast<std::uint8_t>(motif + i));
  return Requete(corps);
}

std::string Texte(const TOctets& o, std::size_t debut, std::size_t longueur) {
  return std::string(o.begin() + static_cast<std::ptrdiff_t>(debut),
                     o.begin() + static_cast<std::ptrdiff_t>(debut + longueur));
}

bool CrcJuste(const TOctets& trame) {
  TOctets sans(trame.begin(), trame.end() - 2);
  AjouterCrcModbus(sans);
  return sans == trame;
}

}  // namespace

TEST(CentraleSimulee, IdentificationDansLesDeuxDispositions) {
  TCentraleSimulee centrale;
  centrale.Nom = "BRENLOW";
  centrale.SousIdentifiant = 3;
  centrale.VersionMajeure = 1;
  centrale.VersionMineure = 10;
  centrale.Texte = "ABCDEFGH";
  TOctets r = centrale.Repondre(Requete({0x11})).Octets;
  ASSERT_TRUE(CrcJuste(r));
  const std::size_t n = r[2];
  ASSERT_EQ(r.size(), n + 5);
  EXPECT_EQ(r[4], 0xFF);
  EXPECT_EQ(Texte(r, 6, 8), std::string("BRENLOW\0", 8));
  const std::size_t g = n - 12;  // the group of 15 ends at the last data byte
  EXPECT_EQ(g, 14u);
  EXPECT_EQ(r[g], 3);
  EXPECT_EQ(r[g + 1], 1);
  EXPECT_EQ(r[g + 2], 10);
  EXPECT_EQ(Texte(r, g + 4, 8), "ABCDEFGH");

  centrale.AncienneDisposition = true;
  r = centrale.Repondre(Requete({0x11})).Octets;
  ASSERT_TRUE(CrcJuste(r));
  EXPECT_EQ(r[3], 7);
  EXPECT_NE(r[4], 0xFF);
  EXPECT_EQ(Texte(r, 4, 7), "BRENLOW");
  EXPECT_EQ(r[11], 3);
  EXPECT_EQ(r[12], 1);
  EXPECT_EQ(r[13], 10);
  EXPECT_EQ(Texte(r, 14, 8), "ABCDEFGH");
}

TEST(CentraleSimulee, TelechargementLectureHorlogeEtFin) {
  TCentraleSimulee centrale;
  centrale.AdresseEsclave = 5;
  std::uint16_t crc = 0xFFFF;
  for (std::uint32_t i = 0; i < 2; ++i) {
    const TOctets bloc = Bloc(i * 32, static_cast<std::uint8_t>(i * 32));
    crc = CalculerCrc16(bloc.data() + 6, 32, crc);
    const TOctets r = centrale.Repondre(bloc).Octets;
    ASSERT_TRUE(CrcJuste(r));
    EXPECT_EQ(r[1], 0x65);
  }
  const TOctets lue = centrale.Repondre(Requete({0x64, 0, 0, 0, 4, 0, 4})).Octets;
  ASSERT_EQ(lue.size(), 9u);
  EXPECT_EQ(TOctets(lue.begin() + 3, lue.begin() + 7), (TOctets{4, 5, 6, 7}));

  const TOctets heure = {0x10, 0xFF, 0xF8, 0x00, 0x04, 0x08, 0x07, 0xDD, 12, 31, 6, 23, 59, 58};
  EXPECT_EQ(centrale.Repondre(Requete(heure)).Octets[1], 0x10);
  EXPECT_TRUE(centrale.Horloge.Recue);
  EXPECT_EQ(centrale.Horloge.Annee, 2013);
  EXPECT_EQ(centrale.Horloge.JourSemaine, 6);
  EXPECT_EQ(centrale.Horloge.Seconde, 58);

  const auto fin = [&](std::uint16_t c, std::uint8_t esclave) {
    return centrale.Repondre(Requete({0x66, static_cast<std::uint8_t>(c >> 8),
                                      static_cast<std::uint8_t>(c & 0xFF), esclave}))
        .Octets;
  };
  EXPECT_EQ(fin(crc ^ 1, 5), Requete({0xE6, 255}));
  EXPECT_EQ(fin(crc, 6), Requete({0xE6, 2}));
  EXPECT_FALSE(centrale.DerniereFinCorrecte);
  EXPECT_EQ(fin(crc, 5), Requete({0x66}));
  EXPECT_TRUE(centrale.DerniereFinCorrecte);
  EXPECT_EQ(centrale.FinsRecues, 3);
}

TEST(CentraleSimulee, PannesEtRequetesRefusees) {
  TCentraleSimulee centrale;
  // Another function, a request with a wrong CRC.
  EXPECT_EQ(centrale.Repondre(Requete({0x03, 0, 0})).Octets, Requete({0x83, 1}));
  TOctets abimee = Requete({0x11});
  abimee.back() ^= 1;
  EXPECT_TRUE(centrale.Repondre(abimee).Octets.empty());

  centrale.Pannes = {{TGenrePanne::Exception, 6}, {TGenrePanne::Exception, 6},
                     {TGenrePanne::Silence},      {TGenrePanne::MauvaisCrc},
                     {TGenrePanne::TropLong, 65}, {TGenrePanne::TropCourt, 2},
                     {TGenrePanne::Coupure, 5, 300}};
  const TOctets identification = Requete({0x11});
  EXPECT_EQ(centrale.Repondre(identification).Octets, Requete({0x91, 6}));
  EXPECT_EQ(centrale.Repondre(identification).Octets, Requete({0x91, 6}));
  EXPECT_TRUE(centrale.Repondre(identification).Octets.empty());
  EXPECT_FALSE(CrcJuste(centrale.Repondre(identification).Octets));
  const TOctets longue = centrale.Repondre(identification).Octets;
  EXPECT_EQ(longue.size(), 65u);
  EXPECT_TRUE(CrcJuste(longue));
  EXPECT_EQ(centrale.Repondre(identification).Octets, Requete({0x11}));
  const TReponseCentrale coupee = centrale.Repondre(identification);
  EXPECT_EQ(coupee.CoupureApres, 5);
  EXPECT_EQ(coupee.DureeCoupure, 300);
  EXPECT_TRUE(CrcJuste(coupee.Octets));

  centrale.PanneRemanente = {TGenrePanne::Silence};
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(centrale.Repondre(identification).Octets.empty());
  EXPECT_EQ(centrale.Requetes.size(), 11u);
}
