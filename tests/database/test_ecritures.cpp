// Writes, node creations and deletes against a real configuration database: what each family
// leaves in the rows, the main window's flag, texts stored as typed, texts a project file could not
// hold refused with nothing written, and composed deletes that fail as a whole.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "database/Affectations.h"
#include "database/EcrituresAdresse.h"
#include "database/EcrituresEntites.h"
#include "database/InsertionsNoeuds.h"
#include "database/Liens.h"
#include "database/Suppressions.h"
#include "database/TListe.h"
#include "database/TexteAcceptable.h"
#include "database/ValeurSql.h"
#include "tests/database/AvecBase.h"

namespace {

using Ecritures = AvecBase;

// Decimal text of an integer, used to splice row ids and numbers into the SQL strings below.
std::string N(int valeur) { return std::to_string(valeur); }

// Parent, number, type and Modbus address of a node row (0 for a NULL column).
std::vector<int> LigneAdresse(int id) {
  // Callers index the result up to [3] without a size check, so they rely on the id having a row;
  // only the first test asserts the size before indexing.
  TListe colonnes;
  LireColonnesEntieres(
      BaseConfig,
      "SELECT Parent, Adresse, IdType, MODBUS FROM adresse WHERE IDAdresse = " + N(id) + ";",
      &colonnes, 4);
  std::vector<int> valeurs;
  // Copies the TListe into a std::vector so tests can index it and compare it with plain
  // EXPECT_EQ.
  for (int i = 0; i < colonnes.Nombre(); ++i) valeurs.push_back(colonnes.Lire(i));
  return valeurs;
}

std::string Libelle(int id) {
  return LireTexte(BaseConfig, "SELECT Libelle FROM adresse WHERE IDAdresse = " + N(id) + ";");
}

// Counts every row of matricage, so it is the total number of links in the base, not the links of
// one node.
int NombreLiens() { return LireEntier(BaseConfig, "SELECT COUNT(*) FROM matricage;"); }

// Reads the properties of the single link from maitre to esclave; the tests below expect -1 once
// that link no longer exists.
int Proprietes(int maitre, int esclave) {
  return LireEntier(BaseConfig, "SELECT PROPERTIES FROM matricage WHERE AdresseMaitre = " +
                                    N(maitre) + " AND AdresseEsclave = " + N(esclave) + ";");
}

}  // namespace

// Each text is quoted by ValeurSql and selected back from the one-row table RDB$DATABASE; the
// lone, doubled and repeated apostrophes check that quoting round-trips single quotes unchanged.
TEST_F(Ecritures, UnTexteCiteRevientTelQuelDeLaBase) {
  for (const std::string texte : {"l'entrée", "'", "''", "a'b'c", "sans apostrophe"})
    EXPECT_EQ(Texte("SELECT " + ValeurSql(texte) + " FROM RDB$DATABASE;"), texte) << texte;
}

// A plain TEST, with no database: accepted texts include the empty one, a degree sign, an
// apostrophe, a tab and a percent; any text holding ; | " CR or LF is refused, even alone or at
// the end.
TEST(TexteAcceptable, RefuseCeQuiCasseraitUnFichierProjet) {
  for (const char* texte : {"", "Rack-n°1", "l'entrée", "Zone 3 (hall) \t, 100%"})
    EXPECT_TRUE(TexteAcceptable(texte)) << texte;
  for (const char* texte : {"a;b", "a|b", "a\"b", "a\rb", "a\nb", ";", "fin\n"})
    EXPECT_FALSE(TexteAcceptable(texte)) << texte;
}

