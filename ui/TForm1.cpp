#include "ui/TForm1.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenuBar>
#include <QPointer>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QVBoxLayout>

#include "database/FireBEmbed.h"
#include "model/TAdresse.h"
#include "model/TVoieTrans.h"
#include "platform/Ansi.h"
#include "platform/Application.h"
#include "platform/Horloge.h"
#include "platform/Interaction.h"
#include "resources/TexteMulti.h"
#include "ui/ListeLiens.h"
#include "ui/LumiereBase.h"
#include "ui/Placement.h"
#include "ui/TForm2.h"

TForm1* Form1 = nullptr;
unsigned InstantAppui = 0;

namespace {
// Design sizes of the window and its panes.
constexpr int LargeurClient = 997;
constexpr int HauteurClient = 724;
// The design's minimum outer size, 1004 x 692, less the window frame.
constexpr int MinimumLargeur = 988;
constexpr int MinimumHauteur = 654;
constexpr int LargeurPanel1 = 194;
constexpr int MinimumPanel1 = 185;
constexpr int LargeurVolet = 805;
constexpr int HauteurVolet = 675;
const QColor FondFenetre(58, 110, 165);
const QColor FondRack(85, 197, 159);
// The rack's frame: four rails around GroupRack (701 x 286), below the rack's heading.
constexpr int EpaisseurCadreRack = 16;
constexpr int LargeurCadreRack = 701 + 2 * EpaisseurCadreRack;
constexpr int HautCadreRack = 36;

// A rail of the rack's frame, shaded across its width.
QPixmap RailRack(Qt::Orientation sens, int longueur, int epaisseur) {
  const bool horizontal = sens == Qt::Horizontal;
  QPixmap image(horizontal ? longueur : epaisseur, horizontal ? epaisseur : longueur);
  QPainter peintre(&image);
  QLinearGradient degrade(0, 0, horizontal ? 0 : epaisseur, horizontal ? epaisseur : 0);
  degrade.setColorAt(0, QColor(110, 115, 120));
  degrade.setColorAt(0.5, QColor(215, 220, 225));
  degrade.setColorAt(1, QColor(110, 115, 120));
  peintre.fillRect(image.rect(), degrade);
  // The fixing holes along the rail.
  peintre.setBrush(QColor(60, 60, 60));
  peintre.setPen(Qt::NoPen);
  for (int position = epaisseur * 2; position < longueur - epaisseur; position += epaisseur * 4)
    peintre.drawEllipse(horizontal ? QPointF(position, epaisseur / 2.0)
                                   : QPointF(epaisseur / 2.0, position),
                        epaisseur / 5.0, epaisseur / 5.0);
  return image;
}

QScrollArea* NouveauVolet(QWidget* parent) {
  auto* volet = new QScrollArea(parent);
  volet->setMaximumWidth(LargeurVolet);
  auto* contenu = new QWidget;
  contenu->resize(LargeurVolet, HauteurVolet);
  volet->setWidget(contenu);
  volet->setGeometry(0, 0, LargeurVolet, HauteurVolet);
  volet->hide();
  return volet;
}

// panneauBus: the bus panel of the list, -1 for the form's lists.
QTreeWidget* NouvelleListe(TForm1& fenetre, QWidget* parent, bool avecOptions,
                           bool multiSelection, int panneauBus = -1) {
  auto* liste = new TListeLiens(fenetre, parent, panneauBus);
  QStringList colonnes{QStringLiteral("Noms"), QStringLiteral(u"Détails"),
                       QStringLiteral(u"Propriétés")};
  if (avecOptions) colonnes << QStringLiteral("Option 1") << QStringLiteral("Option 2");
  liste->setHeaderLabels(colonnes);
  liste->setRootIsDecorated(false);
  liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
  liste->setSelectionMode(multiSelection ? QAbstractItemView::ExtendedSelection
                                         : QAbstractItemView::SingleSelection);
  liste->setContextMenuPolicy(Qt::CustomContextMenu);
  return liste;
}

// The width a line's cell needs to show the text whole, after a mark image or not.
int LargeurCellule(const QTreeWidget* liste, const QString& texte, bool marque) {
  QStyleOptionViewItem option;
  option.initFrom(liste);
  option.font = liste->font();
  option.fontMetrics = liste->fontMetrics();
  option.text = texte;
  option.features = QStyleOptionViewItem::HasDisplay;
  if (marque) {
    option.features |= QStyleOptionViewItem::HasDecoration;
    option.decorationSize = liste->iconSize().isValid()
                                ? liste->iconSize()
                                : QSize(liste->style()->pixelMetric(QStyle::PM_SmallIconSize),
                                        liste->style()->pixelMetric(QStyle::PM_SmallIconSize));
  }
  return liste->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), liste).width();
}

