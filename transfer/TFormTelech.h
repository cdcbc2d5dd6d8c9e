#pragma once
// The transfer window of a panel: it compiles the panel's configuration and, for a CMSI, finds the
// panel over USB or a serial port, identifies it, and downloads the compiled image to it block by
// block, then sets its clock and ends the download with the image's CRC. It also holds a
// read-back of the panel's image, whose button is never shown.
//
// The download command compiles first: a bus over 128 addressed devices is confirmed, a compile
// that reports a non-conformity is acknowledged in TFormConform, one that reports anything else is
// confirmed, and a compile that fails sends nothing.
//
// Every request goes through Echanger: one frame to slave address 255 on the current link, the
// reply checked against the request, a request without reply sent once more after DelaiReprise,
// a busy panel asked again (at most ReprisesOccupeMax times in a row), the panel's refusals shown.
//
// While a command runs the link's waits dispatch the window's events: another click is ignored;
// closing the window waits for the command to end, except during a download or a read-back,
// which keep the window disabled and ignore a close.
#include <QDialog>
#include <QPalette>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "transfer/CompilateurImage.h"
#include "transfer/RequetesCentrale.h"
#include "transfer/liaison/CodeLiaison.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class TAdresse;
class TFichier;
class TLiaison;
class TUSB;
class com232;

class TFormTelech : public QDialog {
  Q_OBJECT

 public:
  // Nothing is opened until the user connects; the connect button is enabled for a CMSI only.
  TFormTelech(QWidget* owner, TAdresse* noeud);
  ~TFormTelech() override;

  QLabel* Label1 = nullptr;
  QLabel* Labelnomcentrale = nullptr;
  QPushButton* BtnConnect = nullptr;
  QPushButton* BtnTelecharge = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* BtnUpload = nullptr;
  QPushButton* BtnQuit = nullptr;
  QFrame* ShConnect = nullptr;
  QLabel* Label2 = nullptr;
  QCheckBox* CheckVerbose = nullptr;
  QGroupBox* GroupTransfert = nullptr;
  QLabel* LabelVerification = nullptr;
  QProgressBar* ProgressCompil = nullptr;
  QLabel* LabelTransfert = nullptr;
  QProgressBar* ProgressTransfert = nullptr;
  QPlainTextEdit* Memo = nullptr;

  bool ViaUsb = false;
  bool NonConformite = false;
  std::string NomIdentifie;
  std::string SousIdentifiant;
  std::string VersionIdentifiee;
  std::string TexteIdentifie;
  TAdresse* NoeudCentrale;
  std::unique_ptr<com232> LiaisonSerie;
  std::unique_ptr<TUSB> LiaisonUsb;
  bool EstConnecte = false;

  // The time the clock request gives the panel: the local time unless a test fixes it.
  std::function<std::tm()> HeureLocale;
  // What the compile takes from outside (its random word): a test fixes it.
  TSourcesCompil SourcesCompil;
  // Milliseconds waited before a request is sent again and before a refusal is shown.
  int DelaiReprise = 1000;
  static constexpr int ReprisesOccupeMax = 10;

  // Destroys both links, which closes the port or device.
  void FormClose();
  void BtnConnectClick();
  // Compiles and downloads, the window disabled meanwhile.
  void BtnTelechargeClick();
  // Compiles only.
  void Button1Click();
  void BtnUploadClick();
  void BtnQuitClick();

  // Finds the panel; logs text 196 when there is none, then what the user may do about the
  // ports refused to them.
  bool Connecter();
  // The USB device when one opens, else the serial ports COM0 to COM255 until a panel answers.
  // A port or device found that does not open is logged with its reason, and the search goes on.
  bool ChercherCentrale();
  // Asks the panel on the current link who it is; closes the link when it is refused.
  bool IdentifierCentrale();
  bool Deconnecter();
  // One request (function code first) and its reply, which is copied to reponse (64 bytes) with
  // its length only on LiaisonOk.
  CodeLiaison Echanger(const TRequete& requete, std::uint8_t* reponse, int* longueur = nullptr);
  // The compile into "Config.hex" of the program folder and, with envoyer, its download after the
  // confirmations it calls for; the light and status text tell how it ended.
  void CompilerEtEnvoyer(bool envoyer);
  // The panel's compile into image: its progress shown, its messages logged, NonConformite set
  // when one begins with "NON CONFORME" (the log then turns red).
  TResultatCompil CompilerImage(TFichier& image, const std::filesystem::path& dossier);
  // Sends the image file: -1 (and nothing sent) for a size out of 0..1 MiB, else the result of the
  // first failed block or of the end request.
  int EnvoyerImage(TFichier& image);
  // Reads the panel's image back into "ImportConfig.hex" of the current folder.
  int RecevoirImage();
  // The log line of a link error.
  void AfficherErreurLiaison(int code);

  // The link of the panel found (or being tried).
  TLiaison* Liaison() const;
  // One line of the log.
  void Journal(const QString& ligne);

  // Closing waits for the command under way; ignored while the window is disabled.
  void reject() override;

 private:
  CodeLiaison EchangeUnique(const TRequete& requete, std::uint8_t* reponse, int& longueur);
  // Waits, the window's events dispatched meanwhile.
  void Patienter(int millisecondes);
  // The light and the status text, red or green.
  void AfficherEtat(bool vert, int texte);
  void PasserConnecte();
  void PasserDeconnecte();
  void ViderJournal();
  // The log's background in the system's colour again (a non-conformity turns it red).
  void RetablirFondJournal();
  // A reply longer than a frame: the link is closed.
  void FermerApresDebordement();
  // The warning for each bus of a CMSI carrying over 128 addressed devices; false unless the
  // user goes on past every one.
  bool ConfirmerBus();
  // The acknowledgement and the confirmation the compile's messages call for; true to send.
  bool ConfirmerEnvoi(const TResultatCompil& compil);

  // One command at a time: a handler that finds one running does nothing.
  class TCommande;
  bool CommandeEnCours = false;
  QPalette PaletteJournal;
  bool FermetureDemandee = false;
};
