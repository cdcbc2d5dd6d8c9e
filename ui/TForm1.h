#pragma once
// The main window: the program's form and the shared state of the open configuration. The model
// writes straight into its tree, panes and list views; the database writes clear the session's
// ConfigSauvee.
//
// Widget kinds, to be used the same way everywhere:
// - a tree node is a QTreeWidgetItem of TreeMateriel; its object is read with ObjetDuNoeud
//   (model/TAdresse.h);
// - every list view (the five of the form and the five ListViewBus) is a QTreeWidget in report
//   form: one top-level item per line, the line's texts in its columns, no child items;
// - a pane (ScrollBox1 to ScrollBox4) is a QScrollArea; its controls are children of its
//   widget(), placed by coordinates;
// - a picture that carries an object (ImageBus, LabelImageBus, the pictures the model puts on
//   the panes) is an ObjectLabel (ui/ObjectLabel.h), which holds the object in Tag;
// - the images of the tree and the list views come from the image list of
//   resources/ImagesListe.h by index (listeImage).
#include <QAction>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QStringList>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "database/TListe.h"
#include "model/Limites.h"
#include "resources/ImagesListe.h"
#include "ui/AdressesEsclaves.h"
#include "ui/ArbreMateriel.h"
#include "ui/ObjectLabel.h"
#include "ui/TIHM.h"