// The columns share 97 % of the list's width in the given parts; a column never gets less than
// its title needs, nor less than its minimum (the cells it shows), and the others share the rest.
void RepartirColonnes(QTreeWidget* liste, const std::vector<double>& parts,
                      const std::vector<int>& minimums = {}) {
  const int colonnes = static_cast<int>(parts.size());
  std::vector<int> plancher(colonnes);
  for (int i = 0; i < colonnes; ++i)
    plancher[i] = std::max(liste->header()->sectionSizeHint(i),
                           i < static_cast<int>(minimums.size()) ? minimums[i] : 0);
  // Columns held at their floor leave the others the rest of the width, shared in their parts.
  std::vector<bool> tenue(colonnes, false);
  std::vector<int> largeurs(colonnes);
  for (bool change = true; change;) {
    change = false;
    double reste = liste->width() * 0.97;
    double total = 0;
    for (int i = 0; i < colonnes; ++i) {
      if (tenue[i])
        reste -= plancher[i];
      else
        total += parts[i];
    }
    for (int i = 0; i < colonnes; ++i) {
      largeurs[i] =
          tenue[i] ? plancher[i] : static_cast<int>(std::max(0.0, reste) * parts[i] / total);
      if (!tenue[i] && largeurs[i] < plancher[i]) {
        tenue[i] = true;
        change = true;
      }
    }
  }
  for (int i = 0; i < colonnes; ++i) liste->setColumnWidth(i, largeurs[i]);
}

// The width a button needs to show the text whole, in its font and style.
int LargeurBouton(const QPushButton* bouton, const QString& texte) {
  QStyleOptionButton option;
  option.initFrom(bouton);
  option.text = texte;
  const QFontMetrics mesure = bouton->fontMetrics();
  const QSize contenu(mesure.horizontalAdvance(texte), mesure.height());
  return bouton->style()->sizeFromContents(QStyle::CT_PushButton, &option, contenu, bouton).width();
}

// Every caption the add buttons take, page by page: they are made as wide as the widest, so the
// tree beside them never moves when a page changes them.
QStringList LegendesAjout() {
  return {TexteMulti(TexteAjouter),
          TexteMulti(TexteAjouterUneZone),
          TexteMulti(TexteAjouterUnRack),
          TexteMulti(TexteAjouterUnModule),
          TexteMulti(TexteAjouterUneFonction),
          TexteMulti(TexteAjouterUneUGA),
          TexteMulti(TexteTransfert),
          QStringLiteral("Ajouter Nemro")};
}
}  // namespace

QString FiltreFichierProjet() { return QStringLiteral("Fichier de configuration (*.brn)"); }

bool NomFichierProjet(const QString& nom) {
  return nom.endsWith(QStringLiteral(".brn"), Qt::CaseInsensitive);
}

void SignalerNomRefuse(const QString& nom) {
  AfficherMessage(QStringLiteral(u"Le fichier « %1 » n'a pas été ouvert : un fichier de "
                                 u"configuration porte l'extension .brn.")
                      .arg(nom),
                  TIcone::Avertissement);
}

int HauteurBarreTaches(const QScreen* ecran) {
  // The taskbar is what the screen keeps out of the windows' reach, above or below them: the
  // panels of the desktop, which the screen's available area leaves out.
  if (ecran == nullptr) ecran = QGuiApplication::primaryScreen();
  if (ecran == nullptr) return -1;
  const int hauteur = ecran->geometry().height() - ecran->availableGeometry().height();
  return hauteur > 0 ? hauteur : -1;
}

