// The simulated panel answers as the protocol lays the replies out, so the link and the transfer
// window can be tested against it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Crc.h"
#include "tests/commun/Environnement.h"
#include "tools/simulateur/CentraleSimulee.h"
#include "tools/simulateur/OptionsSimulateur.h"
#include "transfer/liaison/Trame.h"

namespace {

// Prepends the address byte 0xFF and appends the Modbus CRC, so Requete({0x11}) gives FF 11 plus
// two CRC bytes. Expected replies built this way can be compared byte for byte with what the panel
// returns.
TOctets Requete(TOctets corps) {
  corps.insert(corps.begin(), 0xFF);
  AjouterCrcModbus(corps);
  return corps;
}

// Builds a 0x65 write of 32 bytes: the address big-endian in four bytes, then motif, motif+1 and
// so on, wrapping past 255. With the 0xFF prefix and the CRC the frame is 40 bytes and its data
// start at index 6, hence bloc.data() + 6 in the CRC loops. Bloc(32, 32) carries address 00 00 00
// 20 and bytes 32 to 63.
TOctets Bloc(std::uint32_t adresse, std::uint8_t motif) {
  TOctets corps = {0x65, static_cast<std::uint8_t>(adresse >> 24),
                   static_cast<std::uint8_t>(adresse >> 16), static_cast<std::uint8_t>(adresse >> 8),
                   static_cast<std::uint8_t>(adresse)};
  for (int i = 0; i < 32; ++i) corps.push_back(static_cast<std::uint8_t>(motif + i));
  return Requete(corps);
}

// Returns longueur bytes from debut as a string, zero bytes included; the caller keeps debut +
// longueur within the vector.
std::string Texte(const TOctets& o, std::size_t debut, std::size_t longueur) {
  return std::string(o.begin() + static_cast<std::ptrdiff_t>(debut),
                     o.begin() + static_cast<std::ptrdiff_t>(debut + longueur));
}

bool CrcJuste(const TOctets& trame) {
  return CrcTrameJuste(trame.data(), static_cast<int>(trame.size()));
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
  // r[2] counts the data bytes. Address, function, count and the two CRC bytes make up the other
  // five, so n = 26 gives a 31-byte reply.
  const std::size_t n = r[2];
  ASSERT_EQ(r.size(), n + 5);
  // The two layouts differ at byte 4: it is 0xFF here, and something else once AncienneDisposition
  // is set.
  EXPECT_EQ(r[4], 0xFF);
  // The name sits at byte 6, zero-padded to eight bytes.
  EXPECT_EQ(Texte(r, 6, 8), std::string("BRENLOW\0", 8));
  const std::size_t g = n - 12;  // the group of 15 ends at the last data byte
  EXPECT_EQ(g, 14u);
  EXPECT_EQ(r[g], 3);
  EXPECT_EQ(r[g + 1], 1);
  EXPECT_EQ(r[g + 2], 10);
  EXPECT_EQ(Texte(r, g + 4, 8), "ABCDEFGH");

  // In the old layout r[3] is the name length (7) and the name follows at byte 4 with no zero. The
  // sub-identifier, the two versions and the text come right after it, at 11, 12, 13 and 14.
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
  // Two blocks at addresses 0 and 32 carry bytes 0 to 63. crc chains CalculerCrc16 over each
  // block's 32 data bytes, starting from 0xFFFF, and is the value the end request must carry.
  for (std::uint32_t i = 0; i < 2; ++i) {
    const TOctets bloc = Bloc(i * 32, static_cast<std::uint8_t>(i * 32));
    crc = CalculerCrc16(bloc.data() + 6, 32, crc);
    const TOctets r = centrale.Repondre(bloc).Octets;
    ASSERT_TRUE(CrcJuste(r));
    EXPECT_EQ(r[1], 0x65);
  }
  // Reads 4 bytes (last pair 0, 4) at address 4 (bytes 0, 0, 0, 4). Block 0 wrote 0 to 31 there,
  // so the data are 4 to 7, and the reply is 3 header bytes + 4 + 2 CRC bytes = 9.
  const TOctets lue = centrale.Repondre(Requete({0x64, 0, 0, 0, 4, 0, 4})).Octets;
  ASSERT_EQ(lue.size(), 9u);
  EXPECT_EQ(TOctets(lue.begin() + 3, lue.begin() + 7), (TOctets{4, 5, 6, 7}));

  // The bytes 0x07, 0xDD give the year 0x07DD = 2013; weekday 6 and second 58 are expected from
  // the bytes that follow.
  const TOctets heure = {0x10, 0xFF, 0xF8, 0x00, 0x04, 0x08, 0x07, 0xDD, 12, 31, 6, 23, 59, 58};
  EXPECT_EQ(centrale.Repondre(Requete(heure)).Octets[1], 0x10);
  EXPECT_TRUE(centrale.Horloge.Recue);
  EXPECT_EQ(centrale.Horloge.Annee, 2013);
  EXPECT_EQ(centrale.Horloge.JourSemaine, 6);
  EXPECT_EQ(centrale.Horloge.Seconde, 58);

  // Builds an end request: 0x66, the CRC high byte first, then the slave byte.
  const auto fin = [&](std::uint16_t c, std::uint8_t esclave) {
    return centrale.Repondre(Requete({0x66, static_cast<std::uint8_t>(c >> 8),
                                      static_cast<std::uint8_t>(c & 0xFF), esclave}))
        .Octets;
  };
  // A CRC with one bit flipped is answered with 0xE6 code 255, and a wrong slave byte with code 2
  // and no correct end recorded. Only the right pair gets the plain 0x66 echo, and FinsRecues
  // counts all three.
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
  // Flipping the last CRC bit makes the panel stay silent, while the unserved 0x03 above came back
  // with 0x80 added and code 1.
  TOctets abimee = Requete({0x11});
  abimee.back() ^= 1;
  EXPECT_TRUE(centrale.Repondre(abimee).Octets.empty());

  // Pannes is consumed one entry per request, in order. The entries are two busy exceptions (code
  // 6, so 0x11 turns into 0x91), a silence, a spoiled CRC, a 65-byte reply with a valid CRC, and a
  // reply cut to address and function that equals the request itself. Last come a line cut after 5
  // bytes for 300 and 3 trailing 0x55 bytes spaced by 20.
  centrale.Pannes = {{TGenrePanne::Exception, 6}, {TGenrePanne::Exception, 6},
                     {TGenrePanne::Silence},      {TGenrePanne::MauvaisCrc},
                     {TGenrePanne::TropLong, 65}, {TGenrePanne::TropCourt, 2},
                     {TGenrePanne::Coupure, 5, 300}, {TGenrePanne::Traine, 3, 20}};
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
  const TReponseCentrale trainee = centrale.Repondre(identification);
  EXPECT_TRUE(CrcJuste(trainee.Octets));
  EXPECT_EQ(trainee.Traine, TOctets(3, 0x55));
  EXPECT_EQ(trainee.IntervalleTraine, 20);

  // PanneRemanente is not consumed and strikes every request while it is set. Twelve requests are
  // recorded for the thirteen calls made since construction.
  centrale.PanneRemanente = {TGenrePanne::Silence};
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(centrale.Repondre(identification).Octets.empty());
  EXPECT_EQ(centrale.Requetes.size(), 12u);

  // A block answered as if it were an end of download.
  centrale.PanneRemanente = {};
  // AutreFonction 0x66 answers the block as an end of download: 0x66 and four zero bytes under a
  // valid CRC.
  centrale.Pannes = {{TGenrePanne::AutreFonction, 0x66}};
  EXPECT_EQ(centrale.Repondre(Bloc(0, 0x40)).Octets, Requete({0x66, 0, 0, 0, 0}));
}

TEST(CentraleSimulee, UneRequetePerdueOuRefuseeNEstPasExecutee) {
  // Each case puts one fault on a single block write. Silence and exceptions leave the block
  // unwritten, while faults that spoil only the reply let it be written, and every case still
  // records the request.
  const struct {
    const char* Cas;
    TPanne Panne;
    bool Executee;
    bool Reponse;
  } cas[] = {
      {"requete perdue", {TGenrePanne::Silence}, false, false},
      {"centrale occupee", {TGenrePanne::Exception, 6}, false, true},
      {"exception", {TGenrePanne::Exception, 2}, false, true},
      {"reponse perdue", {TGenrePanne::ReponsePerdue}, true, false},
      {"CRC abime au retour", {TGenrePanne::MauvaisCrc}, true, true},
      {"reponse d'une autre fonction", {TGenrePanne::AutreFonction, 0x66}, true, true},
  };
  for (const auto& c : cas) {
    TCentraleSimulee centrale;
    centrale.Pannes.push_back(c.Panne);
    const TReponseCentrale reponse = centrale.Repondre(Bloc(0, 0x40));
    EXPECT_EQ(!reponse.Octets.empty(), c.Reponse) << c.Cas;
    EXPECT_EQ(centrale.BlocsEcrits, c.Executee ? 1 : 0) << c.Cas;
    EXPECT_EQ(centrale.Executees.size(), c.Executee ? 1u : 0u) << c.Cas;
    EXPECT_EQ(centrale.Image.empty(), !c.Executee) << c.Cas;
    EXPECT_EQ(centrale.Requetes.size(), 1u) << c.Cas;
  }
}

TEST(CentraleSimulee, UnBlocEnvoyeDeNouveauNeFaussePasLaFin) {
  TCentraleSimulee centrale;
  // Block 2 finds the panel busy, then its reply is lost, then it goes through.
  centrale.Pannes = {{TGenrePanne::Exception, 6, 0, 0x65, 3},
                     {TGenrePanne::ReponsePerdue, 0, 0, 0x65, 4}};
  // Ranks count the 0x65 requests from one. Block 2 is the third and finds the panel busy. Its
  // first resend is the fourth, written but unanswered, and the second resend goes through, so 8
  // blocks take 10 requests and 9 writes.
  std::uint16_t crc = 0xFFFF;
  for (std::uint32_t i = 0; i < 8; ++i) {
    const TOctets bloc = Bloc(i * 32, static_cast<std::uint8_t>(i));
    crc = CalculerCrc16(bloc.data() + 6, 32, crc);
    // A block counts as done only when the reply is the echo of its function and address bytes
    // (bloc[1] to bloc[5]) under a fresh CRC. A busy exception or a silence sends it again.
    while (centrale.Repondre(bloc).Octets != Requete(TOctets(bloc.begin() + 1, bloc.begin() + 6))) {
    }
  }
  EXPECT_EQ(centrale.Requetes.size(), 10u);
  EXPECT_EQ(centrale.BlocsEcrits, 9);  // block 2 twice
  // The panel's download CRC equals the one over the eight distinct blocks, even though block 2
  // was written twice at the same address.
  EXPECT_EQ(centrale.CrcTelecharge(), crc);
  const TOctets fin = {0x66, static_cast<std::uint8_t>(crc >> 8),
                       static_cast<std::uint8_t>(crc & 0xFF), 2};
  // The default panel accepts slave byte 2 in the end request.
  EXPECT_EQ(centrale.Repondre(Requete(fin)).Octets, Requete({0x66}));
  EXPECT_TRUE(centrale.DerniereFinCorrecte);
}

TEST(CentraleSimulee, LesPannesViseesAttendentLeurRequete) {
  TCentraleSimulee centrale;
  // Function 0x65 holds the silence back until the first block, and -1 with rank 3 lets the busy
  // exception strike whatever the third request is. The remanent bad CRC hits only the 0x64 reads.
  centrale.Pannes = {{TGenrePanne::Silence, 0, 0, 0x65}, {TGenrePanne::Exception, 6, 0, -1, 3}};
  centrale.PanneRemanente = {TGenrePanne::MauvaisCrc, 0, 0, 0x64};
  const TOctets identification = Requete({0x11});
  const TOctets bloc = Bloc(0, 0);
  const TOctets lecture = Requete({0x64, 0, 0, 0, 0, 0, 4});
  EXPECT_EQ(centrale.Repondre(identification).Octets[1], 0x11);     // 1
  EXPECT_TRUE(centrale.Repondre(bloc).Octets.empty());              // 2: the write's fault
  EXPECT_EQ(centrale.Repondre(identification).Octets, Requete({0x91, 6}));  // 3: the third
  EXPECT_EQ(centrale.Repondre(bloc).Octets[1], 0x65);               // 4
  EXPECT_FALSE(CrcJuste(centrale.Repondre(lecture).Octets));        // 5: every read
  EXPECT_TRUE(CrcJuste(centrale.Repondre(identification).Octets));  // 6
  EXPECT_FALSE(CrcJuste(centrale.Repondre(lecture).Octets));
  // Targeted faults leave the queue once they strike.
  EXPECT_TRUE(centrale.Pannes.empty());
}

TEST(CentraleSimulee, GroupeDIdentificationDeplaceOuEntameParLeNom) {
  const struct {
    const char* Cas;
    std::string Nom;
    int Remplissage;
    int NomDansGroupe;
    bool GroupeApresLeZero;  // where the group lies: just after the name's zero, or at N - 12
    bool GroupeEnNMoins12;
  } cas[] = {
      {"groupe juste apres le nom", "BRENLOW", 0, 0, true, true},
      {"remplissage apres le nom", "BRENLOW", 4, 0, false, true},
      {"nom long et remplissage", "BRENLOW-LONG", 1, 0, false, true},
      {"nom entamant le groupe d'un octet", "BRENLOW", 0, 1, true, false},
      {"nom entamant le groupe de trois octets", "BRENLOW", 0, 3, true, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    TCentraleSimulee centrale;
    centrale.Nom = c.Nom;
    centrale.SousIdentifiant = 9;
    centrale.VersionMajeure = 1;
    centrale.VersionMineure = 8;
    centrale.Texte = "ABCDEFGH";
    centrale.RemplissageApresNom = c.Remplissage;
    centrale.NomDansGroupe = c.NomDansGroupe;
    const TOctets r = centrale.Repondre(Requete({0x11})).Octets;
    ASSERT_TRUE(CrcJuste(r));
    const std::size_t n = r[2];
    ASSERT_EQ(r.size(), n + 5);
    // The name starts at byte 6 and is followed by one zero byte, so a seven-letter name puts that
    // zero at 13.
    const std::size_t zero = 6 + c.Nom.size();
    EXPECT_EQ(Texte(r, 6, c.Nom.size()), c.Nom);
    EXPECT_EQ(r[zero], 0);
    // The reader's rule: just after the zero, raised to N - 12.
    const std::size_t g = std::max(zero + 1, n - 12);
    // With a seven-letter name and no padding, zero + 1 = 14 and n - 12 = 14, so both flags hold.
    // Padding or a longer name pushes n - 12 past zero + 1. A name entering the group pulls n - 12
    // below zero + 1, so the group stays just after the zero.
    EXPECT_EQ(g == zero + 1, c.GroupeApresLeZero);
    EXPECT_EQ(g == n - 12, c.GroupeEnNMoins12);
    EXPECT_EQ(r[g], 9);
    EXPECT_EQ(r[g + 1], 1);
    EXPECT_EQ(r[g + 2], 8);
    EXPECT_EQ(Texte(r, g + 4, 8), "ABCDEFGH");
  }
}

TEST(CentraleSimulee, NombreAnnonceAuDelaDeLaTrame) {
  TCentraleSimulee centrale;
  // The count byte claims 40 while the frame carries fewer bytes, and the CRC is still right over
  // what is sent. r[2] can therefore exceed the bytes actually present.
  centrale.NombreAnnonce = 40;
  const TOctets r = centrale.Repondre(Requete({0x11})).Octets;
  ASSERT_TRUE(CrcJuste(r));
  EXPECT_EQ(r[2], 40);
  EXPECT_LT(r.size(), 45u);
}

using CentraleSimuleeFichiers = TestDossier;

TEST_F(CentraleSimuleeFichiers, ImagePrechargeePourLaRelecture) {
  TOctets image;
  // A 100-byte image of i * 7, wrapping at 256.
  for (int i = 0; i < 100; ++i) image.push_back(static_cast<std::uint8_t>(i * 7));
  const std::filesystem::path fichier = Dossier() / "image.hex";
  std::ofstream(fichier, std::ios::binary)
      .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));