// Builds one node of each kind, each later one hanging from an id returned earlier; the first
// argument of every insert is the node number that lands in the Adresse column.
TEST_F(Ecritures, ChaqueNoeudCreePorteSonLibelleParDefautSonParentEtSonType) {
  const int cmsi = InsererCMSI(BaseConfig, 1, 2);
  // The insert leaves the main window's saved flag false, i.e. the configuration counts as
  // modified.
  EXPECT_FALSE(BaseConfig->ConfigSauvee);
  const int ecs = InsererECS(BaseConfig, 3, 7);
  const int bus = InsererBus(BaseConfig, 2, cmsi);
  const int rack = InsererRack(BaseConfig, 5, cmsi);
  // The KOVA default label embeds the parent bus id, e.g. a bus with id 42 gives "KOVA-n°42-3";
  // 203 is stored as NumKOVA in the KOVA row.
  const int module = InsererKOVA(BaseConfig, 3, bus, 203);
  const int voie = InsererVoie(BaseConfig, 4, module, 1100);
  // Runa takes its label as given, apostrophe included, rather than a default label.
  const int runa = InsererRuna(BaseConfig, 1, voie, "Détecteur de l'entrée", 3001);
  const int zone = InsererZone(BaseConfig, 8, ecs);
  const int nemro = InsererNemro(BaseConfig, 6, cmsi, 40);
  // Arguments are number 12, parent rack, the rack's number 5, not UGA, and 1005 as the Modbus
  // address.
  const int fonction = InsererFonction(BaseConfig, 12, rack, 5, false, 1005);

  struct Attendu {
    int id;
    std::string libelle;
    int parent, numero, type;
  };
  // Parent 0 for the CMSI and the ECS because LigneAdresse reads a NULL Parent as 0; the type
  // column holds the ids this test expects for each kind.
  const std::vector<Attendu> attendus = {
      {cmsi, "CMSI-n°1", 0, 1, 2},
      {ecs, "ECS-n°3", 0, 3, 3},
      {bus, "BUS-n°2", cmsi, 2, 5},
      {rack, "Rack-n°5", cmsi, 5, 4},
      {module, "KOVA-n°" + N(bus) + "-3", bus, 3, 6},
      {voie, "Voie-n°4", module, 4, 7},
      {runa, "Détecteur de l'entrée", voie, 1, 10},
      {zone, "Zone-n°8", ecs, 8, 9},
      {nemro, "Nemro 6", cmsi, 6, 13},
      {fonction, "Fonction", rack, 12, 8},
  };
  for (const Attendu& a : attendus) {
    // ASSERT stops the test if an insert returned a non-positive id, before its row is read.
    ASSERT_GT(a.id, 0) << a.libelle;
    EXPECT_EQ(Libelle(a.id), a.libelle);
    const std::vector<int> ligne = LigneAdresse(a.id);
    // Guards the indexing just below against a missing row.
    ASSERT_EQ(ligne.size(), 4u) << a.libelle;
    EXPECT_EQ(ligne[0], a.parent) << a.libelle;
    EXPECT_EQ(ligne[1], a.numero) << a.libelle;
    EXPECT_EQ(ligne[2], a.type) << a.libelle;
  }
  // The addresses the model gives: slave addresses of panels, Modbus of the others.
  EXPECT_EQ(LigneAdresse(cmsi)[3], 2);
  EXPECT_EQ(LigneAdresse(ecs)[3], 7);
  EXPECT_EQ(LigneAdresse(voie)[3], 1100);
  EXPECT_EQ(LigneAdresse(runa)[3], 3001);
  EXPECT_EQ(LigneAdresse(nemro)[3], 40);
  EXPECT_EQ(LigneAdresse(fonction)[3], 1005);
  // Entity rows.
  EXPECT_EQ(Compter("cmsi", "IdCMSI = " + N(cmsi)), 1);
  EXPECT_EQ(Compter("ecs", "IdECS = " + N(ecs)), 1);
  EXPECT_EQ(Entier("SELECT NumKOVA FROM KOVA WHERE IDKOVA = " + N(module) + ";"), 203);
  EXPECT_EQ(Compter("zone", "IdZone = " + N(zone)), 1);
  EXPECT_EQ(Compter("Nemro", "IdNemro = " + N(nemro)), 1);
  EXPECT_EQ(Compter("fonction", "IDFonction = " + N(fonction)), 1);
  // Creating a channel writes no voietrans row; that row only comes from InsererVoieTrans.
  EXPECT_EQ(Compter("voietrans", "IDVoieTrans = " + N(voie)), 0);
}

TEST_F(Ecritures, UneFonctionPrendLeTypeDeSonRackOuCeluiDeLUGA) {
  const int cmsi = InsererCMSI(BaseConfig, 1, 2);
  struct Cas {
    bool uga;
    int numeroRack;
    std::string libelle;
    int type;
  };
  for (const Cas& c :
       {Cas{true, 5, "UGA", 9}, Cas{false, 0, "Fonction", 10}, Cas{false, 3, "Fonction", 4}}) {
    const int rack = InsererRack(BaseConfig, c.numeroRack, cmsi);
    const int id = InsererFonction(BaseConfig, 1, rack, c.numeroRack, c.uga, 1000);
    ASSERT_GT(id, 0);
    EXPECT_EQ(Libelle(id), c.libelle);
    EXPECT_EQ(Entier("SELECT IDTypeFonction FROM fonction WHERE IDFonction = " + N(id) + ";"),
              c.type)
        << c.libelle << " rack " << c.numeroRack;
    EXPECT_EQ(LigneAdresse(id)[0], rack);
  }
}

