// Texts by number: every number the program asks for has a text, the other numbers give the
// "[texte N]" placeholder, and each text has the shape its call sites build on.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Ansi.h"
#include "resources/TexteMulti.h"

namespace {

// The numbers the program uses, as ranges (first, last).
const std::vector<std::pair<int, int>> PlagesUtilisees = {
    {0, 11},    {13, 14},   {16, 63},   {65, 89},   {91, 99},   {101, 102}, {107, 122},
    {125, 142}, {144, 160}, {163, 186}, {188, 257},
};

std::set<int> NumerosUtilises() {
  std::set<int> numeros;
  for (const auto& [premier, dernier] : PlagesUtilisees)
    for (int n = premier; n <= dernier; ++n) numeros.insert(n);
  return numeros;
}

QString Attente(const char16_t* texte) { return QString::fromUtf16(texte); }

QString Substitut(int numero) { return QStringLiteral("[texte %1]").arg(numero); }

}  // namespace

TEST(TexteMulti, ChaqueNumeroUtiliseAUnTexte) {
  for (int n : NumerosUtilises()) {
    const QString texte = TexteMulti(n);
    EXPECT_FALSE(texte.trimmed().isEmpty()) << "text " << n;
    EXPECT_FALSE(texte.startsWith(u"[texte")) << "text " << n;
  }
}

TEST(TexteMulti, UnNumeroSansTexteDonneLeSubstitut) {
  const std::set<int> utilises = NumerosUtilises();
  // No text outside the numbers in use, within the whole 0-257 span.
  for (int n = 0; n <= 257; ++n) {
    if (!utilises.count(n)) {
      EXPECT_EQ(TexteMulti(n), Substitut(n)) << "number " << n;
    }
  }
  for (int n : {12, 15, 64, 90, 143, 187, 258, 300, -1, -256})
    EXPECT_EQ(TexteMulti(n), Substitut(n)) << "number " << n;
  EXPECT_EQ(TexteMulti(12), Attente(u"[texte 12]"));
  EXPECT_EQ(TexteMulti(-1), Attente(u"[texte -1]"));
  EXPECT_EQ(TexteMultiAnsi(300), std::string("[texte 300]"));
}

TEST(TexteMulti, TitreDuProgramme) {
  EXPECT_EQ(TexteMulti(0), Attente(u"Brenlow-PC"));
}

// Texts followed directly by a number, a name or another text end with a blank; texts appended
// straight after a number or a text start with one.
TEST(TexteMulti, BlancsAuxJointures) {
  struct Cas {
    int numero;
    bool blancDevant;
    bool blancDerriere;
  };
  const std::vector<Cas> cas = {
      {28, false, true},  {29, false, true},  {40, false, true},  {41, false, true},
      {42, false, true},  {43, false, true},  {44, false, true},  {45, false, true},
      {46, false, true},  {47, false, true},  {48, false, true},  {49, false, true},
      {51, false, true},  {52, false, true},  {53, true, true},   {79, false, true},
      {82, true, false},  {84, true, true},   {101, false, true}, {102, true, true},
      {138, true, false}, {175, true, false}, {176, true, false}, {177, true, false},
      {180, false, true}, {181, false, true}, {182, false, true}, {198, false, true},
      {199, false, true}, {200, true, true},  {202, false, true}, {208, false, true},
      {211, false, true}, {212, false, true}, {218, false, true}, {219, true, false},
  };
  for (const Cas& c : cas) {
    const QString texte = TexteMulti(c.numero);
    ASSERT_FALSE(texte.isEmpty()) << "text " << c.numero;
    if (c.blancDevant) {
      EXPECT_EQ(texte.front(), u' ') << "text " << c.numero;
    }
    if (c.blancDerriere) {
      EXPECT_EQ(texte.back(), u' ') << "text " << c.numero;
    }
    // A joining blank is one blank, not the start of a gap.
    EXPECT_FALSE(texte.startsWith(u"  ")) << "text " << c.numero;
    EXPECT_FALSE(texte.endsWith(u"  ")) << "text " << c.numero;
  }
}

