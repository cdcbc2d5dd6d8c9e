#pragma once
// The start menu: the last configuration, a new configuration, or a project file to open. Its
// result: 1 a new configuration was made or a load failed, 2 left without a choice, 3 a project
// file was loaded.
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class TForm1;

class TMenuConfig : public QDialog {
  Q_OBJECT

 public:
  explicit TMenuConfig(TForm1* fenetre);

  QLabel* Image1 = nullptr;
  QPushButton* BtnDernConf = nullptr;
  QPushButton* BtnNewConf = nullptr;
  QPushButton* BtnOpen = nullptr;

  // The last configuration, as recorded by the last open or save as.
  QString DernierFichier;
  QString DernierNomFichier;
  QString DernierNomConf;
  QString DerniereVersionConf;

  void BtnDernConfClick();
  void BtnNewConfClick();
  void BtnOpenClick();

 private:
  TForm1* Fenetre;
};

// The caption of the last-configuration button, shortened to 45 characters.
QString LibelleDerniereConfiguration(const QString& nomConf, const QString& nomFichier);