TEST_F(Ecritures, LesMisesAJourDeNoeudEcriventLaLigneEtMarquentLaConfiguration) {
  const int cmsi = InsererCMSI(BaseConfig, 1, 2);
  const int autre = InsererCMSI(BaseConfig, 2, 3);
  const int rack = InsererRack(BaseConfig, 1, cmsi);
  const int voisin = InsererRack(BaseConfig, 2, cmsi);
  // Sets the flag true before each write, so finding it false afterwards can only come from that
  // write, which must also report success.
  auto ecrit = [&](const char* quoi, const std::function<bool()>& ecriture) {
    BaseConfig->ConfigSauvee = true;
    EXPECT_TRUE(ecriture()) << quoi;
    EXPECT_FALSE(BaseConfig->ConfigSauvee) << quoi;
  };

  ecrit("libellé", [&] { return EcrireLibelleAdresse(BaseConfig, rack, "Rack de l'entrée"); });
  EXPECT_EQ(Libelle(rack), "Rack de l'entrée");
  // The neighbour keeps its default label, so the update touched only the given id.
  EXPECT_EQ(Libelle(voisin), "Rack-n°2");

  // Same update with the id given as text; the row must still be found.
  ecrit("libellé par texte",
        [&] { return EcrireLibelleAdresseTexte(BaseConfig, N(voisin), "Rack d'angle"); });
  EXPECT_EQ(Libelle(voisin), "Rack d'angle");

  // Moves the rack under the other CMSI with number 9, so both Parent and Adresse change.
  ecrit("position", [&] { return EcrirePositionAdresse(BaseConfig, rack, autre, 9); });
  EXPECT_EQ(LigneAdresse(rack)[0], autre);
  EXPECT_EQ(LigneAdresse(rack)[1], 9);

  ecrit("modbus", [&] { return EcrireModbusAdresse(BaseConfig, rack, 1234); });
  EXPECT_EQ(LigneAdresse(rack)[3], 1234);

  // TAffectations chains column/value pairs of mixed kinds that one call writes to the row.
  ecrit("champs", [&] {
    return EcrireChampsAdresse(BaseConfig, rack,
                               TAffectations().Texte("Libelle", "l'aile B").Entier("MODBUS", 77));
  });
  EXPECT_EQ(Libelle(rack), "l'aile B");
  EXPECT_EQ(LigneAdresse(rack)[3], 77);
}

