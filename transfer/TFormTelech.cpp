/*
 * Runs a dialog that finds a panel over USB or a serial port, identifies it, and then compiles and
 * downloads an image or reads one back into ImportConfig.hex. Every request goes through Echanger,
 * which calls EchangeUnique to frame, send and check one reply. Echanger retries once on a
 * time-out and, on a busy panel, up to ReprisesOccupeMax times. TCommande keeps button handlers
 * from nesting and defers a close that reject receives while one runs. TFenetreDesactivee keeps
 * the window disabled during a download or read-back, and reject then ignores closes. Liaison
 * picks the USB or serial link according to ViaUsb, which the search sets.
 */
#include "transfer/TFormTelech.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <exception>

#include "model/TAdresse.h"
#include "platform/Ansi.h"
#include "platform/Crc.h"
#include "platform/CurseurAttente.h"
#include "platform/Interaction.h"
#include "platform/TraiterMessage.h"
#include "resources/TexteMulti.h"
#include "transfer/IdentificationCentrale.h"
#include "transfer/RefusAcces.h"
#include "transfer/fichier/TFichier.h"
#include "transfer/liaison/Protocole.h"
#include "transfer/liaison/TUSB.h"
#include "transfer/liaison/com232.h"

namespace {

using Horloge = std::chrono::steady_clock;

// This is the serial receive delay while ports are probed; it is replaced by DelaiConnecte once
// the search ends.
constexpr int DelaiSondage = 250;
constexpr int DelaiConnecte = 2000;
// Serial ports 0 to 255 inclusive are tried, as COM followed by the number.
constexpr int DernierPort = 255;
// The panel holds the image size as four bytes at address 4, assembled high byte first.
constexpr std::uint32_t AdresseTailleImage = 4;
constexpr int OctetsTaille = 4;
// In a read reply, the first data byte follows the count byte.
constexpr int DebutDonneesLues = PositionNombreLecture + 1;  // after the count

const QColor Rouge(255, 0, 0);
const QColor Vert(0, 255, 0);

std::tm HeureDuPoste() {
  const std::time_t maintenant = std::time(nullptr);
  std::tm heure{};
  // This is local time on the computer, sent to the panel at the end of a download.
  localtime_r(&maintenant, &heure);
  return heure;
}

QString EnTexte(const Trame& trame) {
  std::string texte;
  trame.EnTexte(texte, true);
  return QString::fromLatin1(texte);
}

// The window is disabled for the life of the object.
class TFenetreDesactivee {
 public:
  explicit TFenetreDesactivee(QWidget& fenetre) : Fenetre(fenetre) { Fenetre.setEnabled(false); }
  ~TFenetreDesactivee() { Fenetre.setEnabled(true); }
  TFenetreDesactivee(const TFenetreDesactivee&) = delete;
  TFenetreDesactivee& operator=(const TFenetreDesactivee&) = delete;

 private:
  QWidget& Fenetre;
};

}  // namespace

// Marks a command as running for its lifetime; a close asked meanwhile happens at its end.
class TFormTelech::TCommande {
 public:
  // Only the outermost command is active. A command started while another runs gets false and
  // changes nothing.
  explicit TCommande(TFormTelech& fenetre) : Fenetre(fenetre), Active(!fenetre.CommandeEnCours) {
    if (Active) Fenetre.CommandeEnCours = true;
  }
  // CommandeEnCours is cleared before reject is called, so the deferred close is not deferred
  // again. In the handlers, TFenetreDesactivee is declared after TCommande and so is destroyed
  // first, which re-enables the window before this runs.
  ~TCommande() {
    if (!Active) return;
    Fenetre.CommandeEnCours = false;
    if (Fenetre.FermetureDemandee) {
      Fenetre.FermetureDemandee = false;
      Fenetre.reject();
    }
  }
  TCommande(const TCommande&) = delete;
  TCommande& operator=(const TCommande&) = delete;
  explicit operator bool() const { return Active; }

 private:
  TFormTelech& Fenetre;
  bool Active;
};

