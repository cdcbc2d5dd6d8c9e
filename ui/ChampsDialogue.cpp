/*
 * Builds the controls shared by the function and channel dialogs and turns slider positions into
 * text. Each Creer function makes its widgets with the group or dialog as parent, places them in a
 * grid and returns the pointers for the dialog to keep. ChangerAdresseModbus checks an address,
 * writes it to BaseConfig, and only then updates the pool.
 */
#include "ui/ChampsDialogue.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollBar>

#include "database/EcrituresAdresse.h"
#include "database/FireBEmbed.h"
#include "database/TListe.h"
#include "resources/TexteMulti.h"

QString TexteTemporisation(int position) {
  // A position counts tens of seconds: 9 gives 90 s, shown as 1 minute and 30 seconds; 5 gives 50
  // s; the sliders' top, 120, gives 20 minutes and 0 seconds.
  const int secondes = position * 10;
  if (secondes < 60) return QString::number(secondes) + TexteMulti(TexteSecondes);
  return QString::number(secondes / 60) + TexteMulti(TexteMinutes) +
         QString::number(secondes % 60) + TexteMulti(TexteSecondes);
}

QString TexteDuree(int position) {
  // Without this branch, position 0 would read "0 s" instead of the unlimited text.
  return position == 0 ? TexteMulti(TexteIllimitee) : TexteTemporisation(position);
}

// toInt gives 0 for an empty or unreadable text, so an empty edit reads as address 0.
int ValeurEdit(const QLineEdit* edit) { return edit->text().toInt(); }

void LimiterAuxChiffres(QLineEdit* edit) {
  // Five digits and no sign keep the value between 0 and 99999, which fits an int.
  edit->setMaxLength(5);
  // The validator is parented to the edit, so Qt deletes it with the edit.
  edit->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
}

QScrollBar* Curseur(int maximum, int grandPas, QWidget* parent) {
  auto* barre = new QScrollBar(Qt::Horizontal, parent);
  barre->setRange(0, maximum);
  // The page step is the jump made by a click in the track beside the handle.
  barre->setPageStep(grandPas);
  barre->setMinimumWidth(240);
  return barre;
}

TCurseursTempo CreerCurseursTempo(QGroupBox* groupe) {
  // The initialisers follow the order of the struct's fields, and the grid made on the group
  // becomes the group's layout.
  TCurseursTempo c{new QGridLayout(groupe),
                   new QLabel(TexteMulti(TexteLibelleTemporisation), groupe),
                   Curseur(120, 6, groupe),
                   new QLabel(TexteMulti(TexteZeroSeconde), groupe),
                   new QLabel(TexteMulti(TexteLibelleDuree), groupe),
                   Curseur(120, 6, groupe),
                   new QLabel(TexteMulti(TexteIllimitee), groupe)};
  c.Grille->addWidget(c.LabelRetard, 0, 0);
  c.Grille->addWidget(c.BarRetard, 0, 1);
  c.Grille->addWidget(c.LabelPos, 0, 2);
  c.Grille->addWidget(c.LabelDuree, 2, 0);
  c.Grille->addWidget(c.BarDuree, 2, 1);
  c.Grille->addWidget(c.LabelPos2, 2, 2);
  return c;
}

void Montrer(std::initializer_list<QWidget*> controles, bool visible) {
  for (QWidget* controle : controles) controle->setVisible(visible);
}

TChampsEntete CreerChampsEntete(QWidget* dialogue, const QString& titreListe) {
  // This grid is made without a parent, so it has no effect until the dialog adds it to one of its
  // layouts.
  TChampsEntete c{new QGridLayout,         new QLabel(TexteMulti(TexteLibelle), dialogue),
                  new QLineEdit(dialogue), new QLabel(QStringLiteral("ModBus"), dialogue),
                  new QLineEdit(dialogue), new QLabel(titreListe, dialogue),
                  new QComboBox(dialogue)};
  c.Libelle->setMaxLength(40);
  LimiterAuxChiffres(c.EditJBus);
  c.Grille->addWidget(c.TitreLibelle, 0, 0);
  c.Grille->addWidget(c.Libelle, 0, 1);
  c.Grille->addWidget(c.LabelJBus, 1, 0);
  c.Grille->addWidget(c.EditJBus, 1, 1);
  c.Grille->addWidget(c.TitreListe, 2, 0);
  c.Grille->addWidget(c.Liste, 2, 1);
  return c;
}

bool ChangerAdresseModbus(int idAdresse, int ancienne, int nouvelle,
                          bool (*verifier)(FireBEmbed*, int, int), TListe* pool) {
  // Short-circuit order matters: an unchanged address returns false with no check and no write,
  // and a refused check writes nothing.
  if (nouvelle == ancienne || !verifier(BaseConfig, idAdresse, nouvelle) ||
      !EcrireModbusAdresse(BaseConfig, idAdresse, nouvelle))
    return false;
  // The pool is optional; removing the old value first keeps the pool free of it. For example,
  // going from 12 to 15 drops 12 and inserts 15 at its sorted place.
  if (pool) {
    pool->Supprimer(ancienne);
    pool->InsererTrie(nouvelle);
  }
  return true;
}