TEST_F(Ecritures, LesMisesAJourDesLignesDEntiteEcriventLeursColonnes) {
  // Makes sure the infobase row with ID 1 exists whether or not the base already had it, since
  // every read below targets ID 1.
  ASSERT_TRUE(
      ExecuterSql(BaseConfig, "UPDATE OR INSERT INTO infobase (ID) VALUES (1) MATCHING (ID);"));
  const int cmsi = InsererCMSI(BaseConfig, 1, 2);
  const int ecs = InsererECS(BaseConfig, 1, 3);
  const int zone = InsererZone(BaseConfig, 1, ecs);
  const int rack = InsererRack(BaseConfig, 1, cmsi);
  const int fonction = InsererFonction(BaseConfig, 1, rack, 1, false, 1000);
  const int bus = InsererBus(BaseConfig, 1, cmsi);
  // The KOVA is inserted inline; only its id is needed, as the channel's parent.
  const int voie = InsererVoie(BaseConfig, 1, InsererKOVA(BaseConfig, 1, bus, 101), 2000);
  const int nemro = InsererNemro(BaseConfig, 1, cmsi, 50);
  // The voietrans row must exist before EcrireChampsVoie updates its columns.
  InsererVoieTrans(BaseConfig, voie);

  BaseConfig->ConfigSauvee = true;
  EXPECT_TRUE(EcrireInfoBase(BaseConfig, "L'Installateur", "Hôtel d'Orsay", 1));
  EXPECT_FALSE(BaseConfig->ConfigSauvee);
  EXPECT_EQ(Texte("SELECT NomInstallateur FROM infobase WHERE ID = 1;"), "L'Installateur");
  EXPECT_EQ(Texte("SELECT NomConfig FROM infobase WHERE ID = 1;"), "Hôtel d'Orsay");
  EXPECT_EQ(Entier("SELECT MODERESEAU FROM infobase WHERE ID = 1;"), 1);

  EXPECT_TRUE(EcrireNumPortECS(BaseConfig, ecs, 4));
  EXPECT_EQ(Entier("SELECT NumPort FROM ecs WHERE IdECS = " + N(ecs) + ";"), 4);

  EXPECT_TRUE(EcrireTempoZone(BaseConfig, zone, 1, 0));
  EXPECT_EQ(Entier("SELECT Tempo FROM zone WHERE IdZone = " + N(zone) + ";"), 1);
  EXPECT_EQ(Entier("SELECT NoBlocage FROM zone WHERE IdZone = " + N(zone) + ";"), 0);

  EXPECT_TRUE(EcrireChampsFonction(
      BaseConfig, fonction,
      TAffectations().Entier("Temporisation", 30).Entier("Duree", 5).Entier("IDTypeFonction", 7)));
  // Reads both columns in one value: Temporisation 30 plus 100 times Duree 5 gives 530.
  EXPECT_EQ(Entier("SELECT Temporisation + 100 * Duree FROM fonction WHERE IDFonction = " +
                   N(fonction) + ";"),
            530);
  EXPECT_EQ(Entier("SELECT IDTypeFonction FROM fonction WHERE IDFonction = " + N(fonction) + ";"),
            7);

  EXPECT_TRUE(EcrireChampsVoie(BaseConfig, voie,
                               TAffectations()
                                   .Entier("IdMode", 3)
                                   .Texte("TypeAdr", "runa")
                                   .Texte("ModeSortie", "emission")));
  EXPECT_EQ(Entier("SELECT IdMode FROM voietrans WHERE IDVoieTrans = " + N(voie) + ";"), 3);
  EXPECT_EQ(Texte("SELECT TypeAdr FROM voietrans WHERE IDVoieTrans = " + N(voie) + ";"), "runa");
  EXPECT_EQ(Texte("SELECT ModeSortie FROM voietrans WHERE IDVoieTrans = " + N(voie) + ";"),
            "emission");

  EXPECT_TRUE(EcrireChampsNemro(
      BaseConfig, nemro, TAffectations().Entier("BUZZ_ON_ALARM", 1).Texte("CODENIV2", "ABCD")));
  EXPECT_EQ(Entier("SELECT BUZZ_ON_ALARM FROM Nemro WHERE IdNemro = " + N(nemro) + ";"), 1);
  EXPECT_EQ(Texte("SELECT CODENIV2 FROM Nemro WHERE IdNemro = " + N(nemro) + ";"), "ABCD");
}

TEST_F(Ecritures, LesOptionsDUneCMSIGardentUnCodeDonneCommeNULL) {
  const int cmsi = InsererCMSI(BaseConfig, 1, 2);
  // Bytes 0 to 46 followed by 255 put both ends of the byte range into the stored image.
  std::array<std::uint8_t, 48> image{};
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i);
  image[47] = 255;
  std::string logo;
  // The expected ImageLogo text is each byte in decimal followed by a dash: "0-1-2-…-46-255-".
  for (std::uint8_t octet : image) logo += N(octet) + "-";
  // Packs the four boolean columns into one number with weights 1, 2, 4 and 8.
  const std::string colonnes = "Sortie12 + 2 * BlocETEhiver + 4 * MaskAno + 8 * MaskDgt";
  const std::string ou = " FROM cmsi WHERE IdCMSI = " + N(cmsi) + ";";

  BaseConfig->ConfigSauvee = true;
  // Flags true, false, true, true give 1 + 0 + 4 + 8 = 13.
  EXPECT_TRUE(
      EcrireOptionsCMSI(BaseConfig, cmsi, true, false, true, true, "ABCD", "DCBA", 2, image));
  EXPECT_FALSE(BaseConfig->ConfigSauvee);
  EXPECT_EQ(Entier("SELECT " + colonnes + ou), 13);
  EXPECT_EQ(Texte("SELECT CodNiv2" + ou), "ABCD");
  EXPECT_EQ(Texte("SELECT CodNiv3" + ou), "DCBA");
  EXPECT_EQ(Entier("SELECT OptionLogo" + ou), 2);
  EXPECT_EQ(Texte("SELECT ImageLogo" + ou), logo);

  // Flags false, true, false, false give 2; codes passed as "NULL" leave ABCD and DCBA in place,
  // while the all-zero image is stored as forty-eight "0-".
  EXPECT_TRUE(EcrireOptionsCMSI(BaseConfig, cmsi, false, true, false, false, "NULL", "NULL", 0,
                                std::array<std::uint8_t, 48>{}));
  EXPECT_EQ(Entier("SELECT " + colonnes + ou), 2);
  EXPECT_EQ(Texte("SELECT CodNiv2" + ou), "ABCD");
  EXPECT_EQ(Texte("SELECT CodNiv3" + ou), "DCBA");
  std::string zeros;
  for (int i = 0; i < 48; ++i) zeros += "0-";
  EXPECT_EQ(Texte("SELECT ImageLogo" + ou), zeros);
}