class QScreen;
class TAdresse;
class TCMSI;
class TECS;
class TBus;
class TKOVA;
class TRack;
class TZone;
class LumiereBase;
struct TTableObjets;

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // Builds the window with an empty configuration; the first configuration is chosen afterwards
  // by ChoisirConfigurationDeDepart.
  explicit TForm1(QWidget* parent = nullptr);
  // Frees the configuration as the close does, when the close has not.
  ~TForm1() override;

  // ---- State of the open configuration ----
  int CompteurCMSI = 1;  // 1 + number of CMSI panels
  int CompteurECS = 1;   // 1 + number of ECS panels
  QTreeWidgetItem* NoeudSurvole = nullptr;
  QTreeWidgetItem* NoeudClique = nullptr;
  bool AjoutRepete = false;
  bool GlisserEnCours = false;
  bool DoubleClicFait = false;
  bool IgnorerChangement = false;
  bool FermerAuDemarrage = false;
  bool ClicDroitRack = false;
  QTreeWidgetItem* NoeudAReselectionner = nullptr;
  int EmplacementDepot = 0;
  QList<QTreeWidgetItem*> CopieSelection;
  QList<QTreeWidgetItem*> Selection;
  bool ConfigChargee = false;
  std::string VersionBase = "1.04";
  std::array<TCMSI*, NbMaxCMSI> TabCMSI{};  // panel n at index n - 1
  std::array<TECS*, NbMaxECS> TabECS{};     // panel n at index n - 1
  // The top level of the tree: panel nodes appended at the end of the top level go under it.
  QTreeWidgetItem* NoeudRacine = nullptr;
  TAdresse* ObjetManipule = nullptr;
  TAdresse* ObjetInsere = nullptr;
  bool GlisserArme = false;
  bool DepotEffectue = false;
  std::unique_ptr<TIHM> Ihm;
  TKOVA* ModuleAffiche = nullptr;
  TBus* BusAffiche = nullptr;
  TRack* RackAffiche = nullptr;
  TZone* ZoneAffichee = nullptr;
  TAdresse* ObjetCourant = nullptr;
  std::unique_ptr<TListe> ListeNumeros;
  // Texts chosen in the chooser; the caller empties it before each chooser that returns texts.
  QStringList ListeChoix;

  // ---- Form components ----
  QToolBar* BarOutil = nullptr;
  QPushButton* BtnCMSI = nullptr;
  QPushButton* BtnECS = nullptr;
  QWidget* Panel1 = nullptr;
  QPushButton* BtnAjouter = nullptr;
  QPushButton* BtnAjouter2 = nullptr;
  QPushButton* BtnAjouter3 = nullptr;
  QPushButton* BtnSupprimer = nullptr;
  TArbreMateriel* TreeMateriel = nullptr;
  // The border between the tree panel and the panes, which the user drags to widen the tree.
  QSplitter* Separateur = nullptr;
  // Right of the border: the four panes, at the same place.
  QWidget* ZoneVolets = nullptr;

  // Bus pane.
  QScrollArea* ScrollBox1 = nullptr;
  QGroupBox* GroupBus = nullptr;
  std::array<QGroupBox*, 5> GroupBoxBus{};
  std::array<ObjectLabel*, 5> ImageBus{};
  std::array<ObjectLabel*, 5> LabelImageBus{};
  std::array<QLabel*, 5> LabelBus{};
  std::array<QTreeWidget*, 5> ListViewBus{};

  // Rack pane.
  QScrollArea* ScrollBox2 = nullptr;
  QFrame* GroupRack = nullptr;
  QLabel* ImageRackLeft = nullptr;
  QLabel* ImageRackTop = nullptr;
  QLabel* ImageRackRight = nullptr;
  QLabel* ImageRackBottom = nullptr;
  QLabel* LabelNumRack = nullptr;
  QLabel* LabelFonction = nullptr;
  QLabel* Label1 = nullptr;
  QTreeWidget* ListViewEntree = nullptr;
  QLabel* Label2 = nullptr;
  QTreeWidget* ListViewSortie = nullptr;
  QPushButton* BtnRackImprim = nullptr;

  // Zone pane.
  QScrollArea* ScrollBox3 = nullptr;
  QLabel* LabelZone = nullptr;
  QLabel* LabelTitreListeZone = nullptr;
  QTreeWidget* ListViewZone = nullptr;

  // Repeater pane.
  QScrollArea* ScrollBox4 = nullptr;
  QLabel* TitreNemroScrollBox = nullptr;
  QLabel* TitreListeZoneNemro = nullptr;
  QTreeWidget* ListViewZoneNemro = nullptr;
  QLabel* TitreListeFonctionNemro = nullptr;
  QTreeWidget* ListViewFonctionNemro = nullptr;

  // Status bar: panel 0 the database light, panel 1 the progress texts.
  QStatusBar* BarStatus = nullptr;
  LumiereBase* LumiereStatut = nullptr;
  QLabel* TexteStatut = nullptr;

  // Menus.
  QMenu* Fichier1 = nullptr;
  QAction* Nouveau1 = nullptr;
  QAction* Ouvrir1 = nullptr;
  QAction* EditConf = nullptr;
  QAction* Enregistrer1 = nullptr;
  QAction* Enregistrersous1 = nullptr;
  QAction* Fermer1 = nullptr;
  QAction* Information1 = nullptr;
  // The tree popup: seven items (0 delete, 1 edit, 2-4 adds, 5 scenario, 6 mirror rack) whose
  // captions and actions are set when it opens; the list-view popup.
  QMenu* PopupMenu1 = nullptr;
  std::array<QAction*, 7> ElementsPopupMenu1{};
  // The link lists' popup: its eight items, and the list it was opened on.
  QMenu* PopupMenuListe = nullptr;
  QAction* Effacer1 = nullptr;
  QAction* Editer1 = nullptr;
  QAction* Selectionner1 = nullptr;
  QAction* Viderlaliste1 = nullptr;
  QAction* Ajouterzones = nullptr;
  QAction* ZoneVoisine1 = nullptr;
  QAction* ZoneLocale1 = nullptr;
  QAction* ZoneNormales1 = nullptr;
  QTreeWidget* ListePopup = nullptr;

  // Expands the node under the cursor while something is dragged over the tree.
  QTimer* Timer1 = nullptr;

  // ---- Operations ----
  void SelectionnerNoeud(QTreeWidgetItem* noeud);
  // The tree's selected node: its current node when that one is selected, else none.
  QTreeWidgetItem* NoeudChoisi() const;
  // The node the tree marks current when its current node is not selected: the current object's
  // node when it is selected, else the last node of Selection still selected; none without one.
  QTreeWidgetItem* NoeudRestant() const;
  void AfficherVolet(int volet);
  // A pane's title (a label of its contents) takes the text, as wide as the text needs, centred.
  void CentrerTitre(QLabel* titre, const QString& texte);
  void AfficherTextes();
  // Status panel 1 tells the step a long piece of work has reached, painted at once (the work
  // dispatches no messages); a please-wait window that a box took down comes back with it.
  void AfficherEtape(const QString& texte);
  // Makes the five bus panels and places the controls of the four panes at the design width.
  void CreerPanneauxBus();
  // Places the controls of the four panes for panes W pixels wide.
  void PlacerControlesVolets(int W);
  // Largest height of the window's client area: the screen less the taskbar and the frame.
  int HauteurMaximale() const;

  // ---- The tree, the rack group and the list views: selection, popup, drag and drop ----
  // The widgets hand their events to these. A drag-over or drop handler takes the dragged object
  // (found from the drag's source, ObjetGlisseDe) and the point in the target's coordinates, so
  // the rules can be run without a drag.
  void TreeMaterielMouseDown(Qt::MouseButton bouton, const QPoint& point);
  // True when the move started a drag (which has ended when this returns).
  bool TreeMaterielMouseMove(Qt::MouseButtons boutons);
  void TreeMaterielMouseUp(Qt::MouseButton bouton, const QPoint& point);
  void TreeMaterielDblClick();
  void TreeMaterielKeyDown(int touche);
  void TreeMaterielChange();
  // quitte: the drag leaves the tree. True when the drop would be accepted.
  bool TreeMaterielDragOver(TAdresse* objet, const QPoint& point, bool quitte);
  void TreeMaterielDragDrop(TAdresse* objet, const QPoint& point);
  void TreeMaterielEndDrag();
  // The end of a drag started from a picture of objet: nothing of the drag runs on, and when its
  // drop moved the object, the object's node becomes the one chosen and the window follows, as at
  // the end of a drag from the tree.
  void FinGlisserImage(TAdresse* objet);
  void Timer1Timer();
  void GroupRackMouseDown(Qt::MouseButton bouton);
  void GroupRackMouseUp();
  bool GroupRackDragOver(TAdresse* objet, const QPoint& point);
  void GroupRackDragDrop(TAdresse* objet);
  bool DragOverListeFct(QTreeWidget* cible, TAdresse* objet);
  bool DragOverListeVoie(int panneau, TAdresse* objet);
  void ListViewDragDrop(QTreeWidget* cible, TAdresse* objet);
  void ListViewDblClick(QTreeWidget* liste);
  // What a drag leaves running stops: the expand timer and the hovered node.
  void ArreterSurvol();
  // After a drop that moved the object of the node: the node alone chosen, the object's page
  // shown in its new place.
  void ChoisirObjetDeplace(QTreeWidgetItem* noeud);
  // A node is being freed with its object: nothing of the window keeps pointing at either (the
  // selections, the drag state, the lines of the link lists that name it).
  void OublierNoeud(QTreeWidgetItem* noeud, const TAdresse* objet);
  // The page on screen belonged to an object that is gone (deleted, or the window emptied): the
  // panes are hidden and the add commands back at rest, so nothing of it can be seen, printed or
  // added to.
  void EffacerPage();
  // Nothing is chosen: the panes are hidden and the add commands back at rest. What a pane holds
  // (a rack's pictures and heading) stays built for when its object is chosen again.
  void CacherPage();
  // An object is about to be freed: the rack, bus or zone page built for it or for an object under
  // it is taken down, and when that page, or the object's own page, is the one on screen, the
  // page goes with it (EffacerPage).
  void OublierPages(const TAdresse& objet);
  // The link list views: the form's five, then the five of the bus panels.
  std::vector<QTreeWidget*> ListesDeLiens() const;

  // ---- Adding and deleting ----
  // The toolbar's add buttons, released at that point of the button: the chooser of the free
  // panel numbers, then each panel chosen. A sixth CMSI or an eleventh ECS is refused silently.
  void BtnCMSIMouseUp(const QPoint& point);
  void BtnECSMouseUp(const QPoint& point);
  // Panel numero as the toolbar adds it (the CMSI with its four buses, the place of rack 0 and
  // rack 1), selected; nullptr when the database refused it, and then nothing of it is left.
  TCMSI* CreerCMSI(int numero);
  TECS* CreerECS(int numero);
  // The add buttons (genre 0, 1, 2 for BtnAjouter, BtnAjouter2, BtnAjouter3). Held down, one
  // child is added after one second and then every 100 ms (TimerAjout watches the clock); the
  // release adds one child (or opens a chooser of numbers or slots) unless the hold already
  // added. point: the mouse in the main window's client area.
  void RepeterAjout(int genre);
  void TimerAjoutTimer();
  void RelacherBoutonAjout(const QPoint& point, int genre);
  QTimer* TimerAjout = nullptr;
  // The millisecond tick the auto-repeat reads (tests put their own clock in).
  std::function<unsigned()> Horloge;
  // The chooser of free numbers, placed at that point of the client area; the numbers chosen are
  // appended to ListeNumeros. genre 0 CMSI numbers, 1 ECS numbers (1 to nombre, without an
  // object); with an object, 8 the UGA start slots (1, 5, 9, ... whose four slots are free), any
  // other genre the free child slots 1 to nombre.
  void ChoisirNumerosLibres(int nombre, TAdresse* objet, int genre, const QPoint& point);
  // The chooser of the zones of every ECS ("ECS n Zone m" lines appended to ListeChoix), shown
  // only when there is a zone.
  void ChoisirZonesNemro(const QPoint& point);
  // The delete button and the tree's Delete key: each selected node is deleted, with a question
  // for a panel, a bus's modules and a repeater (and the model's own questions).
  void BtnSupprimerClick();
  void SupprimerSelection();
  // A panel deleted with its children and rows, out of TabCMSI or TabECS and its count; false
  // when the database kept a row (the panel then stays, as far as its rows do).
  bool SupprimerPanneau(TAdresse* panneau);
  // The tree popup: its items shown and given their commands by the kind of the object.
  void PopupMenu1Popup();
  void MenuAjouter1();
  void MenuAjouter2();
  void MenuAjouter3();
  // The current rack becomes the mirror of a rack chosen in another CMSI, or stops being one, as
  // the popup's mirror item said when it opened.
  void BasculerMiroirRack();
  // What each item of PopupMenu1 does, set when it opens (held in the item's data).
  enum TCommandePopup {
    cpSupprimer, cpEditer, cpAjouter1, cpAjouter2, cpAjouter3, cpScenario, cpDefinirMiroir,
    cpAnnulerMiroir
  };

  // ---- The link list views: their lines, Delete key and popup (ui/LiensListes.cpp) ----
  // A line was added to a list: it is completed from ObjetInsere (image, data, the path from the
  // object's parent up to its panel, its description; in the repeater lists its mode's marks).
  void RempliSousItem(QTreeWidget* liste, QTreeWidgetItem* ligne);
  // The keys pressed in the lists; Delete unlinks the selected lines and removes them.
  void ListViewEntreeKeyDown(int touche);
  void ListViewSortieKeyDown(int touche);
  // The zone list's, shared by the two repeater lists.
  void ListViewZoneKeyDown(int touche);
  // panneau: the bus panel (0 to 4) of the list.
  void ListVoieKeyDown(int panneau, int touche);
  // The popup opened on a list at a screen point.
  void OuvrirPopupListe(QTreeWidget* liste, const QPoint& point);
  // The popup is about to open on ListePopup: which items it offers.
  void PopupMenuPop();
  void Effacer1Click();
  void Selectionner1Click();
  void Viderlaliste1Click();
  // The zones chosen among those of every ECS become inputs of the function or UGA shown.
  void AjouterzonesClick();
  void ZoneVoisine1Click();
  void ZoneLocale1Click();
  void ZoneNormales1Click();

  // ---- The transfer window ----
  // Builds the transfer window of a panel node (CMSI or ECS). The window belongs to a layer above
  // this one: the program's start sets this; without it the command does nothing.
  std::function<std::unique_ptr<QDialog>(QWidget* proprietaire, TAdresse* centrale)>
      CreerFenetreTransfert;
  // The transfer window for the current object, shown modally and freed afterwards; an error on
  // the way is shown in a box.
  void OuvrirTelechargement();

  // ---- The scenario viewer and the rack print ----
  // The scenario viewer of ObjetManipule (the tree popup's scenario item), shown modally.
  void OuvrirScenario();
  // The print dialog, then the rack shown printed on the printer chosen, fitted to the page.
  void BtnRackImprimClick();

  // ---- Start and end ----
  // The first configuration: the project file named by the arguments (joined by blanks), else
  // the start menu. Nothing is loaded when the database session is not connected.
  void ChoisirConfigurationDeDepart(const QStringList& arguments);
  // Opens a project file at start (command line, start menu): loads it, records it when asked
  // and rebuilds the tree behind the please-wait window; true when the file was loaded. A name
  // refused by its ending says why and loads the empty configuration, a failed load shows text 65;
  // either way the tree is rebuilt from what the database then holds.
  bool OuvrirAuDemarrage(const QString& chemin, bool nomAccepte, bool memoriser);
  // Loads the empty configuration "000.sql" of the program folder.
  bool ChargerConfigurationVide();

  // ---- The current file ----
  // The project file the configuration on screen came from or went to; empty when it has none
  // (the save command is then disabled).
  std::string FichierCourant;
  // The caption: the program's name, then " : " and the file when there is one.
  void AfficherFichier(const std::string& fichier);
  // Loads into the database announced by the session (a file or the empty configuration): an open
  // that failed without any leaves the database, and so the window, as they were.
  int ChargementsAnnonces = 0;
  // Records the file (and the configuration's name and version) as the last configuration.
  void MemoriserDernierFichier(const std::string& chemin);
  // The save commands; true when the file was written.
  bool Enregistrer1Click();
  bool Enregistrersous1Click();
  // Before the configuration on screen is replaced or left (close, open, new): when it holds
  // changes not saved, the user is asked whether to save them (Yes, No, Cancel), Yes saving it
  // to its file or, without one, through save as. False when the command must not go on: Cancel,
  // or a save cancelled or failed.
  bool ProposerEnregistrement();

  // ---- The file choosers ----
  // Every chooser of a file (project, report, logo) starts in DossierDesChoix; a file chosen makes
  // its folder the start of the next. Nothing when cancelled.
  std::optional<QString> ChoisirFichierAOuvrir(const QString& filtre);
  // type as for TInteraction::FichierAEnregistrer.
  std::optional<QString> ChoisirFichierAEnregistrer(const QString& filtre, int* type = nullptr);
  // The folder of the last file chosen; before any choice, that of the current file; without
  // one, none (the chooser's own start).
  QString DossierDesChoix() const;

  // ---- The file menu ----
  void Nouveau1Click();
  void Ouvrir1Click();
  void EditConfClick();
  void Fermer1Click();
  void Information1Click();
  // The configuration dialog for a new configuration (cancel allowed); its result, 2 when
  // cancelled.
  int NouvelleConfiguration();
  // The slave address of every panel present.
  TAdressesEsclaves AdressesEsclaves() const;

  // ---- The rebuild of the tree ----
  // Empties the window: panes, lists and the panels with their tree (the database stays as it is).
  void ViderFenetre();
  // Empties the window and builds the objects and the tree from the database; true when rebuilt.
  bool ReconstruireDepuisBase();
  // Builds the children of the row idParent under parent; centrale is the CMSI whose MODBUS
  // pools receive the addresses found.
  bool ConstruireSousArbre(int idParent, TAdresse* parent, TTableObjets& table, TCMSI* centrale);
  // The links of the objects built, from the link rows.
  bool RestaurerLiens(const TTableObjets& table);
  // The lowest slave address from 2 (CMSI) or 1 (ECS) that no panel holds; 255 when none.
  int PremiereAdresseEsclaveLibre(bool pourCMSI) const;
  // Deletes the panels (their children, pictures and tree nodes with them) and empties TabCMSI
  // and TabECS; the database is not touched.
  void LibererPanneaux();

 protected:
  void showEvent(QShowEvent* evenement) override;
  // The rack group's mouse and drag events.
  bool eventFilter(QObject* objet, QEvent* evenement) override;
  void resizeEvent(QResizeEvent* evenement) override;
  void moveEvent(QMoveEvent* evenement) override;
  void closeEvent(QCloseEvent* evenement) override;

 private:
  void ConstruireFormulaire();
  void CreerPopupListe();
  // Fits the window, frame included, to the screen area and centres it there.
  void AjusterAEcran();
  // The frame's widths around the client area (title bar on top); none until it is known.
  QMargins MargesCadre() const;
  // Maximised, full screen or minimised: the window manager sizes the window.
  bool EtatGereParLeBureau() const;
  bool CadreAjuste = false;
  void AjusterAuCadre();
  // The auto-repeat of the add button held: its genre and the children it added.
  int GenreRepete = 0;
  unsigned AjoutsRepetes = 0;
  // The popup item's command.
  void ExecuterCommandePopup(QAction* element);
  // Mouse presses and releases of the add buttons.
  void SurveillerBoutonsAjout(QObject* objet, QEvent* evenement);
  // Keeps the window within the screen.
  void FormResize();
  // The panes fill the room right of the border, up to their own width limit, and their controls
  // follow.
  void PlacerVolets();
  int LargeurControlesVolets = 0;
  // The width the panes show, scroll bars left out.
  int LargeurUtileVolets() const;
  // The folder of the last file chosen in a chooser; empty before any choice.
  QString DernierDossierChoisi;
  std::optional<QString> RetenirDossier(std::optional<QString> choisi);
  // The close question; false when the window must stay open.
  bool FormCloseQuery();
  void FormClose();
};

// Filter of the project-file choosers.
QString FiltreFichierProjet();
// True for the name of a project file: ".brn" in any case, as a save as may have written it.
bool NomFichierProjet(const QString& nom);
// Tells the user that the file was not opened because of its name.
void SignalerNomRefuse(const QString& nom);
// The client rectangle of a window wanting the given client size on a screen area, once its frame
// is counted: no larger than the area leaves, centred in it.
QRect PlacerDansZone(const QRect& zone, const QMargins& cadre, const QSize& client);
// Height of the taskbar of the screen (the primary one when none is given), -1 when there is
// none.
int HauteurBarreTaches(const QScreen* ecran = nullptr);
// Stores the cursor's screen position into the point (where popup menus open); the same pointer.
QPoint* LirePositionCurseur(QPoint* point);

// The largest slot offered by the chooser of a rack whose next place is taken: 4 in rack 1, else
// the rows of eight in use and one more (8 for an empty rack, at most 32).
int EmplacementsOfferts(const TAdresse& rack);

extern TForm1* Form1;

// The moment an add button went down (milliseconds), 0 when none is held.
extern unsigned InstantAppui;
