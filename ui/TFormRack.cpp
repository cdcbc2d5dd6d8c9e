/*
 * Prints the main window's rack pane. TFormRack does all its work in its constructor: it opens a
 * painter on the printer, scales the rectangle taken by the pane's children to fit the page,
 * renders the pane and stores whether the page was finished in Imprime. BtnRackImprimClick checks
 * that a rack is on screen, asks for a printer, selects the rack's node and hides its own button
 * while the pane is drawn.
 */
#include "ui/TFormRack.h"

#include <QPainter>
#include <QPrinter>
#include <QScrollArea>
#include <algorithm>

#include "model/TRack.h"
#include "platform/Interaction.h"
#include "ui/TForm1.h"

TFormRack::TFormRack(QWidget& volet, QPrinter& imprimante) {
  QPainter peintre;
  // On this early return Imprime keeps its default false and nothing is drawn.
  if (!peintre.begin(&imprimante)) {
    AfficherMessage(QStringLiteral(u"Le rack n'a pas pu être imprimé : l'imprimante choisie "
                                   u"n'a pas accepté l'impression."),
                    TIcone::Erreur);
    return;
  }
  // What the pane shows, wherever it is scrolled, scaled as one piece to the page.
  const QRect source = volet.childrenRect();
  const QRect page = peintre.viewport();
  if (!source.isEmpty()) {
    // Taking the smaller ratio keeps the aspect and fits both sides: a 800x400 source on a
    // 4000x3000 page gives min(5, 7.5) = 5.
    const double echelle = std::min(static_cast<double>(page.width()) / source.width(),
                                    static_cast<double>(page.height()) / source.height());
    peintre.scale(echelle, echelle);
    volet.render(&peintre, QPoint(), QRegion(source), QWidget::DrawChildren);
  }
  Imprime = peintre.end();
}

void TForm1::BtnRackImprimClick() {
  // Only a rack on screen is printed.
  if (RackAffiche == nullptr || ScrollBox2->isHidden()) return;
  QPrinter imprimante(QPrinter::HighResolution);
  if (!Interaction().ChoisirImprimante(imprimante)) return;
  SelectionnerNoeudArbre(RackAffiche->Noeud);
  SelectionnerNoeud(RackAffiche->Noeud);
  // Hidden so that the print button itself is not drawn on the page; it is shown again as soon as
  // the print object has been built.
  BtnRackImprim->hide();
  const TFormRack impression(*ScrollBox2->widget(), imprimante);
  BtnRackImprim->show();
}