// The serial link starts with no port name; the search sets one per port tried with FixerPort.
TFormTelech::TFormTelech(QWidget* owner, TAdresse* noeud)
    : QDialog(owner),
      NoeudCentrale(noeud),
      LiaisonSerie(std::make_unique<com232>("", "19200", "8", "n", "1")),
      LiaisonUsb(std::make_unique<TUSB>(IdVendeurCentrale(), IdProduitCentrale)),
      HeureLocale(HeureDuPoste) {
  setWindowTitle(TexteMulti(TexteTitreTransfert));
  QFont gras = font();
  gras.setBold(true);
  Label1 = new QLabel(TexteMulti(TexteCompilationEtTelechargement), this);
  Label1->setFont(gras);
  Labelnomcentrale = new QLabel(
      QStringLiteral(u"CMSI n°") + QString::number(noeud ? noeud->LireNumero() : 0), this);
  Labelnomcentrale->setFont(gras);

  BtnConnect = new QPushButton(TexteMulti(TexteConnecter), this);
  BtnTelecharge = new QPushButton(TexteMulti(TexteCompilerEtTelecharger), this);
  BtnTelecharge->setEnabled(false);
  Button1 = new QPushButton(TexteMulti(TexteCompiler), this);
  BtnUpload = new QPushButton(TexteMulti(TexteRelireConfiguration), this);
  BtnUpload->setEnabled(false);
  BtnUpload->setVisible(false);
  BtnQuit = new QPushButton(TexteMulti(TexteQuitter), this);

  ShConnect = new QFrame(this);
  ShConnect->setFixedSize(28, 18);
  Label2 = new QLabel(this);
  CheckVerbose = new QCheckBox(QStringLiteral("Mode Verbose"), this);

  GroupTransfert = new QGroupBox(this);
  LabelVerification = new QLabel(TexteMulti(TexteEtapeVerification), GroupTransfert);
  ProgressCompil = new QProgressBar(GroupTransfert);
  LabelTransfert = new QLabel(TexteMulti(TexteEtapeTransfert), GroupTransfert);
  ProgressTransfert = new QProgressBar(GroupTransfert);
  auto* progression = new QGridLayout(GroupTransfert);
  progression->addWidget(LabelVerification, 0, 0);
  progression->addWidget(ProgressCompil, 0, 1);
  progression->addWidget(LabelTransfert, 1, 0);
  progression->addWidget(ProgressTransfert, 1, 1);

  Memo = new QPlainTextEdit(this);
  Memo->setReadOnly(true);
  Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo->setMinimumSize(520, 220);
  PaletteJournal = Memo->palette();

  auto* boutons = new QHBoxLayout;
  for (QPushButton* bouton : {BtnConnect, BtnTelecharge, Button1, BtnUpload, BtnQuit})
    boutons->addWidget(bouton);
  auto* etat = new QHBoxLayout;
  etat->addWidget(ShConnect);
  etat->addWidget(Label2, 1);
  etat->addWidget(CheckVerbose);
  auto* disposition = new QVBoxLayout(this);
  disposition->addWidget(Label1);
  disposition->addWidget(Labelnomcentrale);
  disposition->addLayout(boutons);
  disposition->addLayout(etat);
  disposition->addWidget(GroupTransfert);
  disposition->addWidget(Memo, 1);

  AfficherEtat(false, TexteNonConnecte);
  // Connecting is offered only for a CMSI node.
  BtnConnect->setEnabled(noeud != nullptr && noeud->LireType() == tnCMSI);

  connect(BtnConnect, &QPushButton::clicked, this, &TFormTelech::BtnConnectClick);
  connect(BtnTelecharge, &QPushButton::clicked, this, &TFormTelech::BtnTelechargeClick);
  connect(Button1, &QPushButton::clicked, this, &TFormTelech::Button1Click);
  connect(BtnUpload, &QPushButton::clicked, this, &TFormTelech::BtnUploadClick);
  connect(BtnQuit, &QPushButton::clicked, this, &TFormTelech::BtnQuitClick);
}

TFormTelech::~TFormTelech() = default;

void TFormTelech::FormClose() {
  // After this, ChercherCentrale finds both links missing and returns false.
  LiaisonSerie.reset();
  LiaisonUsb.reset();
}

void TFormTelech::reject() {
  // A download or a read-back disables the window until its result is on screen: a close asked
  // meanwhile is ignored, so the installer always sees how it ended.
  if (!isEnabled()) return;
  // During a command that leaves the window enabled, such as a compile alone, the close is only
  // recorded and TCommande performs it at the end.
  if (CommandeEnCours) {
    FermetureDemandee = true;
    return;
  }
  FormClose();
  QDialog::reject();
}

void TFormTelech::BtnQuitClick() { close(); }

TLiaison* TFormTelech::Liaison() const {
  if (ViaUsb) return LiaisonUsb.get();
  return LiaisonSerie.get();
}