QPoint* LirePositionCurseur(QPoint* point) {
  *point = QCursor::pos();
  return point;
}

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  ConstruireFormulaire();
  AjusterAEcran();
  NoeudRacine = TreeMateriel->invisibleRootItem();
  ListeNumeros = std::make_unique<TListe>();
  AfficherTextes();
  CreerPanneauxBus();
  // The module pictures lie below the bus group's title, in the design's area.
  const int titreBus = GroupBus->contentsRect().top();
  Ihm = std::make_unique<TIHM>(this, GroupRack->size(),
                               QSize(GroupBus->width(), GroupBus->height() - titreBus), titreBus);
  Ihm->AjusterPolices(GroupRack->font(), GroupBus->font());
  // The session outlives the window: the hooks do nothing once the window is gone.
  if (BaseConfig != nullptr) {
    BaseConfig->FichierOuvert = [fenetre = QPointer<TForm1>(this)](const std::string& fichier) {
      if (!fenetre) return;
      ++fenetre->ChargementsAnnonces;
      fenetre->AfficherFichier(fichier);
    };
    BaseConfig->SessionPerdue = [fenetre = QPointer<TForm1>(this)] {
      if (fenetre) fenetre->LumiereStatut->update();
    };
  }
}

TForm1::~TForm1() {
  // A window destroyed without a close frees its configuration as the close does, while its tree
  // and panes are whole: each tree node belongs to its object, and the tree must not free the
  // nodes it still shows.
  IgnorerChangement = true;
  LibererPanneaux();
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::ConstruireFormulaire() {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, FondFenetre);
  setPalette(palette);
  QFont police(QStringLiteral("Verdana"));
  setFont(police);

  // Menus.
  Fichier1 = menuBar()->addMenu(QString());
  Nouveau1 = Fichier1->addAction(QString());
  Ouvrir1 = Fichier1->addAction(QString());
  EditConf = Fichier1->addAction(QStringLiteral("Editer Configuration"));
  Enregistrer1 = Fichier1->addAction(QString());
  Enregistrer1->setEnabled(false);
  Enregistrersous1 = Fichier1->addAction(QString());
  Fermer1 = Fichier1->addAction(QString());
  Information1 = menuBar()->addAction(QString());
  connect(Nouveau1, &QAction::triggered, this, &TForm1::Nouveau1Click);
  connect(Ouvrir1, &QAction::triggered, this, &TForm1::Ouvrir1Click);
  connect(EditConf, &QAction::triggered, this, &TForm1::EditConfClick);
  connect(Enregistrer1, &QAction::triggered, this, [this] { Enregistrer1Click(); });
  connect(Enregistrersous1, &QAction::triggered, this, [this] { Enregistrersous1Click(); });
  connect(Fermer1, &QAction::triggered, this, &TForm1::Fermer1Click);
  connect(Information1, &QAction::triggered, this, &TForm1::Information1Click);

  // Toolbar.
  BarOutil = addToolBar(QStringLiteral("BarOutil"));
  BarOutil->setMovable(false);
  BarOutil->setFixedHeight(43);
  BtnCMSI = new QPushButton(BarOutil);
  BtnCMSI->setToolTip(QStringLiteral("Ajouter un CMSI"));
  BtnCMSI->setFixedSize(75, 40);
  BtnCMSI->setIcon(IconeListe(1));
  BarOutil->addWidget(BtnCMSI);
  BtnECS = new QPushButton(BarOutil);
  BtnECS->setToolTip(QStringLiteral("Ajouter un ECS"));
  BtnECS->setFixedSize(75, 40);
  BtnECS->setIcon(IconeListe(2));
  BarOutil->addWidget(BtnECS);

  // The tree panel, then the panes, either side of a border the user drags.
  Separateur = new QSplitter(Qt::Horizontal, this);
  Separateur->setAutoFillBackground(true);
  Separateur->setChildrenCollapsible(false);
  setCentralWidget(Separateur);

  // Left panel: the add and delete buttons above the tree.
  Panel1 = new QWidget(Separateur);
  auto* disposition = new QVBoxLayout(Panel1);
  disposition->setContentsMargins(2, 2, 2, 2);
  auto* boutons = new QHBoxLayout;
  auto* ajouts = new QVBoxLayout;
  BtnAjouter = new QPushButton(Panel1);
  BtnAjouter->setEnabled(false);
  BtnAjouter2 = new QPushButton(Panel1);
  BtnAjouter2->hide();
  BtnAjouter3 = new QPushButton(Panel1);
  BtnAjouter3->hide();
  // A hidden add button keeps its place: the tree below never moves when a page shows or hides
  // one, so the second click of a double click falls on the node of the first. Each is as wide
  // as the widest caption of the pages.
  int largeurAjout = 0;
  for (const QString& legende : LegendesAjout())
    largeurAjout = std::max(largeurAjout, LargeurBouton(BtnAjouter, legende));
  GarderPlaceCachee({BtnAjouter, BtnAjouter2, BtnAjouter3});
  for (QPushButton* bouton : {BtnAjouter, BtnAjouter2, BtnAjouter3}) {
    bouton->setMinimumWidth(largeurAjout);
    ajouts->addWidget(bouton);
  }
  boutons->addLayout(ajouts);
  BtnSupprimer = new QPushButton(Panel1);
  BtnSupprimer->setToolTip(QStringLiteral("Supprimer la selection"));
  BtnSupprimer->setMinimumWidth(LargeurBouton(BtnSupprimer, TexteMulti(TexteSupprimer)));
  boutons->addWidget(BtnSupprimer, 0, Qt::AlignTop);
  disposition->addLayout(boutons);
  TreeMateriel = new TArbreMateriel(*this, Panel1);
  TreeMateriel->setHeaderHidden(true);
  TreeMateriel->setIndentation(35);
  TreeMateriel->setIconSize(QSize(24, 24));
  TreeMateriel->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TreeMateriel->setContextMenuPolicy(Qt::PreventContextMenu);
  disposition->addWidget(TreeMateriel, 1);

  ZoneVolets = new QWidget(Separateur);
  ZoneVolets->installEventFilter(this);
  Separateur->setStretchFactor(1, 1);

  // Bus pane.
  ScrollBox1 = NouveauVolet(ZoneVolets);
  GroupBus = new QGroupBox(ScrollBox1->widget());

  // Rack pane: GroupRack framed by four pictures, the rack number above it, the link lists
  // below.
  ScrollBox2 = NouveauVolet(ZoneVolets);
  QWidget* rack = ScrollBox2->widget();
  LabelNumRack = new QLabel(QStringLiteral("-"), rack);
  ImageRackTop = new QLabel(rack);
  ImageRackTop->resize(LargeurCadreRack, EpaisseurCadreRack);
  ImageRackLeft = new QLabel(rack);
  ImageRackLeft->resize(EpaisseurCadreRack, 286);
  GroupRack = new QFrame(rack);
  GroupRack->resize(701, 286);
  GroupRack->setAutoFillBackground(true);
  QPalette fondRack = GroupRack->palette();
  fondRack.setColor(QPalette::Window, FondRack);
  GroupRack->setPalette(fondRack);
  GroupRack->setAcceptDrops(true);
  GroupRack->installEventFilter(this);
  ImageRackRight = new QLabel(rack);
  ImageRackRight->resize(EpaisseurCadreRack, 286);
  ImageRackBottom = new QLabel(rack);
  ImageRackBottom->resize(LargeurCadreRack, EpaisseurCadreRack);
  for (QLabel* bord : {ImageRackTop, ImageRackLeft, ImageRackRight, ImageRackBottom}) {
    const Qt::Orientation sens = bord->width() > bord->height() ? Qt::Horizontal : Qt::Vertical;
    bord->setPixmap(RailRack(sens, std::max(bord->width(), bord->height()), EpaisseurCadreRack));
  }
  BtnRackImprim = new QPushButton(QStringLiteral("Imprimer le Rack"), rack);
  BtnRackImprim->adjustSize();
  connect(BtnRackImprim, &QPushButton::clicked, this, &TForm1::BtnRackImprimClick);
  LabelFonction = new QLabel(rack);
  Label1 = new QLabel(rack);
  Label2 = new QLabel(rack);
  ListViewEntree = NouvelleListe(*this, rack, false, true);
  ListViewSortie = NouvelleListe(*this, rack, false, true);

  // Zone pane.
  ScrollBox3 = NouveauVolet(ZoneVolets);
  LabelZone = new QLabel(ScrollBox3->widget());
  LabelTitreListeZone = new QLabel(ScrollBox3->widget());
  ListViewZone = NouvelleListe(*this, ScrollBox3->widget(), false, true);

  // Repeater pane.
  ScrollBox4 = NouveauVolet(ZoneVolets);
  TitreNemroScrollBox = new QLabel(QStringLiteral("NEMRO LCD "), ScrollBox4->widget());
  TitreListeZoneNemro = new QLabel(ScrollBox4->widget());
  ListViewZoneNemro = NouvelleListe(*this, ScrollBox4->widget(), true, true);
  TitreListeFonctionNemro = new QLabel(ScrollBox4->widget());
  ListViewFonctionNemro = NouvelleListe(*this, ScrollBox4->widget(), true, true);

  // Status bar.
  BarStatus = statusBar();
  LumiereStatut = new LumiereBase(BarStatus);
  BarStatus->addWidget(LumiereStatut);
  TexteStatut = new QLabel(BarStatus);
  BarStatus->addWidget(TexteStatut, 1);

  // Popups and the drag timer.
  PopupMenu1 = new QMenu(this);
  for (QAction*& element : ElementsPopupMenu1) element = PopupMenu1->addAction(QString());
  CreerPopupListe();
  Timer1 = new QTimer(this);
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);

  // The add and delete commands.
  for (QPushButton* bouton : {BtnCMSI, BtnECS, BtnAjouter, BtnAjouter2, BtnAjouter3})
    bouton->installEventFilter(this);
  connect(BtnSupprimer, &QPushButton::clicked, this, &TForm1::BtnSupprimerClick);
  Horloge = TickMillisecondes;
  TimerAjout = new QTimer(this);
  TimerAjout->setInterval(10);
  connect(TimerAjout, &QTimer::timeout, this, &TForm1::TimerAjoutTimer);
  connect(PopupMenu1, &QMenu::aboutToShow, this, &TForm1::PopupMenu1Popup);
  connect(PopupMenu1, &QMenu::triggered, this, &TForm1::ExecuterCommandePopup);

  // The tree panel starts at its design width, or wider when its buttons need more, and the
  // window widens as much, so the panes keep theirs; the user widens the tree by dragging its
  // border.
  Panel1->setMinimumWidth(std::max(MinimumPanel1, Panel1->minimumSizeHint().width()));
  const int panneau = std::max(LargeurPanel1, Panel1->minimumWidth());
  const int volets = LargeurClient - LargeurPanel1;
  resize(panneau + Separateur->handleWidth() + volets, HauteurClient);
  Separateur->setSizes({panneau, volets});
}