TEST_F(Ecritures, UnTexteInacceptableEstRefuseSansRienEcrire) {
  ASSERT_TRUE(
      ExecuterSql(BaseConfig, "UPDATE OR INSERT INTO infobase (ID) VALUES (1) MATCHING (ID);"));
  const int cmsi = InsererCMSI(BaseConfig, 1, 2);
  const int rack = InsererRack(BaseConfig, 1, cmsi);
  const int bus = InsererBus(BaseConfig, 1, cmsi);
  const int voie = InsererVoie(BaseConfig, 1, InsererKOVA(BaseConfig, 1, bus, 101), 2000);
  const int nemro = InsererNemro(BaseConfig, 1, cmsi, 50);
  const std::array<std::uint8_t, 48> image{};
  // Puts non-empty codes and names in place so the snapshot below has values a refused write could
  // overwrite.
  EXPECT_TRUE(
      EcrireOptionsCMSI(BaseConfig, cmsi, false, false, false, false, "AAAA", "BBBB", 0, image));
  EXPECT_TRUE(EcrireInfoBase(BaseConfig, "Installateur", "Configuration", 0));

  // Everything a refused write could have touched.
  auto etat = [&] {
    return Texte(
               "SELECT CAST(LIST(Libelle || ':' || COALESCE(MODBUS, -1), '/') AS VARCHAR(500)) "
               "FROM (SELECT Libelle, MODBUS FROM adresse ORDER BY IDAdresse);") +
           "#" + Texte("SELECT NomInstallateur || NomConfig FROM infobase;") + "#" +
           Texte("SELECT CodNiv2 || CodNiv3 || Sortie12 || MaskDgt || OptionLogo FROM cmsi;") +
           "#" + Texte("SELECT COALESCE(CODENIV2, '-') FROM Nemro;");
  };
  const std::string avant = etat();

  // Each entry wraps one writer around the text under test; InsererRuna counts as a success when
  // it does not return -1.
  const std::vector<std::pair<const char*, std::function<bool(const std::string&)>>> ecritures = {
      {"EcrireLibelleAdresse",
       [&](const std::string& t) { return EcrireLibelleAdresse(BaseConfig, rack, t); }},
      {"EcrireLibelleAdresseTexte",
       [&](const std::string& t) { return EcrireLibelleAdresseTexte(BaseConfig, N(rack), t); }},
      {"EcrireChampsAdresse",
       [&](const std::string& t) {
         return EcrireChampsAdresse(BaseConfig, rack,
                                    TAffectations().Entier("MODBUS", 1).Texte("Libelle", t));
       }},
      {"EcrireInfoBase",
       [&](const std::string& t) { return EcrireInfoBase(BaseConfig, "Moi", t, 0); }},
      {"EcrireOptionsCMSI",
       [&](const std::string& t) {
         return EcrireOptionsCMSI(BaseConfig, cmsi, true, true, true, true, "NULL", t, 1, image);
       }},
      {"EcrireChampsNemro",
       [&](const std::string& t) {
         return EcrireChampsNemro(BaseConfig, nemro, TAffectations().Texte("CODENIV2", t));
       }},
      {"InsererRuna",
       [&](const std::string& t) { return InsererRuna(BaseConfig, 1, voie, t, 3000) != -1; }},
  };
  // Five forbidden characters times seven writers make thirty-five refused attempts, all checked
  // against one snapshot at the end.
  for (const char interdit : {';', '|', '"', '\r', '\n'}) {
    for (const auto& [nom, ecriture] : ecritures) {
      BaseConfig->ConfigSauvee = true;
      EXPECT_FALSE(ecriture(std::string("A") + interdit + "B")) << nom << " " << int(interdit);
      // A refused write must leave the saved flag true, since nothing was written.
      EXPECT_TRUE(BaseConfig->ConfigSauvee) << nom;
      // Each refusal yields exactly one message, which names the typed text with the forbidden
      // character put back in its place.
      const std::vector<QString> textes = Utilisateur().PrendreTextes();
      ASSERT_EQ(textes.size(), 1u) << nom;
      EXPECT_EQ(textes[0],
                QStringLiteral("Le texte \"A%1B\" ne peut pas être enregistré : les caractères ; | "
                               "\" et les retours à la ligne sont interdits.")
                    .arg(QChar(interdit)))
          << nom;
    }
  }
  // No attempt changed anything in the snapshot.
  EXPECT_EQ(etat(), avant);
}

