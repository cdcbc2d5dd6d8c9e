// The transfer window opened from the main window for the current panel.
#include <QGuiApplication>
#include <QScreen>
#include <exception>

#include "platform/Interaction.h"
#include "ui/Placement.h"
#include "ui/TForm1.h"

void TForm1::OuvrirTelechargement() {
  if (!CreerFenetreTransfert || ObjetCourant == nullptr) return;
  try {
    const std::unique_ptr<QDialog> fenetre = CreerFenetreTransfert(this, ObjetCourant);
    if (!fenetre) return;
    fenetre->adjustSize();
    // Where the main window would stand centred on the screen.
    QPoint coin = pos();
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
      coin = QPoint((ecran->geometry().width() - width()) / 2,
                    (ecran->geometry().height() - height()) / 2);
    PlacerSurEcran(fenetre.get(), coin);
    Interaction().Montrer(*fenetre);
  } catch (const std::exception& erreur) {
    AfficherMessage(std::string(erreur.what()), TIcone::Erreur);
  }
}