  TCentraleSimulee centrale;
  // A missing file is reported as false and the load that follows still works.
  EXPECT_FALSE(centrale.ChargerImage(Dossier() / "absente.hex"));
  ASSERT_TRUE(centrale.ChargerImage(fichier));
  const TOctets taille = centrale.Repondre(Requete({0x64, 0, 0, 0, 4, 0, 4})).Octets;
  EXPECT_EQ(TOctets(taille.begin() + 3, taille.begin() + 7),
            TOctets(image.begin() + 4, image.begin() + 8));
  // The last block runs past the image: erased flash.
  const TOctets bloc = centrale.Repondre(Requete({0x64, 0, 0, 0, 96, 0, 32})).Octets;
  // 32 bytes read at 96 from a 100-byte image: bytes 96 to 99 come from the image and the next 28
  // read as 0xFF. 3 header bytes + 32 + 2 CRC bytes = 37.
  ASSERT_EQ(bloc.size(), 37u);
  EXPECT_EQ(TOctets(bloc.begin() + 3, bloc.begin() + 7), TOctets(image.begin() + 96, image.end()));
  EXPECT_EQ(bloc[7], 0xFF);
}

TEST_F(CentraleSimuleeFichiers, LigneDeCommande) {
  const std::filesystem::path image = Dossier() / "image.hex";
  std::ofstream(image, std::ios::binary) << "0123456789";
  const auto lire = [&](const std::vector<std::string>& arguments) {
    return LireOptionsSimulateur(arguments, "/tmp/com");
  };

  // The second argument is the default folder, and the port defaults to 200. The version text
  // splits at the dot into major and minor, so 1.08 gives 8 and 1.10 gives 10.
  TOptionsSimulateur o = lire({"--version", "1.08"});
  EXPECT_EQ(o.Centrale.VersionMajeure, 1);
  EXPECT_EQ(o.Centrale.VersionMineure, 8);
  EXPECT_EQ(o.Dossier, "/tmp/com");
  EXPECT_EQ(o.Port, 200);
  EXPECT_EQ(lire({"--version", "1.10"}).Centrale.VersionMineure, 10);

  // --fonction and --requete set the target for faults declared after them and hold until changed,
  // and --occupe N adds N busy faults with code 6. Here occupe 1 comes before any --fonction (so
  // -1), occupe 2 adds two 0x65 faults, and silence-une-fois takes rank 7. --crc-faux after
  // --fonction -1 becomes the remanent fault on any function.
  o = lire({"--occupe", "1", "--fonction", "0x65", "--occupe", "2", "--requete", "7",
            "--silence-une-fois", "--fonction", "-1", "--requete", "0", "--crc-faux"});
  ASSERT_EQ(o.Centrale.Pannes.size(), 4u);
  EXPECT_EQ(o.Centrale.Pannes[0].Fonction, -1);
  EXPECT_EQ(o.Centrale.Pannes[1].Fonction, 0x65);
  EXPECT_EQ(o.Centrale.Pannes[2].Valeur, 6);
  EXPECT_EQ(o.Centrale.Pannes[2].Rang, 0);
  EXPECT_EQ(o.Centrale.Pannes[3].Genre, TGenrePanne::Silence);
  EXPECT_EQ(o.Centrale.Pannes[3].Fonction, 0x65);
  EXPECT_EQ(o.Centrale.Pannes[3].Rang, 7);
  EXPECT_EQ(o.Centrale.PanneRemanente.Genre, TGenrePanne::MauvaisCrc);
  EXPECT_EQ(o.Centrale.PanneRemanente.Fonction, -1);

  o = lire({"--image", image.string(), "--remplissage", "3", "--nom-dans-groupe", "2", "--port",
            "7", "--debit", "19200", "--dossier", "/ailleurs"});
  // The image option loads the file's raw bytes; the end iterator drops the literal's terminating
  // zero.
  EXPECT_EQ(o.Centrale.Image, TOctets(std::begin("0123456789"), std::end("0123456789") - 1));
  EXPECT_EQ(o.Centrale.RemplissageApresNom, 3);
  EXPECT_EQ(o.Centrale.NomDansGroupe, 2);
  EXPECT_EQ(o.Port, 7);
  EXPECT_EQ(o.Debit, 19200);
  EXPECT_EQ(o.Dossier, "/ailleurs");

  // Each of these throws: a version without a dot or with a non-numeric minor, port 256, a missing
  // image, an unknown option, or an option lacking its value. With no arguments, an empty default
  // folder also throws.
  const std::vector<std::vector<std::string>> fausses = {
      {"--version", "108"}, {"--version", "1.x"}, {"--port", "256"},
      {"--image", (Dossier() / "absente").string()}, {"--inconnue"}, {"--port"}};
  for (const std::vector<std::string>& faux : fausses)
    EXPECT_THROW(lire(faux), std::invalid_argument) << faux[0];
  EXPECT_THROW(LireOptionsSimulateur({}, ""), std::invalid_argument);
}