void TFormTelech::Journal(const QString& ligne) { Memo->appendPlainText(ligne); }

void TFormTelech::ViderJournal() { Memo->clear(); }

void TFormTelech::RetablirFondJournal() { Memo->setPalette(PaletteJournal); }

void TFormTelech::AfficherEtat(bool vert, int texte) {
  const QColor couleur = vert ? Vert : Rouge;
  ShConnect->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black; "
                                          "border-radius: 6px;")
                               .arg(couleur.name()));
  QPalette palette = Label2->palette();
  palette.setColor(QPalette::WindowText, couleur);
  Label2->setPalette(palette);
  Label2->setText(TexteMulti(texte));
}

void TFormTelech::PasserConnecte() {
  EstConnecte = true;
  AfficherEtat(true, TexteConnecte);
  BtnConnect->setText(QStringLiteral(u"Déconnecter"));
  BtnTelecharge->setEnabled(true);
  BtnUpload->setEnabled(true);
}

void TFormTelech::PasserDeconnecte() {
  EstConnecte = false;
  AfficherEtat(false, TexteNonConnecte);
  BtnConnect->setText(QStringLiteral("Connecter"));
  BtnTelecharge->setEnabled(false);
  BtnUpload->setEnabled(false);
}

// Events keep being processed while waiting, with sleeps of at most 10 ms. For 25 ms, the sleeps
// are about 10, 10 and 5 ms.
void TFormTelech::Patienter(int millisecondes) {
  const Horloge::time_point fin = Horloge::now() + std::chrono::milliseconds(millisecondes);
  for (;;) {
    TraiterMessage();
    // Rounded up: the panel is given the whole time, never a fraction of a millisecond less.
    const auto reste = std::chrono::ceil<std::chrono::milliseconds>(fin - Horloge::now()).count();
    if (reste <= 0) return;
    QThread::msleep(static_cast<unsigned long>(std::min<long long>(reste, 10)));
  }
}

// ---- Connecting ----

void TFormTelech::BtnConnectClick() {
  const TCommande commande(*this);
  if (!commande) return;
  // The button toggles between connecting and disconnecting. A failed disconnect leaves the state
  // as connected.
  if (!EstConnecte) {
    if (Connecter()) PasserConnecte();
  } else if (Deconnecter()) {
    PasserDeconnecte();
    ViderJournal();
  }
}

bool TFormTelech::Connecter() {
  if (ChercherCentrale()) return true;
  Journal(TexteMulti(TexteAucuneCentrale));
  return false;
}

bool TFormTelech::ChercherCentrale() {
  if (!LiaisonSerie || !LiaisonUsb) return false;
  bool trouvee = false;
  {
    const CurseurAttente sablier;
    Journal(TexteMulti(TexteRechercheCentrale));
    Journal(QStringLiteral("Test ->USB"));
    ViaUsb = false;
    // USB is tried first. The serial ports are tried only when the USB link cannot be opened, so a
    // USB panel that fails identification ends the search.
    if (LiaisonUsb->Ouvrir()) {
      ViaUsb = true;
      trouvee = IdentifierCentrale();
      if (!trouvee) ViaUsb = false;
    } else {
      for (const TRefusUsb& refus : LiaisonUsb->Refus)
        Journal(RefusCentraleUsb(refus, LiaisonUsb->IdVendeur, LiaisonUsb->IdProduit));
      Journal(QStringLiteral(u"Test Port série"));
      LiaisonSerie->DelaiReception = DelaiSondage;
      // A window closed meanwhile stops the search.
      for (int n = 0; n <= DernierPort && !trouvee && !FermetureDemandee; ++n) {
        // Ports the system reports as unusable are skipped without a log line. The loop stops at
        // the first panel identified.
        if (!LiaisonSerie->TesterPort(n)) continue;
        LiaisonSerie->FixerPort("COM" + std::to_string(n));
        Journal(QStringLiteral("Test ->") + QString::fromStdString(LiaisonSerie->NomPort));
        if (LiaisonSerie->Ouvrir())
          trouvee = IdentifierCentrale();
        else if (const std::optional<QString> refus =
                     RefusPortSerie(LiaisonSerie->NomPort, LiaisonSerie->ErreurOuverture))
          Journal(*refus);
      }
      LiaisonSerie->DelaiReception = DelaiConnecte;
    }
  }
  if (!trouvee) return false;
  // Once found, the search log is replaced by the port and the panel's identity.
  ViderJournal();
  Journal(QStringLiteral("Port ") + QString::fromStdString(Liaison()->Description()));
  Journal(TexteMulti(TexteNomCentrale) + DepuisAnsi(NomIdentifie) + QStringLiteral(" - ") +
          DepuisAnsi(SousIdentifiant));
  Journal(TexteMulti(TexteVersionCentrale) + DepuisAnsi(VersionIdentifiee) +
          TexteMulti(TexteApresVersion) + DepuisAnsi(TexteIdentifie));
  BtnTelecharge->setEnabled(true);
  return true;
}