QRect PlacerDansZone(const QRect& zone, const QMargins& cadre, const QSize& client) {
  const int largeur = std::min(client.width(), zone.width() - cadre.left() - cadre.right());
  const int hauteur = std::min(client.height(), zone.height() - cadre.top() - cadre.bottom());
  const int gauche =
      zone.x() + (zone.width() - largeur - cadre.left() - cadre.right()) / 2 + cadre.left();
  const int haut =
      zone.y() + (zone.height() - hauteur - cadre.top() - cadre.bottom()) / 2 + cadre.top();
  return {gauche, haut, largeur, hauteur};
}

QMargins TForm1::MargesCadre() const {
  // Known once the window system has framed the shown window; none before.
  const QRect exterieur = frameGeometry();
  const QRect client = geometry();
  return {client.left() - exterieur.left(), client.top() - exterieur.top(),
          exterieur.right() - client.right(), exterieur.bottom() - client.bottom()};
}

void TForm1::AjusterAEcran() {
  const QScreen* ecran = screen();
  if (ecran == nullptr || EtatGereParLeBureau()) return;
  // The design's sizes are outer sizes: the frame, title bar included, must fit the screen area
  // left by the taskbar.
  const QMargins cadre = MargesCadre();
  const QRect place = PlacerDansZone(ecran->availableGeometry(), cadre, size());
  // The design's minimum gives way to a smaller screen.
  setMinimumSize(std::min(MinimumLargeur, place.width()), std::min(MinimumHauteur, place.height()));
  FormResize();
  if (place.size() != size()) resize(place.size());
  // A top-level window is moved by its frame's corner.
  move(place.topLeft() - QPoint(cadre.left(), cadre.top()));
}

