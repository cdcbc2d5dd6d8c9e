// When a reply is whole, by the shape of the request it answers.
#include <gtest/gtest.h>

#include <string>

#include "tools/simulateur/CentraleSimulee.h"
#include "transfer/liaison/Protocole.h"

namespace {

// Appends the Modbus CRC to a copy: the six bytes below become eight.
TOctets AvecCrc(TOctets octets) {
  AjouterCrcModbus(octets);
  return octets;
}

TOctets Sans(TOctets octets, std::size_t nombre) {
  octets.resize(octets.size() - nombre);
  return octets;
}

// Flips the lowest bit of the last byte, which is a CRC byte, so the length stays right but the
// CRC no longer matches.
TOctets Abime(TOctets octets) {
  octets.back() ^= 0x01;
  return octets;
}

}  // namespace

TEST(FormeReponse, EntiereAuBonNombreDOctetsEtAuCrcJuste) {
  // An identification reply with 3 data bytes: 8 bytes in all.
  const TOctets identification = AvecCrc({0xFF, 0x11, 0x03, 0x00, 0xFF, 0x00});
  // A write reply of fixed length: six bytes and then the CRC, eight bytes in all.
  const TOctets bloc = AvecCrc({0xFF, 0x65, 0x00, 0x00, 0x00, 0x20});
  // 0xE5 is the write function 0x65 with its exception bit, and 0x03 is the code: five bytes with
  // the CRC, and one byte more makes it too long.
  const TOctets exception = AvecCrc({0xFF, 0xE5, 0x03});
  // Its count says 3 but the CRC happens to be right after 2 data bytes: not yet whole.
  const TOctets compteFaux = AvecCrc({0xFF, 0x11, 0x03, 0x00, 0xFF});
  const struct {
    const char* Cas;
    TFormeReponse Forme;
    TOctets Recu;
    bool Entiere;
  } cas[] = {
      {"identification entiere", FormeReponsePour(FctIdentification), identification, true},
      {"identification sans son dernier octet", FormeReponsePour(FctIdentification),
       Sans(identification, 1), false},
      {"identification au CRC faux", FormeReponsePour(FctIdentification), Abime(identification),
       false},
      {"CRC juste avant le compte", FormeReponsePour(FctIdentification), compteFaux, false},
      {"le compte pas encore arrive", FormeReponsePour(FctIdentification), {0xFF, 0x11}, false},
      {"bloc ecrit", FormeReponsePour(FctEcriture), bloc, true},
      {"bloc sans son dernier octet", FormeReponsePour(FctEcriture), Sans(bloc, 1), false},
      {"reponse a une autre fonction", FormeReponsePour(FctLecture), bloc, false},
      {"exception de la fonction", FormeReponsePour(FctEcriture), exception, true},
      {"exception d'une autre fonction", FormeReponsePour(FctLecture), exception, false},
      {"exception a la fonction comptee", FormeReponsePour(FctIdentification),
       AvecCrc({0xFF, 0x91, 0x06}), true},
      {"exception trop longue", FormeReponsePour(FctEcriture), AvecCrc({0xFF, 0xE5, 0x03, 0x00}),
       false},
      {"forme inconnue", ReponseQuelconque(), bloc, false},
      {"un octet", FormeReponsePour(FctEcriture), {0xFF}, false},
      {"rien", FormeReponsePour(FctEcriture), {}, false},
  };
  // Each case hands over the whole buffer at once. An exception counts as whole only when its
  // function matches the request's, and ReponseQuelconque does not take even a whole, correct
  // write reply as ended.
  for (const auto& c : cas)
    EXPECT_EQ(c.Forme.EstEntiere(c.Recu.data(), static_cast<int>(c.Recu.size())), c.Entiere)
        << c.Cas;
}