TEST_F(Ecritures, UnIdentifiantDonneEnTexteDoitEtreUnEntier) {
  const int cmsi = InsererCMSI(BaseConfig, 1, 2);
  const int rack = InsererRack(BaseConfig, 1, cmsi);
  const int autre = InsererRack(BaseConfig, 2, cmsi);
  // Spliced as-is into a WHERE clause, this text would match every row; the writer must refuse it
  // like any non-integer id.
  const std::string injection = N(rack) + " OR 1 = 1";

  // An empty id and a non-numeric one must fail the same way, and the delete must remove nothing.
  for (const std::string& id : {injection, std::string(""), std::string("x")}) {
    EXPECT_FALSE(EcrireLibelleAdresseTexte(BaseConfig, id, "Tous")) << id;
    SupprimerLigneAdresseTexte(BaseConfig, id);
  }
  EXPECT_EQ(Libelle(rack), "Rack-n°1");
  EXPECT_EQ(Libelle(autre), "Rack-n°2");
  // Three rows: the CMSI and both racks survive every rejected id.
  EXPECT_EQ(Compter("adresse", "1 = 1"), 3);

  // A well-formed id given as text deletes exactly that row and leaves its sibling.
  SupprimerLigneAdresseTexte(BaseConfig, N(autre));
  EXPECT_EQ(Compter("adresse", "IDAdresse = " + N(autre)), 0);
  EXPECT_EQ(Compter("adresse", "IDAdresse = " + N(rack)), 1);
}

TEST_F(Ecritures, LesLiensSontEcritsEtSupprimesParMaitreEtEsclave) {
  // Links are written between bare ids; no adresse row is created for 11, 12 or 13.
  const int a = 11, b = 12, c = 13;
  BaseConfig->ConfigSauvee = true;
  InsererLien(BaseConfig, a, b, 0);
  EXPECT_FALSE(BaseConfig->ConfigSauvee);
  InsererLien(BaseConfig, b, a, 1);
  InsererLien(BaseConfig, c, b, 2);
  // Four links: a→b 0, b→a 1, c→b 2 and a→c 4, so b is a slave twice and a master once.
  InsererLien(BaseConfig, a, c, 4);
  EXPECT_EQ(Proprietes(c, b), 2);

  // Only a→b changes; the reverse link b→a keeps 1.
  EXPECT_TRUE(EcrireProprietesLien(BaseConfig, a, b, 17));
  EXPECT_EQ(Proprietes(a, b), 17);
  EXPECT_EQ(Proprietes(b, a), 1);

  SupprimerLien(BaseConfig, a, c);
  EXPECT_EQ(Proprietes(a, c), -1);
  EXPECT_EQ(NombreLiens(), 3);

  // The links that end at b go; the one that starts from b stays.
  SupprimerLiensEsclave(BaseConfig, b);
  // Of the three remaining links, a→b and c→b end at b, leaving only b→a.
  EXPECT_EQ(NombreLiens(), 1);
  EXPECT_EQ(Proprietes(b, a), 1);
}

// A duplicate voietrans insert fails, yet still clears the saved flag, reports one message and
// leaves a single row.
TEST_F(Ecritures, UneCommandeQuiEchoueMarqueQuandMemeLaConfiguration) {
  const int cmsi = InsererCMSI(BaseConfig, 1, 2);
  const int bus = InsererBus(BaseConfig, 1, cmsi);
  const int voie = InsererVoie(BaseConfig, 1, InsererKOVA(BaseConfig, 1, bus, 101), 2000);
  InsererVoieTrans(BaseConfig, voie);

  BaseConfig->ConfigSauvee = true;
  InsererVoieTrans(BaseConfig, voie);  // the channel has its row already
  EXPECT_FALSE(BaseConfig->ConfigSauvee);
  EXPECT_EQ(Utilisateur().Prendre().size(), 1u);
  EXPECT_EQ(Compter("voietrans", "IDVoieTrans = " + N(voie)), 1);
}