bool TFormTelech::IdentifierCentrale() {
  // A refused or unreadable reply must never leave an earlier panel's identity behind.
  NomIdentifie.clear();
  SousIdentifiant.clear();
  VersionIdentifiee.clear();
  TexteIdentifie.clear();
  bool acceptee = false;
  std::uint8_t reponse[TailleMaxTrame];
  int longueur = 0;
  // The identity is kept only if the reply parses. It is accepted only if the identity says so; an
  // old version still connects after the warning.
  if (Echanger(RequeteIdentification(), reponse, &longueur) == LiaisonOk) {
    if (const std::optional<TIdentite> identite = LireIdentification(reponse, longueur)) {
      NomIdentifie = identite->Nom;
      SousIdentifiant = identite->SousIdentifiant;
      VersionIdentifiee = identite->Version;
      TexteIdentifie = identite->Texte;
      acceptee = identite->Acceptee();
      if (identite->TropAncienne())
        AfficherMessage(TexteVersionTropAncienne(), TIcone::Avertissement);
    }
  }
  // A rejected panel's link is closed, so the next port is probed with nothing left open.
  if (!acceptee && Liaison() != nullptr) Liaison()->Fermer();
  return acceptee;
}

bool TFormTelech::Deconnecter() {
  try {
    if (TLiaison* liaison = Liaison()) liaison->Fermer();
    return true;
  } catch (const std::exception&) {
    Journal(QStringLiteral("ERREUR CONNEXION !!!"));
    close();
    return false;
  }
}

// ---- Exchanges ----

CodeLiaison TFormTelech::EchangeUnique(const TRequete& requete, std::uint8_t* reponse,
                                       int& longueur) {
  TLiaison* liaison = Liaison();
  if (liaison == nullptr) return LiaisonFermee;
  Trame trame;
  // The frame is the request bytes, then the slave address, then the CRC.
  trame.Charger(requete.data(), static_cast<int>(requete.size()));
  trame.AjouterAdresse(AdresseEsclaveTransfert);
  trame.AjouterCrc();
  // A frame that did not go shows as a reply that does not come.
  liaison->Envoyer(trame);
  if (CheckVerbose->isChecked()) Journal(QStringLiteral("Tx->") + EnTexte(trame));
  // The USB link dispatches nothing while it waits.
  if (ViaUsb) TraiterMessage();
  CodeLiaison code;
  try {
    // The expected shape of the reply depends on the function code in the request's first byte.
    code = liaison->Recevoir(FormeReponsePour(requete[0]));
  } catch (const ErreurDebordement& erreur) {
    Journal(QString::fromLatin1(erreur.what()));
    // An overlong reply closes the link and puts the window in the disconnected state.
    FermerApresDebordement();
    return LiaisonTropLong;
  }
  if (code != LiaisonOk) return code;
  // longueur is set only once a reply has been received.
  longueur = liaison->TrameRecue->Copier(reponse, TailleMaxTrame);
  if (CheckVerbose->isChecked()) Journal(QStringLiteral("Rx->") + EnTexte(*liaison->TrameRecue));
  // A reply to another request (a late one) or one cut short is no answer to this request; its
  // CRC was right, and the log must not say otherwise.
  if (!ReponseConvient(requete, reponse, longueur)) return LiaisonReponseInattendue;
  return LiaisonOk;
}

void TFormTelech::FermerApresDebordement() {
  if (TLiaison* liaison = Liaison()) liaison->Fermer();
  if (EstConnecte) PasserDeconnecte();
}