bool TForm1::EtatGereParLeBureau() const {
  return (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) != 0;
}

int TForm1::HauteurMaximale() const {
  const QScreen* ecran = screen();
  if (ecran == nullptr) return QWIDGETSIZE_MAX;
  // The whole window, its frame and title bar included, within the screen less its taskbar.
  const QMargins cadre = MargesCadre();
  return ecran->geometry().height() - std::max(0, HauteurBarreTaches(ecran)) - cadre.top() -
         cadre.bottom();
}

void TForm1::moveEvent(QMoveEvent* evenement) {
  QMainWindow::moveEvent(evenement);
  AjusterAuCadre();
}

void TForm1::AjusterAuCadre() {
  // The frame is known once the window system has put it around the shown window (at once on
  // some, at its first move on others): the window is fitted again, once, with it.
  if (!CadreAjuste && isVisible() && !MargesCadre().isNull()) {
    CadreAjuste = true;
    AjusterAEcran();
  }
}

void TForm1::resizeEvent(QResizeEvent* evenement) {
  QMainWindow::resizeEvent(evenement);
  FormResize();
}

void TForm1::FormResize() {
  // A maximised, full-screen or minimised window is the window manager's to size: a new size
  // limit meanwhile would have it take the window out of that state, back to a stale place.
  if (EtatGereParLeBureau()) return;
  setMaximumHeight(HauteurMaximale());
}

