#pragma once
// Base of every node of an installation (panel, bus, module, channel, rack, function, UGA, zone,
// repeater). The node classes add no virtual operation: what differs by kind of node is chosen
// by the methods below, which visit the node as its own class (model/VisiterNoeud.h).
#include <string>
#include <vector>

class QTreeWidgetItem;
class TNEMRO;

// In-memory node type (not the database type code of the adresse table).
enum TTypeNoeud {
  tnCMSI = 0,
  tnECS = 1,
  tnBus = 2,
  tnKOVA = 3,
  tnVoie = 4,
  tnSousAdresse = 5,  // field-module sub-addresses live in the database only
  tnRack = 6,
  tnFonction = 7,
  tnUGA = 8,
  tnZone = 9,
  tnNemro = 10
};

// PROPERTIES of a scenario row of matricage (master = input side, slave = driven side). Any value
// is a link; 0 is the ordinary one (also rack -> mirror rack).
enum TLienScenario {
  lsSimple = 0,
  lsMiroir = 1,          // mirror function -> function it reports
  lsMiroirReporte = 2,   // reported function -> mirror function
  lsRearmHorsEvac = 4    // bit: re-arming outside evacuation
};

// PROPERTIES of a panel-to-panel row: a bit mask.
enum TLienReseau {
  lrSurveiller = 1,
  lrReporter = 2,
  lrRearmer = 4,
  lrArretSonore = 8,
  lrMarqueCompilation = 16  // set with lrSurveiller by the compile on CMSI-to-ECS rows
};

// PROPERTIES of a repeater row: one value, not a mask.
enum TModeLienNemro { mnNormale = 100, mnVoisine = 101, mnLocale = 102 };

class TAdresse {
 protected:
  // Only the node classes make and free nodes (DetruireAdresse frees one as its own class).
  TAdresse(int numero, TTypeNoeud type, TAdresse* parent);
  // Destroys the children and the tree node; never writes the database.
  ~TAdresse();

 public:
  TAdresse(const TAdresse&) = delete;
  TAdresse& operator=(const TAdresse&) = delete;

  int Identifiant = 0;
  int Numero = 0;
  TTypeNoeud Type;
  TAdresse* Parent = nullptr;
  std::string Intitule;
  QTreeWidgetItem* Noeud = nullptr;
  int NbMaxEnfants = 0;
  TAdresse* ObjetGlisse = nullptr;
  int IndexCompil = 0;
  // One entry per slot; nullptr is an empty slot. A UGA fills four entries with itself.
  std::vector<TAdresse*> Enfants;
  int NumeroAffiche = 0;

  int LireIdentifiant() const { return Identifiant; }
  int LireNumero() const { return Numero; }
  int LireModbus() const;
  TAdresse* LireAdresseParent() const { return Parent; }
  QTreeWidgetItem* LireNoeud() const { return Noeud; }
  TAdresse* LireCentrale() const;
  int LireNbEnfants() const { return static_cast<int>(Enfants.size()); }
  int LireNbMaxEnfants() const { return NbMaxEnfants; }
  std::string& LireIntitule() { return Intitule; }
  TTypeNoeud LireType() const { return Type; }
  std::string LireNomBase() const;
  std::string LireSuffixeNom() const;
  int LireProprietes(int idEsclave) const;
  std::string LireDescription();
  // Equipment type and class of a panel or repeater in the image's network tables; -1 otherwise.
  int LireTypeReseau() const;
  int LireClasseReseau() const;

  void FixerIdentifiant(int id) { Identifiant = id; }
  void FixerNumero(int numero);
  void FixerAdresseParent(TAdresse* parent);
  void FixerIntitule(const std::string& texte) { Intitule = texte; }
  void FixerProprietes(TAdresse* objet, int valeur);

  // Dispatch by kind of node (model/DispatchAdresse.cpp).
  bool AjouterEnfant(int numero, int genre);
  void SupprimerEnfant(int numero);
  bool AccepteDepot(TAdresse* objet, bool versEntree, bool versSortie);
  TAdresse* Deposer(TAdresse* objet);
  TAdresse* ArreterGlisse();
  void Selectionner(bool multiple);
  void Deselectionner();
  void Editer();
  void Lier(TAdresse* objet, bool drapeau);
  void LierChargement(TAdresse* objet, bool drapeau);
  void Delier(TAdresse* objet, bool avecBase);
  void RafraichirNoeud();
  void ConstruireImage();
  void CacherImage();
  void DetruireImage();
  void AjouterLienNemro(TNEMRO* nemro);
  void RetirerLienNemro(TNEMRO* nemro);
  // Frees the object through the destructor of its class.
  void DetruireAdresse();
  // Frees the children (a UGA held in several slots once); the slots are left empty. A class
  // whose children update it when they go calls it in its own destructor, while it is whole.
  void LibererEnfants();
  // A snapshot of the children, each once and without empty slots (a UGA fills several slots).
  std::vector<TAdresse*> EnfantsDistincts() const;

  // Slots and moves. The deletes take a node out of memory only once its rows are gone: a delete
  // that fails in the database leaves the node (and the children not yet deleted) in place, says
  // so, and answers false.
  bool InsererEnfant(int position, TAdresse* cible);
  bool RetirerEnfant(int numero, bool renumeroter);
  bool SupprimerEnfants();
  bool SupprimerAdresse();
  void DetacherDuParent(TAdresse* ancien);
  void PlacerDansParent(const std::vector<TAdresse*>& liste, TAdresse* cible);

  // Tree text: Intitule followed by the number shown for the node.
  std::string TexteNoeud() const;
  // The tree text once a property dialog may have changed the label: Intitule, the number and the
  // label now in the database.
  void RafraichirNom();
  // Sets the tree image (index into the main window's image list).
  void FixerImage(int index);

 private:
  void InsererNoeudRacine();
  void InsererNoeudEnfant(QTreeWidgetItem* noeudParent);
};

// What follows a node's number in its tree text: its label.
std::string SuffixeNom(const std::string& libelle);

// The object a tree node stands for (nullptr for a node that carries none).
TAdresse* ObjetDuNoeud(const QTreeWidgetItem* noeud);

// Largest number of child slots by type (rack 1 holds 4); 0 outside the table.
int NbMaxEnfantsType(TTypeNoeud type, int numero);
// Tree image of a type; -1 outside the table.
int ImageType(TTypeNoeud type);
// Number of the tree-label text of a type; 0 for the repeater (fixed label) and outside the table.
int TexteType(TTypeNoeud type);

// Makes the node the selected and current node of the tree without running the window's
// selection handlers (the model is in the middle of a change).
void SelectionnerNoeudArbre(QTreeWidgetItem* noeud);