// Trace: a first time-out waits DelaiReprise and asks again, and a second one is returned as is. A
// busy reply also waits, resets the time-out retry and counts toward ReprisesOccupeMax. reponse
// and longueur are written only on success, and longueur may be null.
CodeLiaison TFormTelech::Echanger(const TRequete& requete, std::uint8_t* reponse, int* longueur) {
  std::uint8_t recue[TailleMaxTrame];
  int recus = 0;
  bool repris = false;
  int reprisesOccupe = 0;
  for (;;) {
    const CodeLiaison code = EchangeUnique(requete, recue, recus);
    if (code == LiaisonDelaiDepasse && !repris) {
      repris = true;
      Patienter(DelaiReprise);
      continue;
    }
    if (code != LiaisonOk) return code;
    const int exception = CodeException(requete, recue, recus);
    // A negative value means the reply carries no exception.
    if (exception < 0) {
      std::copy(recue, recue + recus, reponse);
      if (longueur != nullptr) *longueur = recus;
      return LiaisonOk;
    }
    Patienter(DelaiReprise);
    switch (exception) {
      case ExceptionFonctionInconnue:
        AfficherMessage(QStringLiteral("Code Fonction inconnue"));
        return LiaisonException;
      case ExceptionAdresseInvalide:
        AfficherMessage(QStringLiteral(" Adresse Invalide!!"));
        return LiaisonException;
      case ExceptionDebordementFlash:
        AfficherMessage(QStringLiteral(u"Débordement Flash!!"));
        return LiaisonException;
      case ExceptionErreurFatale:
        AfficherMessage(QStringLiteral(" ERREUR FATALE Transfert!!"));
        return LiaisonException;
      case ExceptionOccupe:
        // Asked again as a new request: a time-out then gets its own second chance.
        if (++reprisesOccupe > ReprisesOccupeMax) return LiaisonException;
        repris = false;
        continue;
      default:
        // A refusal the program does not know is still a refusal.
        return LiaisonException;
    }
  }
}

// For codes not listed, only the prefix is logged.
void TFormTelech::AfficherErreurLiaison(int code) {
  // A reply that answers another request is the link's failure, not a refusal by the panel.
  const bool refus = code >= LiaisonException && code != LiaisonReponseInattendue;
  QString ligne = TexteMulti(refus ? TexteErreurCentrale : TexteErreurLiaison);
  switch (code) {
    case LiaisonFermee:
      ligne += TexteMulti(TexteLiaisonNonOuverte);
      break;
    case LiaisonDelaiDepasse:
      ligne += TexteMulti(TexteDelaiDepasse);
      break;
    case LiaisonErreurCrc:
      ligne += TexteMulti(TexteCrcIncorrect);
      break;
    case LiaisonTropLong:
      ligne += TexteMulti(TexteReponseTropLongue);
      break;
    case LiaisonException:
      ligne += TexteMulti(TexteRequeteRefusee);
      break;
    case LiaisonReponseInattendue:
      ligne += TexteMulti(TexteReponseInattendue);
      break;
    default:
      break;
  }
  Journal(ligne);
}

// ---- The compile and the download ----

void TFormTelech::BtnTelechargeClick() {
  // The download disables the window, so a close asked during it is ignored. Button1Click runs the
  // same with false, leaves the window enabled, and defers a close.
  const TCommande commande(*this);
  if (!commande) return;
  const TFenetreDesactivee desactivee(*this);
  CompilerEtEnvoyer(true);
}

void TFormTelech::Button1Click() {
  const TCommande commande(*this);
  if (!commande) return;
  CompilerEtEnvoyer(false);
}

