/*
 * Shows the please-wait window, runs the creation through ExecuterEnFond, refreshes the percentage
 * through its callback, then closes the window.
 */
#include "ui/CreationBase.h"

#include <QLabel>

#include "platform/TravailEnFond.h"
#include "ui/TForm2.h"

namespace {

// The window's text at that point of the creation.
QString TexteCreationBase(const TAvancement& avancement) {
  const int total = avancement.Total;
  const int fait = avancement.Fait;
  // Fait 37 of Total 200 gives 3700 / 200 = 18 %; a Total of 0 shows 0 % instead of dividing by
  // zero.
  const int pourcentage = total > 0 ? fait * 100 / total : 0;
  return QStringLiteral(u"Création de la base : %1 %").arg(pourcentage);
}

}  // namespace

void CreerBaseDerriereUneAttente(const std::function<void()>& creation,
                                 const TAvancement& avancement) {
  const auto attente = TForm2::Montrer(TexteCreationBase(avancement));
  ExecuterEnFond(creation, [&] {
    const QString texte = TexteCreationBase(avancement);
    // The text is set only when the percentage changes, so the label is not repainted on every
    // call.
    if (attente->Label1->text() != texte) attente->Label1->setText(texte);
  });
  attente->close();
}
