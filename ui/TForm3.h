#pragma once
// The network properties of one panel, CMSI or ECS: for every other panel of the installation,
// whether this one watches it, reports it, re-arms it and propagates the sound stop to it. Each
// answer is a bit of the PROPERTIES of the link row from this panel to the other one.
#include <QDialog>
#include <array>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QWidget;
class TAdresse;

class TForm3 : public QDialog {
  Q_OBJECT

 public:
  TForm3(QWidget* owner, TAdresse* panneau);

  QLabel* LabelWatch = nullptr;
  QListWidget* ChklbWatchCMSI = nullptr;
  QListWidget* ChklbWatchECS = nullptr;
  QLabel* LabelReport = nullptr;
  QListWidget* ChklbReportCMSI = nullptr;
  QListWidget* ChklbReportECS = nullptr;
  QLabel* LabelRearm = nullptr;
  QListWidget* ChklbRearmCMSI = nullptr;
  QListWidget* ChklbRearmECS = nullptr;
  QLabel* LabelStopSon = nullptr;
  QListWidget* ChklbStopSonCMSI = nullptr;
  QListWidget* ChklbStopSonECS = nullptr;
  QPushButton* BtnNetPropValid = nullptr;
  QPushButton* BtnNetPropCancel = nullptr;

  // The panel whose properties are edited (not owned).
  TAdresse* Panneau;
  // The PROPERTIES read at opening, CMSI n at index n and ECS n at index n + 5; -1 when there is
  // no row.
  std::array<int, 16> Masques;

  // Writes the changed rows and closes.
  void BtnNetPropValidClick();

 private:
  // The four lists of one kind of panel, in bit order (1, 2, 4, 8), and the panels of their lines.
  struct TColonnes {
    std::array<QListWidget*, 4> Listes;
    std::vector<TAdresse*> Panneaux;
    int DecalageMasque;
  };
  void AjouterLigne(TColonnes& colonnes, TAdresse* autre, const QString& texte);
  void Valider(const TColonnes& colonnes);

  TColonnes CMSI;
  TColonnes ECS;
};

// Opens the network properties of the panel from a property dialog, the top left corner at the
// point (x, y) of the dialog where the user released the button; returns when they are closed.
void OuvrirProprietesReseau(TAdresse* panneau, QWidget* dialogue, int x, int y);