namespace {

// One node of each kind that a composed delete removes, with a link in each direction to a
// neighbour and a link between two others that no delete may touch.
struct NoeudASupprimer {
  const char* Nom;
  // Inserts a node of this kind under the fixture's nodes and returns its id.
  std::function<int()> Creer;
  // The composed delete under test for this kind.
  std::function<void(int)> Supprimer;
  const char* Table;  // the entity table and its key, or nullptr
  const char* Cle;
  // Whether the delete is expected to remove the links in which the node is master or slave.
  bool SupprimeLesLiens;
};

// Parent ids are captured by value; the CMSI, ECS and KOVA deletes are expected to keep the node's
// links, the others to drop them, and the rack has no entity table.
std::vector<NoeudASupprimer> NoeudsASupprimer(int cmsi, int ecs, int bus, int rack) {
  return {
      {"CMSI", [] { return InsererCMSI(BaseConfig, 4, 9); },
       [](int id) { SupprimerCMSI(BaseConfig, id); }, "cmsi", "IdCMSI", false},
      {"ECS", [] { return InsererECS(BaseConfig, 4, 10); },
       [](int id) { SupprimerECS(BaseConfig, id); }, "ecs", "IdECS", false},
      {"KOVA", [bus] { return InsererKOVA(BaseConfig, 2, bus, 102); },
       [](int id) { SupprimerKOVA(BaseConfig, id); }, "KOVA", "IDKOVA", false},
      {"zone", [ecs] { return InsererZone(BaseConfig, 2, ecs); },
       [](int id) { SupprimerZone(BaseConfig, id); }, "zone", "IdZone", true},
      {"fonction", [rack] { return InsererFonction(BaseConfig, 2, rack, 1, false, 1001); },
       [](int id) { SupprimerFonction(BaseConfig, id); }, "fonction", "IDFonction", true},
      {"nemro", [cmsi] { return InsererNemro(BaseConfig, 2, cmsi, 51); },
       [](int id) { SupprimerNemro(BaseConfig, id); }, "Nemro", "IdNemro", true},
      {"rack", [cmsi] { return InsererRack(BaseConfig, 7, cmsi); },
       [](int id) { SupprimerAdresseEtLiens(BaseConfig, id); }, nullptr, nullptr, true},
  };
}

}  // namespace

// Parent nodes for every kind in NoeudsASupprimer, plus a Cmsi→Ecs link with properties 1 that no
// delete may touch.
class Suppressions : public Ecritures {
 protected:
  void SetUp() override {
    // The base fixture runs first, so BaseConfig is ready for the inserts.
    Ecritures::SetUp();
    Cmsi = InsererCMSI(BaseConfig, 1, 2);
    Ecs = InsererECS(BaseConfig, 1, 3);
    Bus = InsererBus(BaseConfig, 1, Cmsi);
    Rack = InsererRack(BaseConfig, 1, Cmsi);
    InsererLien(BaseConfig, Cmsi, Ecs, 1);
  }

  int Cmsi = 0, Ecs = 0, Bus = 0, Rack = 0;
};

TEST_F(Suppressions, UnNoeudPartAvecSaLigneEtSesLiensSelonSonGenre) {
  for (const NoeudASupprimer& n : NoeudsASupprimer(Cmsi, Ecs, Bus, Rack)) {
    const int id = n.Creer();
    ASSERT_GT(id, 0) << n.Nom;
    // One link from the node and one to it, so a delete that removes links must handle both
    // directions.
    InsererLien(BaseConfig, id, Rack, 0);
    InsererLien(BaseConfig, Ecs, id, 2);
    BaseConfig->ConfigSauvee = true;

    n.Supprimer(id);

    EXPECT_FALSE(BaseConfig->ConfigSauvee) << n.Nom;
    EXPECT_EQ(Compter("adresse", "IDAdresse = " + N(id)), 0) << n.Nom;
    if (n.Table) {
      EXPECT_EQ(Compter(n.Table, std::string(n.Cle) + " = " + N(id)), 0) << n.Nom;
    }
    EXPECT_EQ(Compter("matricage", "AdresseMaitre = " + N(id) + " OR AdresseEsclave = " + N(id)),
              n.SupprimeLesLiens ? 0 : 2)
        << n.Nom;
    // The unrelated link and the three fixture nodes survive every delete.
    EXPECT_EQ(Proprietes(Cmsi, Ecs), 1) << n.Nom;
    EXPECT_EQ(Compter("adresse", "IDAdresse IN (" + N(Cmsi) + "," + N(Ecs) + "," + N(Rack) + ")"),
              3)
        << n.Nom;
    // Removes every link whose master is not Cmsi, leaving only the fixture link before the next
    // kind is tried.
    ExecuterSql(BaseConfig, "DELETE FROM matricage WHERE AdresseMaitre <> " + N(Cmsi) + ";");
  }
}