TEST(TexteMulti, LibellesDeLaBoiteInformationFinissentParDeuxPoints) {
  for (int n = 31; n <= 36; ++n) EXPECT_TRUE(TexteMulti(n).endsWith(u": ")) << "text " << n;
}

// The compile checks are written straight after the item's name.
TEST(TexteMulti, ControlesDeCompilationSuiventUnNom) {
  for (int n = 155; n <= 159; ++n) {
    const QString texte = TexteMulti(n);
    ASSERT_FALSE(texte.isEmpty());
    EXPECT_FALSE(texte.front().isLetterOrNumber()) << "text " << n;
  }
}

TEST(TexteMulti, LesQuestionsSontDesQuestions) {
  for (int n : {22, 23, 219, 220, 226, 252, 253, 254})
    EXPECT_TRUE(TexteMulti(n).endsWith(u'?')) << "text " << n;
}

// Runs picked by an index must tell their entries apart.
TEST(TexteMulti, LesSeriesIndexeesSontDistinctes) {
  for (const auto& [premier, dernier] :
       std::vector<std::pair<int, int>>{{163, 172}, {144, 152}, {213, 217}, {127, 137}}) {
    std::set<QString> vus;
    for (int n = premier; n <= dernier; ++n)
      EXPECT_TRUE(vus.insert(TexteMulti(n)).second) << "text " << n << " repeats an earlier one";
  }
  // The cause of a link error for code 5 stands apart from those of the other codes.
  for (int n = 213; n <= 217; ++n) EXPECT_NE(TexteMulti(257), TexteMulti(n)) << "text " << n;
}

// Default author and title go into edits of at most 15 characters.
TEST(TexteMulti, ValeursParDefautTiennentDansLeursChamps) {
  EXPECT_LE(TexteMulti(57).size(), 15);
  EXPECT_LE(TexteMulti(59).size(), 15);
}

// The compiler's "no message" line must not look like a non-conformity line.
TEST(TexteMulti, CompilationSansMessageNEstPasUneNonConformite) {
  EXPECT_FALSE(TexteMulti(224).startsWith(u"NON CONFORME"));
}

TEST(TexteMultiAnsi, ChaqueTexteExisteEnWindows1252) {
  for (int n = -1; n <= 257; ++n) {
    const std::string octets = TexteMultiAnsi(n);
    EXPECT_EQ(DepuisAnsi(octets), TexteMulti(n)) << "text " << n;
  }
}

TEST(TexteMultiAnsi, LesAccentsDonnentLeurOctet) {
  struct Cas {
    int numero;
    char16_t caractere;
    unsigned char octet;
  };
  // 33 "Date de création", 120 "Émission", 241 "été", 13 "Entrées".
  const std::vector<Cas> cas = {
      {33, u'é', 0xE9}, {120, u'É', 0xC9}, {241, u'é', 0xE9}, {13, u'é', 0xE9}};
  for (const Cas& c : cas) {
    const QString texte = TexteMulti(c.numero);
    const std::string octets = TexteMultiAnsi(c.numero);
    ASSERT_EQ(octets.size(), static_cast<std::size_t>(texte.size())) << "text " << c.numero;
    const qsizetype position = texte.indexOf(QChar(c.caractere));
    ASSERT_GE(position, 0) << "text " << c.numero << " has no accented letter";
    EXPECT_EQ(static_cast<unsigned char>(octets[static_cast<std::size_t>(position)]), c.octet)
        << "text " << c.numero;
  }
  // Whole texts: "Temporisée" and "Émission" byte for byte.
  EXPECT_EQ(TexteMultiAnsi(178), std::string("Temporis\xE9" "e"));
  EXPECT_EQ(TexteMultiAnsi(120), std::string("\xC9" "mission"));
}
