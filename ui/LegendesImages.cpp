/*
 * Builds the captions of functions, UGAs and modules, and lists every caption the panels allow.
 * PoliceLegendes takes one of those lists and chooses a single font size at which all of them fit
 * a width. LegendeAffichee then draws one caption in that font, shortening it when it still does
 * not fit.
 */
#include "ui/LegendesImages.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>

#include "model/Limites.h"
#include "platform/Ansi.h"

namespace {
// Below this size a caption is no longer read on a pane; a longer one is shortened instead.
constexpr int PixelsMinimum = 7;
// A rack of 32 slots holds at most 8 UGAs.
constexpr int NbMaxUGA = NbCasesRack / NbCasesUGA;

// The measured width includes the trailing space that function and UGA captions carry.
bool Tient(const QFontMetrics& mesure, const QString& texte, int largeur) {
  return mesure.horizontalAdvance(texte) <= largeur;
}
}  // namespace

std::string LegendeFonction(int rack, int numero) {
  return "Fonction" + std::to_string(rack) + "-" + std::to_string(numero) + " ";
}

std::string LegendeUGA(int rack, int numero) {
  return "UGA " + std::to_string(rack) + "-" + std::to_string(numero) + " ";
}

std::string LegendeModule(int numero, int numeroAffiche) {
  return std::to_string(numero) + " n°" + std::to_string(numeroAffiche);
}

std::vector<std::string> LegendesFonctionsPossibles() {
  std::vector<std::string> legendes;
  for (int rack = 0; rack <= DernierRack; ++rack)
    for (int numero = 1; numero <= NbCasesRack; ++numero)
      legendes.push_back(LegendeFonction(rack, numero));
  return legendes;
}

std::vector<std::string> LegendesUGAPossibles() {
  std::vector<std::string> legendes;
  for (int rack = 0; rack <= DernierRack; ++rack)
    for (int numero = 1; numero <= NbMaxUGA; ++numero) legendes.push_back(LegendeUGA(rack, numero));
  return legendes;
}

// Only the displayed number depends on the bus. For example, module 5 on bus 3 gives "5 n°305".
std::vector<std::string> LegendesModulesPossibles() {
  std::vector<std::string> legendes;
  for (int bus = 1; bus <= NbBus; ++bus)
    for (int numero = 1; numero <= NbMaxModules; ++numero)
      legendes.push_back(LegendeModule(numero, numero + 100 * bus));
  return legendes;
}

// The search starts at the base font's pixel size. It stops at the first size where every caption
// fits. When none fits, the font ends at PixelsMinimum. A base below PixelsMinimum skips the loop
// and is returned unchanged. An empty list fits at the first size tried.
QFont PoliceLegendes(const QFont& base, int largeur, const std::vector<std::string>& legendes) {
  QFont police = base;
  for (int pixels = QFontInfo(base).pixelSize(); pixels >= PixelsMinimum; --pixels) {
    police.setPixelSize(pixels);
    const QFontMetrics mesure(police);
    if (std::all_of(legendes.begin(), legendes.end(), [&](const std::string& legende) {
          return Tient(mesure, DepuisAnsi(legende), largeur);
        }))
      break;
  }
  return police;
}

QString LegendeAffichee(const std::string& legende, const QFont& police, int largeur) {
  const QString texte = DepuisAnsi(legende);
  const QFontMetrics mesure(police);
  if (Tient(mesure, texte, largeur)) return texte;
  // ElideMiddle keeps both ends of the text and puts the ellipsis in its middle.
  return mesure.elidedText(texte, Qt::ElideMiddle, largeur);
}