int TFormTelech::EnvoyerImage(TFichier& image) {
  const int taille = image.LireTaille();
  // Returns -1 for a bad size or an unreadable block; otherwise it returns the link code of the
  // first failed request, or of the end request.
  if (taille < 0 || taille > TailleMaxImage) {
    Journal(TexteMulti(TexteTailleImage));
    return -1;
  }
  const int blocs = NombreBlocs(taille);
  // The extra step of the progress bar is the end of the download.
  ProgressTransfert->setMaximum(blocs + 1);
  std::uint16_t crc = 0xFFFF;
  std::uint8_t reponse[TailleMaxTrame];
  int code = LiaisonOk;
  for (int i = 0; i < blocs && code == LiaisonOk; ++i) {
    ProgressTransfert->setValue(i);
    // Past the end of the image the blocks are zeros.
    std::uint8_t bloc[TailleBlocTransfert] = {};
    if (!image.Lire(bloc, i * TailleBlocTransfert, TailleBlocTransfert)) {
      // An image that can no longer be read must not be completed with anything else.
      Journal(TexteMulti(TexteTailleImage));
      Journal(TexteMulti(TexteTelechargementEchoue));
      return -1;
    }
    // The CRC runs over whole padded blocks, starting from 0xFFFF and chained from block to block,
    // so it covers exactly the bytes sent.
    crc = CalculerCrc16(bloc, TailleBlocTransfert, crc);
    // Block i is written with index i, taken from offset i times TailleBlocTransfert. The loop
    // stops at the first failed block.
    code = Echanger(RequeteEcriture(i, bloc), reponse);
    if (code != LiaisonOk) {
      Journal(TexteMulti(TexteBlocEchoue) + QString::number(i));
      AfficherErreurLiaison(code);
    }
  }
  if (code != LiaisonOk) {
    Journal(TexteMulti(TexteTelechargementEchoue));
    return code;
  }
  // A panel that refuses the clock still gets the end of the download.
  Echanger(RequeteMiseAHeure(HeureLocale()), reponse);
  const int adresse = NoeudCentrale != nullptr ? NoeudCentrale->LireModbus() : 0;
  // The end request carries the CRC and the panel's MODBUS address, or 0 when there is no node.
  code = Echanger(RequeteFinTelechargement(crc, adresse), reponse);
  ProgressTransfert->setValue(ProgressTransfert->maximum());
  if (code != LiaisonOk) {
    Journal(TexteMulti(TexteFinEchouee));
    AfficherErreurLiaison(code);
    Journal(TexteMulti(TexteTelechargementEchoue));
  } else {
    Journal(TexteMulti(TexteTelechargementReussi));
  }
  return code;
}

// ---- The read-back ----

void TFormTelech::BtnUploadClick() {
  const TCommande commande(*this);
  if (!commande) return;
  const TFenetreDesactivee desactivee(*this);
  RecevoirImage();
}

int TFormTelech::RecevoirImage() {
  ViderJournal();
  RetablirFondJournal();
  TFichier fichier("ImportConfig.hex");
  std::uint8_t reponse[TailleMaxTrame];
  // If this read fails, taille stays 0, so the size message below is logged as well.
  int code = Echanger(RequeteLecture(AdresseTailleImage, OctetsTaille), reponse);
  std::uint32_t taille = 0;
  if (code != LiaisonOk) {
    Journal(TexteMulti(TexteTailleIllisible));
    AfficherErreurLiaison(code);
  } else {
    // For the bytes 00 00 12 34, taille is 0x1234, that is 4660.
    for (int i = 0; i < OctetsTaille; ++i) taille = taille << 8 | reponse[DebutDonneesLues + i];
  }
  if (taille < 1 || taille > static_cast<std::uint32_t>(TailleMaxImage)) {
    Journal(TexteMulti(TexteTailleRelue));
    code = -1;
  } else {
    const int blocs = NombreBlocs(static_cast<int>(taille));
    ProgressTransfert->setMaximum(blocs);
    int ecrits = 0;
    // A failed block ends the loop at the next check. The continue only skips writing its data.
    for (int i = 0; i < blocs && code == LiaisonOk; ++i) {
      ProgressTransfert->setValue(i);
      code = Echanger(
          RequeteLecture(static_cast<std::uint32_t>(i) * TailleBlocTransfert, TailleBlocTransfert),
          reponse);
      if (code != LiaisonOk) {
        Journal(TexteMulti(TexteLectureBloc) + QString::number(i));
        AfficherErreurLiaison(code);
        continue;
      }
      // Only the bytes still missing from taille are kept, so the last block is cut to the image's
      // end.
      const int utiles = std::min(TailleBlocTransfert, static_cast<int>(taille) - ecrits);
      if (utiles <= 0) continue;
      if (fichier.EcrireBloc(reponse + DebutDonneesLues, utiles) != utiles) {
        Journal(QStringLiteral(u"Écriture impossible : ImportConfig.hex"));
        code = -1;
      }
      ecrits += utiles;
    }
    // The file is closed only when every block went through, and a failed close counts as a
    // failure.
    if (code == LiaisonOk && !fichier.Fermer()) {
      Journal(QStringLiteral(u"Écriture impossible : ImportConfig.hex"));
      code = -1;
    }
    if (code == LiaisonOk) {
      Journal(TexteMulti(TexteLectureFinie));
      ProgressTransfert->setValue(ProgressTransfert->maximum());
    }
  }
  if (code != LiaisonOk) {
    // Any failure, including a bad size, drops the connection.
    Deconnecter();
    // The link is closed: the window says so, and a new connection is needed.
    PasserDeconnecte();
    BtnConnect->setEnabled(true);
    AfficherEtat(false, TexteLectureEchouee);
  }
  return code;
}