TEST_F(Suppressions, UneSuppressionQuiEchoueEnCoursDeRouteLaisseToutEnPlace) {
  std::vector<int> ids;
  const auto noeuds = NoeudsASupprimer(Cmsi, Ecs, Bus, Rack);
  for (const NoeudASupprimer& n : noeuds) {
    // All nodes exist before the trigger, each with its two links.
    ids.push_back(n.Creer());
    InsererLien(BaseConfig, ids.back(), Rack, 0);
    InsererLien(BaseConfig, Ecs, ids.back(), 2);
  }
  // The last statement of every composed delete, the adresse row's, fails in the database.
  ASSERT_TRUE(ExecuterSql(BaseConfig, "CREATE EXCEPTION REFUS_ADRESSE 'adresse row kept';"));
  ASSERT_TRUE(ExecuterSql(BaseConfig,
                          "CREATE TRIGGER REFUS_SUPPRESSION FOR adresse BEFORE DELETE AS "
                          "BEGIN EXCEPTION REFUS_ADRESSE; END"));
  // Snapshot of the link count: the fixture link plus two per node.
  const int liens = NombreLiens();

  for (std::size_t i = 0; i < noeuds.size(); ++i) {
    const NoeudASupprimer& n = noeuds[i];
    BaseConfig->ConfigSauvee = true;

    n.Supprimer(ids[i]);

    // As with a failed command, the flag is cleared even though nothing stays changed.
    EXPECT_FALSE(BaseConfig->ConfigSauvee) << n.Nom;
    const std::vector<QString> textes = Utilisateur().PrendreTextes();
    ASSERT_EQ(textes.size(), 1u) << n.Nom;
    // The message passed to the user carries the database exception's text.
    EXPECT_TRUE(textes[0].contains(u"adresse row kept")) << n.Nom;
    // The adresse row, the entity row and every link are still there, so the earlier statements of
    // the delete were undone with the failing one.
    EXPECT_EQ(Compter("adresse", "IDAdresse = " + N(ids[i])), 1) << n.Nom;
    if (n.Table) {
      EXPECT_EQ(Compter(n.Table, std::string(n.Cle) + " = " + N(ids[i])), 1) << n.Nom;
    }
    EXPECT_EQ(NombreLiens(), liens) << n.Nom;
  }
  // The session goes on normally after the rollback.
  EXPECT_TRUE(EcrireLibelleAdresse(BaseConfig, Rack, "Rack d'essai"));
  EXPECT_EQ(Libelle(Rack), "Rack d'essai");
}

TEST_F(Suppressions, LesLignesDUneVoiePartentSansLaVoie) {
  const int module = InsererKOVA(BaseConfig, 1, Bus, 101);
  const int voie = InsererVoie(BaseConfig, 1, module, 2000);
  const int autreVoie = InsererVoie(BaseConfig, 2, module, 2001);
  InsererVoieTrans(BaseConfig, voie);
  // Three Runa under the channel, numbers 1 to 3 and Modbus 3001 to 3003, plus one under the
  // sibling channel.
  for (int i = 1; i <= 3; ++i) InsererRuna(BaseConfig, i, voie, "Module " + N(i), 3000 + i);
  InsererRuna(BaseConfig, 1, autreVoie, "Module voisin", 3010);

  BaseConfig->ConfigSauvee = true;
  // Removes the channel's child rows only; the sibling's Runa stays.
  SupprimerSousAdresses(BaseConfig, voie);
  EXPECT_FALSE(BaseConfig->ConfigSauvee);
  EXPECT_EQ(Compter("adresse", "Parent = " + N(voie)), 0);
  EXPECT_EQ(Compter("adresse", "Parent = " + N(autreVoie)), 1);

  BaseConfig->ConfigSauvee = true;
  // Removes the voietrans row but not the channel's own adresse row.
  SupprimerVoieTrans(BaseConfig, voie);
  EXPECT_FALSE(BaseConfig->ConfigSauvee);
  EXPECT_EQ(Compter("voietrans", "IDVoieTrans = " + N(voie)), 0);
  EXPECT_EQ(Compter("adresse", "IDAdresse = " + N(voie)), 1);
}