void TForm1::PlacerVolets() {
  for (QScrollArea* volet : {ScrollBox1, ScrollBox2, ScrollBox3, ScrollBox4})
    volet->setGeometry(0, 0, ZoneVolets->width(), ZoneVolets->height());
  // The contents follow the width the tree leaves them.
  const int largeur = LargeurUtileVolets();
  if (largeur != LargeurControlesVolets) PlacerControlesVolets(largeur);
}

int TForm1::LargeurUtileVolets() const {
  // What a pane shows across: its width less its frame, and less the vertical scroll bar when it
  // is lower than its contents (or made so by the horizontal bar of a rack wider than it).
  const QScrollArea* volet = ScrollBox2;
  const int cadre = 2 * volet->frameWidth();
  const int barre = volet->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, volet);
  int largeur = volet->width() - cadre;
  int hauteur = volet->height() - cadre;
  if (largeur < LargeurCadreRack + 2 * (largeur / 40)) hauteur -= barre;
  if (hauteur < HauteurVolet) largeur -= barre;
  return std::max(0, largeur);
}

void TForm1::showEvent(QShowEvent* evenement) {
  QMainWindow::showEvent(evenement);
  AjusterAuCadre();
  // The start menu was left without a choice: the program ends.
  if (FermerAuDemarrage) QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TForm1::closeEvent(QCloseEvent* evenement) {
  // The program asked to end from outside (logout, shutdown) can ask nothing.
  if (ArretDemande()) {
    IgnorerChangement = true;
  } else if (!FormCloseQuery()) {
    evenement->ignore();
    return;
  }
  FormClose();
  evenement->accept();
}

bool TForm1::FormCloseQuery() {
  if (!ProposerEnregistrement()) return false;
  // Deleting the tree nodes during the teardown must not change the current object.
  IgnorerChangement = true;
  return true;
}

void TForm1::FormClose() {
  const auto attente = TForm2::Montrer(TexteFermetureEnCours);
  AfficherEtape(TexteMulti(TexteLiberationConfiguration));
  LibererPanneaux();
  ConfigChargee = false;
  Selection.clear();
  CopieSelection.clear();
  ListeNumeros->Vider();
  attente->close();
}

void TForm1::AfficherEtape(const QString& texte) {
  TexteStatut->setText(texte);
  TForm2::Reprendre();
  BarStatus->repaint();
}

void TForm1::AfficherTextes() {
  setWindowTitle(TexteMulti(TexteNomProgramme));
  Fichier1->setTitle(TexteMulti(TexteMenuFichier));
  Information1->setText(TexteMulti(TexteMenuInformations));
  Ouvrir1->setText(TexteMulti(TexteMenuOuvrir));
  Nouveau1->setText(TexteMulti(TexteMenuNouveau));
  Enregistrer1->setText(TexteMulti(TexteMenuEnregistrer));
  Enregistrersous1->setText(TexteMulti(TexteMenuEnregistrerSous));
  Fermer1->setText(TexteMulti(TexteMenuFermer));
  BtnCMSI->setText(TexteMulti(TexteBoutonCMSI));
  BtnECS->setText(TexteMulti(TexteBoutonECS));
  BtnAjouter->setText(TexteMulti(TexteAjouter));
  BtnAjouter2->setText(TexteMulti(TexteAjouter));
  BtnSupprimer->setText(TexteMulti(TexteSupprimer));
  Label1->setText(TexteMulti(TexteEntrees));
  Label2->setText(TexteMulti(TexteSorties));
  GroupBus->setTitle(TexteMulti(TexteVoletBus));
  LabelZone->setText(TexteMulti(TexteVoletZone));
  LabelTitreListeZone->setText(TexteMulti(TexteCommandesDeLaZone));
}

void TForm1::CreerPanneauxBus() {
  // The five channel panels of the bus pane.
  QFont police(QStringLiteral("Verdana"), 8);
  QPalette blanc;
  blanc.setColor(QPalette::WindowText, Qt::white);
  for (int i = 0; i < 5; ++i) {
    auto* panneau = new QGroupBox(ScrollBox1->widget());
    panneau->setFont(police);
    panneau->setPalette(blanc);
    panneau->hide();
    GroupBoxBus[i] = panneau;
    ImageBus[i] = new ObjectLabel(panneau);
    ImageBus[i]->setScaledContents(true);
    LabelImageBus[i] = new ObjectLabel(panneau);
    LabelImageBus[i]->raise();
    LabelImageBus[i]->setAutoFillBackground(true);
    QPalette noir = LabelImageBus[i]->palette();
    noir.setColor(QPalette::Window, Qt::black);
    LabelImageBus[i]->setPalette(noir);
    LabelBus[i] = new QLabel(TexteMulti(TexteElementsLies), panneau);
    LabelBus[i]->adjustSize();
    auto* liste = NouvelleListe(*this, panneau, false, false, i);
    liste->setFont(police);
    QPalette texteNoir = liste->palette();
    texteNoir.setColor(QPalette::Text, Qt::black);
    liste->setPalette(texteNoir);
    ListViewBus[i] = liste;
  }
  // The design's places; they follow the panes' width afterwards.
  PlacerControlesVolets(LargeurVolet);
}

void TForm1::PlacerControlesVolets(int W) {
  // W is the width the panes show and H their design height (675), which the contents keep,
  // scrolling in a lower pane. The pictures keep their sizes: a pane narrower than its pictures scrolls them,
  // while its titles, lists and buttons stay within W.
  constexpr int H = HauteurVolet;
  const int gauche = W / 40;

  // Bus pane: the module strip on top, the five channel panels below it.
  {
    // The group's title comes above the design's area of the module pictures, which sixteen
    // modules fill across.
    const int bande =
        Ihm ? Ihm->EcartModuleX + 16 * (Ihm->EcartModuleX + Ihm->LargeurModule) : 0;
    GroupBus->setGeometry(gauche, H / 40, std::max(W - 2 * gauche, bande), H / 7);
    const int h = (H - GroupBus->y() - GroupBus->height()) / 6;
    GroupBus->resize(GroupBus->width(), H / 7 + GroupBus->contentsRect().top());
    ScrollBox1->widget()->resize(std::max(W, GroupBus->geometry().right() + gauche), H);
    const QFontMetrics mesure = LabelImageBus[0]->fontMetrics();
    // The picture is as wide as the longest description a channel can lay over it.
    int largeurLegende = 0;
    for (const std::string& description : DescriptionsVoie())
      largeurLegende = std::max(largeurLegende, mesure.horizontalAdvance(DepuisAnsi(description)));
    const int hauteurImage = static_cast<int>(h / 5 * 3.5);
    const int largeurImage = std::max(static_cast<int>(1.5 * hauteurImage), largeurLegende + 2);
    const QRect cadreImage(0, h - hauteurImage, largeurImage, hauteurImage);
    for (int i = 0; i < 5; ++i) {
      QGroupBox* panneau = GroupBoxBus[i];
      panneau->setGeometry(gauche,
                           h / 7 * (i + 1) + GroupBus->y() + GroupBus->height() + h * i,
                           W / 4 * 3, h);
      ImageBus[i]->setGeometry(cadreImage);
      LabelImageBus[i]->setGeometry(cadreImage.x(), cadreImage.y(), largeurImage,
                                    LabelImageBus[i]->sizeHint().height());
      LabelBus[i]->move(largeurImage + 2, h / 6);
      const int hautListe = LabelBus[i]->y() + LabelBus[i]->height() + 2;
      ListViewBus[i]->setGeometry(LabelBus[i]->x(), hautListe,
                                  std::max(0, panneau->width() - LabelBus[i]->x()),
                                  h - hautListe);
      RepartirColonnes(ListViewBus[i], {1, 2, 1});
    }
  }

  // Rack pane: the rack framed in the middle, its heading and print button above it, the
  // function title below, the input and output lists side by side.
  {
    const int gaucheCadre = std::max((W - LargeurCadreRack) / 2, gauche);
    const int bordDroit = gaucheCadre + LargeurCadreRack;
    ScrollBox2->widget()->resize(std::max(W, bordDroit + gauche), H);
    ImageRackTop->move(gaucheCadre, HautCadreRack);
    ImageRackLeft->move(gaucheCadre, HautCadreRack + EpaisseurCadreRack);
    GroupRack->move(gaucheCadre + EpaisseurCadreRack, HautCadreRack + EpaisseurCadreRack);
    ImageRackRight->move(GroupRack->geometry().right() + 1, GroupRack->y());
    ImageRackBottom->move(gaucheCadre, GroupRack->geometry().bottom() + 1);
    // The print button ends above the frame's right end, or at the pane's margin when the frame
    // goes past it; the heading runs up to it: a panel's and a rack's labels both fit.
    BtnRackImprim->move(std::min(bordDroit, W - gauche) - BtnRackImprim->width(), 6);
    LabelNumRack->setGeometry(gaucheCadre, 8, BtnRackImprim->x() - 8 - gaucheCadre, 24);
    LabelFonction->move(0, ImageRackBottom->y() + ImageRackBottom->height() + H / 40);
    CentrerTitre(LabelFonction, LabelFonction->text());
    Label1->adjustSize();
    Label1->move(gauche, LabelFonction->y() + LabelFonction->height() + H / 40);
    const int haut = Label1->y() + Label1->height();
    const int reste = H - haut;
    const int largeur = (W - 3 * gauche) / 2;
    ListViewEntree->setGeometry(gauche, haut, largeur, reste - reste / 10);
    Label2->adjustSize();
    Label2->move(ListViewEntree->x() + largeur + gauche, Label1->y());
    ListViewSortie->setGeometry(Label2->x(), haut, largeur, ListViewEntree->height());
    RepartirColonnes(ListViewEntree, {1, 2, 1});
    RepartirColonnes(ListViewSortie, {1, 2, 1});
  }

  // Zone pane.
  {
    ScrollBox3->widget()->resize(W, H);
    LabelZone->move(0, H / 20);
    CentrerTitre(LabelZone, LabelZone->text());
    LabelTitreListeZone->adjustSize();
    LabelTitreListeZone->move(gauche, LabelZone->y() + LabelZone->height() + H / 40);
    const int haut = LabelTitreListeZone->y() + LabelTitreListeZone->height();
    const int reste = H - haut;
    ListViewZone->setGeometry(gauche, haut, W / 4 * 3, reste - reste / 10);
    RepartirColonnes(ListViewZone, {1, 2, 1});
  }

  // Repeater pane.
  {
    ScrollBox4->widget()->resize(W, H);
    TitreNemroScrollBox->move(0, H / 20);
    CentrerTitre(TitreNemroScrollBox, TitreNemroScrollBox->text());
    TitreListeZoneNemro->adjustSize();
    TitreListeZoneNemro->move(gauche,
                              TitreNemroScrollBox->y() + TitreNemroScrollBox->height() + H / 40);
    ListViewZoneNemro->setGeometry(gauche, TitreListeZoneNemro->y() + TitreListeZoneNemro->height(),
                                   W / 4 * 3, H / 3);
    TitreListeFonctionNemro->adjustSize();
    TitreListeFonctionNemro->move(
        gauche, ListViewZoneNemro->y() + ListViewZoneNemro->height() + H / 40);
    ListViewFonctionNemro->setGeometry(gauche, H / 5 + ListViewZoneNemro->height(), W / 4 * 3,
                                       H / 3);
    for (QTreeWidget* liste : {ListViewZoneNemro, ListViewFonctionNemro})
      RepartirColonnes(liste, {1.25, 3, 1.25, 0.75, 0.75},
                       {0, 0, 0, LargeurCellule(liste, TexteVoisine(), true),
                        LargeurCellule(liste, TexteLocale(), true)});
  }
  LargeurControlesVolets = W;
}

void TForm1::CentrerTitre(QLabel* titre, const QString& texte) {
  titre->setText(texte);
  titre->adjustSize();
  titre->move(std::max(0, (titre->parentWidget()->width() - titre->width()) / 2), titre->y());
}

void TForm1::AfficherVolet(int volet) {
  const std::array<QScrollArea*, 4> volets{ScrollBox1, ScrollBox2, ScrollBox3, ScrollBox4};
  for (int i = 0; i < 4; ++i) volets[i]->setVisible(volet == i + 1);
  if (volet == 2) {
    for (QWidget* controle :
         {static_cast<QWidget*>(ListViewEntree), static_cast<QWidget*>(ListViewSortie),
          static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2),
          static_cast<QWidget*>(LabelFonction)})
      controle->hide();
  } else if (volet == 3) {
    // The zone pane of an ECS shows no list.
    const bool zone = ObjetCourant != nullptr && ObjetCourant->LireType() == tnZone;
    ListViewZone->setVisible(zone);
    LabelTitreListeZone->setVisible(zone);
  }
}
