// The rebuild of the objects and the tree from the database, parent by parent, then the links;
// with the repairs of what a configuration may lack (slave addresses, MODBUS addresses, the
// sub-address rows of a channel without mode). Each table is read once and the objects are built
// from the rows held in memory.
#include "ui/Reconstruction.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <type_traits>

#include "database/EcrituresAdresse.h"
#include "database/FireBEmbed.h"
#include "database/EcrituresEntites.h"
#include "database/InsertionsNoeuds.h"
#include "database/LectureConfiguration.h"
#include "database/LignesReference.h"
#include "database/Suppressions.h"
#include "database/TIdTypeAdresse.h"
#include "database/Transactions.h"
#include "database/TypesFonction.h"
#include "model/GenreVoieBase.h"
#include "model/TBus.h"
#include "model/TCMSI.h"
#include "model/TECS.h"
#include "model/TFonction.h"
#include "model/TKOVA.h"
#include "model/TNEMRO.h"
#include "model/TRack.h"
#include "model/TUGA.h"
#include "model/TVoieTrans.h"
#include "model/TZone.h"
#include "model/VisiterNoeud.h"
#include "platform/Ansi.h"
#include "platform/Interaction.h"
#include "platform/LignesNommees.h"
#include "resources/TexteMulti.h"
#include "ui/NomsLignes.h"
#include "ui/TForm1.h"

namespace {


bool Libre(const std::vector<TAdresse*>& liste, int index) {
  return index >= static_cast<int>(liste.size()) || liste[index] == nullptr;
}

// Grows the list with empty entries as far as the index and puts the object there.
template <typename T>
void Placer(std::vector<T*>& liste, int index, std::type_identity_t<T*> objet) {
  if (static_cast<int>(liste.size()) <= index) liste.resize(index + 1, nullptr);
  liste[index] = objet;
}

// The node's text once: what its constructor wrote, then its label.
void AjouterSuffixe(TAdresse* objet, const TNoeudLu& ligne) {
  objet->Noeud->setText(0, DepuisAnsi(objet->TexteNoeud() + SuffixeNom(ligne.Libelle)));
}

// An end of the links restored afterwards, by its id.
void Inscrire(TTableObjets& table, TAdresse& objet) { table.Objets[objet.Identifiant] = &objet; }

template <typename T>
const T* Trouver(const std::optional<std::unordered_map<int, T>>& lignes, int id) {
  if (!lignes) return nullptr;
  const auto trouve = lignes->find(id);
  return trouve == lignes->end() ? nullptr : &trouve->second;
}

// The kind of the channel from its row and mode; false when the channel must lose its
// sub-address rows: only a channel known to have no mode (a table that could not be read deletes
// nothing).
bool FixerGenre(TVoieTrans* voie, int id, const TConfigurationLue& lignes) {
  const TVoieLue* ligne = Trouver(lignes.Voies, id);
  const TGenreVoieBase genre =
      ligne ? GenreVoieBase(ligne->EntreeSortie, ligne->ModeSortie, ligne->Mode)
            : TGenreVoieBase{};
  if (genre.Genre) voie->FixerGenre(*genre.Genre);
  if (genre.ModeSortie) voie->FixerModeSortie(*genre.ModeSortie);
  if (genre.SousType) voie->FixerSousType(*genre.SousType);
  voie->FixerImage(ImageGenre(voie->Genre));
  const bool sansMode = lignes.Voies && (ligne == nullptr || ligne->IdMode <= 0);
  return voie->Genre != gvNonUtilisee || !sansMode;
}

// The CMSI's options and access codes; false when its table could not be read. A panel without
// its cmsi row keeps a new panel's options and codes.
bool LireOptions(TCMSI* cmsi, const TNoeudLu& ligne, const TConfigurationLue& lignes) {
  if (!lignes.Centrales) return false;
  const TInfoCMSI* info = Trouver(lignes.Centrales, ligne.Id);
  if (info == nullptr) return true;
  const TInfoCMSI& options = *info;
  cmsi->CodeNiveau2 = options.CodNiv2;
  cmsi->CodeNiveau3 = options.CodNiv3;
  cmsi->OctetOptions =
      (options.Sortie12 == 1 ? ocSortie12 : 0) + (options.BlocETEhiver == 1 ? ocBlocETEhiver : 0) +
      (options.MaskAno == 1 ? ocMaskAno : 0) + (options.MaskDgt == 1 ? ocMaskDgt : 0);
  return true;
}

void Reserver(TListe& pool, int modbus) {
  if (modbus >= 0) pool.InsererTrie(modbus);
}

bool EstDeType(const TAdresse* objet, TTypeNoeud type) {
  return objet != nullptr && objet->Type == type;
}

// The Modbus bases of the information row, the first addresses handed out, are addresses
// themselves: one out of range takes its default, written back, and the report names it.
void VerifierBasesModbus(TTableObjets& table) {
  if (!table.Lignes.Info || table.Lignes.Info->Id != 1) return;
  TInfoBase& info = *table.Lignes.Info;
  struct TBase {
    int& Valeur;
    int& Session;
    const char* Nom;
  };
  const TBase bases[] = {
      {info.BaseModbusFonction, BaseConfig->BaseModbusFonction, "fonctions"},
      {info.BaseModbusVoie, BaseConfig->BaseModbusVoie, "voies"},
      {info.BaseModbusSousAdresse, BaseConfig->BaseModbusSousAdresse, "sous-adresses"},
  };
  bool remplace = false;
  for (const TBase& b : bases) {
    if (b.Valeur < 0 || b.Valeur > ModbusMaximum) {
      table.Remplaces.push_back("base Modbus des " + std::string(b.Nom) + " " +
                                std::to_string(b.Valeur));
      b.Valeur = BaseModbusParDefaut;
      remplace = true;
    }
    b.Session = b.Valeur;
  }
  if (remplace)
    EcrireBasesModbus(BaseConfig, info.BaseModbusFonction, info.BaseModbusVoie,
                      info.BaseModbusSousAdresse);
}

// The report of what the rebuild left out or replaced: each row left out by what the user knows
// of it.
std::string Rapport(const TTableObjets& table) {
  std::string rapport;
  if (!table.Ignores.empty()) {
    const TNomsLignes noms(table.Lignes);
    rapport = "Des lignes incohérentes de la configuration ont été ignorées :" +
              LignesNommees(table.Ignores.size(),
                            [&](std::size_t i) { return noms.Nom(table.Ignores[i]); });
  }
  if (!table.Retablies.empty())
    rapport += (rapport.empty() ? "" : "\n") +
               ("Des lignes de référence manquaient à la configuration : elles ont été "
                "rétablies avec les valeurs du programme :" +
                LignesNommees(table.Retablies.size(),
                              [&](std::size_t i) { return table.Retablies[i]; }));
  for (const std::string& panneau : table.Recreees)
    rapport += (rapport.empty() ? "" : "\n") + ("Les options " + panneau +
                                                " manquaient : elles ont été recréées avec leurs "
                                                "valeurs par défaut.");
  for (const std::string& valeur : table.Remplaces)
    rapport += (rapport.empty() ? "" : "\n") + ("Valeur hors limites remplacée par " +
                                                std::to_string(BaseModbusParDefaut) + " : " +
                                                valeur + ".");
  return rapport;
}

// ---- The rows of the kinds kept in their parent's child slots by number ----

template <typename T>
TAdresse* Creer(int numero, TAdresse* parent) {
  return new T(numero, parent);
}

int PlaceNumero(int numero) { return numero - 1; }

// What the rebuild does with a row of such a kind: the kind of parent it needs, the numbers
// allowed, the slot the number gives, the object made; then what the kind adds before its
// children are built and once they are.
struct TRegleEnfant {
  TTypeNoeud Parent;
  int Premier;
  int Dernier;
  int (*Place)(int numero);
  TAdresse* (*Creer)(int numero, TAdresse* parent);
  void (*Completer)(TAdresse& objet, const TNoeudLu& ligne, TTableObjets& table,
                    TCMSI* centrale) = nullptr;
  bool AvecEnfants = true;
  void (*Terminer)(TAdresse& objet, const TTableObjets& table) = nullptr;
};

void CompleterModule(TAdresse& module, const TNoeudLu& ligne, TTableObjets& table, TCMSI*) {
  // The display number of its KOVA row; its number in the bus without one.
  const int* affiche = Trouver(table.Lignes.NumerosKOVA, ligne.Id);
  module.NumeroAffiche = affiche && *affiche >= 0 ? *affiche : ligne.Numero;
}

// Whether the rows read hold a sub-address under the channel.
bool AvecSousAdresses(int idVoie, const TConfigurationLue& lignes) {
  const std::vector<std::size_t>& enfants = lignes.EnfantsDe(idVoie);
  return std::any_of(enfants.begin(), enfants.end(), [&lignes](std::size_t index) {
    return lignes.Noeuds[index].Type == itaSousAdresse;
  });
}

void CompleterVoie(TAdresse& objet, const TNoeudLu& ligne, TTableObjets& table,
                   TCMSI* centrale) {
  auto& voie = static_cast<TVoieTrans&>(objet);
  if (centrale) Reserver(centrale->ModbusVoies, ligne.Modbus);
  Inscrire(table, voie);
  if (!FixerGenre(&voie, ligne.Id, table.Lignes)) {
    // The rows were read in the rebuild's own transaction: a channel without any has nothing to
    // delete (most unused channels), and a statement each would cost the open.
    if (AvecSousAdresses(ligne.Id, table.Lignes)) SupprimerSousAdresses(BaseConfig, ligne.Id);
    table.SansSousAdresses.insert(ligne.Id);
  }
  AjouterSuffixe(&voie, ligne);
}

void CompleterZone(TAdresse& zone, const TNoeudLu& ligne, TTableObjets& table, TCMSI*) {
  Inscrire(table, zone);
  AjouterSuffixe(&zone, ligne);
}

// The items' texts once, with the numbers shown in the rack.
void TerminerRack(TAdresse& objet, const TTableObjets& table) {
  auto& rack = static_cast<TRack&>(objet);
  rack.NumeroterItems();
  for (TAdresse* item : rack.EnfantsDistincts())
    AjouterSuffixe(item, *table.LignesItems.at(item->Identifiant));
}

// The rule of a database type; nullptr for the kinds that have steps of their own.
const TRegleEnfant* RegleEnfant(int type) {
  static const std::map<int, TRegleEnfant> regles = {
      {itaRack,
       {.Parent = tnCMSI, .Premier = 0, .Dernier = DernierRack, .Place = EmplacementRack,
        .Creer = Creer<TRack>, .Terminer = TerminerRack}},
      {itaBus,
       {.Parent = tnCMSI, .Premier = 1, .Dernier = NbBus, .Place = PlaceNumero,
        .Creer = Creer<TBus>}},
      {itaKOVA,
       {.Parent = tnBus, .Premier = 1, .Dernier = NbMaxEnfantsType(tnBus, 0),
        .Place = PlaceNumero, .Creer = Creer<TKOVA>, .Completer = CompleterModule}},
      {itaVoie,
       {.Parent = tnKOVA, .Premier = 1, .Dernier = NbMaxEnfantsType(tnKOVA, 0),
        .Place = PlaceNumero, .Creer = Creer<TVoieTrans>, .Completer = CompleterVoie}},
      {itaZone,
       {.Parent = tnECS, .Premier = 1, .Dernier = NbMaxEnfantsType(tnECS, 0),
        .Place = PlaceNumero, .Creer = Creer<TZone>, .Completer = CompleterZone,
        .AvecEnfants = false}},
  };
  const auto trouve = regles.find(type);
  return trouve == regles.end() ? nullptr : &trouve->second;
}

// A row of such a kind: under a parent of the right kind, its number in range and its slot
// free; false when it is left out.
bool ConstruireEnfant(TForm1& fenetre, const TRegleEnfant& regle, const TNoeudLu& ligne,
                      TAdresse* parent, TTableObjets& table, TCMSI* centrale) {
  const int numero = ligne.Numero;
  if (!EstDeType(parent, regle.Parent) || numero < regle.Premier || numero > regle.Dernier ||
      !Libre(parent->Enfants, regle.Place(numero)))
    return false;
  TAdresse* objet = regle.Creer(numero, parent);
  Placer(parent->Enfants, regle.Place(numero), objet);
  objet->FixerIdentifiant(ligne.Id);
  if (regle.Completer) regle.Completer(*objet, ligne, table, centrale);
  if (regle.AvecEnfants) fenetre.ConstruireSousArbre(ligne.Id, objet, table, centrale);
  if (regle.Terminer) regle.Terminer(*objet, table);
  return true;
}

// ---- The other kinds ----

// A panel's row, at the top level only and in a free place of the window's table: the status
// line names it, its children are built (a CMSI is their panel), its label is added, then what
// its kind adds; it is chosen last, so that the last panel built is the current one.
template <typename T, std::size_t N>
bool ConstruirePanneau(TForm1& fenetre, std::array<T*, N>& panneaux, int& compteur, int texte,
                       const TNoeudLu& ligne, const TAdresse* parent, TTableObjets& table,
                       void (*completer)(T& panneau, const TNoeudLu& ligne, TTableObjets& table)) {
  const int numero = ligne.Numero;
  if (parent != nullptr || numero < 1 || numero > static_cast<int>(N) ||
      panneaux[numero - 1] != nullptr)
    return false;
  fenetre.AfficherEtape(TexteMulti(texte) + QString::number(numero));
  auto* panneau = new T(numero);
  panneaux[numero - 1] = panneau;
  ++compteur;
  panneau->FixerIdentifiant(ligne.Id);
  fenetre.ConstruireSousArbre(ligne.Id, panneau, table, Comme<TCMSI>(panneau));
  AjouterSuffixe(panneau, ligne);
  completer(*panneau, ligne, table);
  SelectionnerNoeudArbre(panneau->Noeud);
  fenetre.SelectionnerNoeud(panneau->Noeud);
  return true;
}

void CompleterCMSI(TCMSI& cmsi, const TNoeudLu& ligne, TTableObjets& table) {
  // A table that could not be read repairs nothing: its message was shown.
  if (!LireOptions(&cmsi, ligne, table.Lignes)) return;
  // A panel without its cmsi row gets it back once, with a new panel's options and access codes;
  // its slave address is its node row's.
  if (!Trouver(table.Lignes.Centrales, ligne.Id) && InsererLigneCMSI(BaseConfig, ligne.Id) &&
      cmsi.EcrireCodesAcces())
    table.Recreees.push_back("du CMSI n°" + std::to_string(ligne.Numero));
  if (ligne.Modbus <= 0) table.SansAdresseEsclave.push_back(&cmsi);
}

void CompleterECS(TECS& ecs, const TNoeudLu& ligne, TTableObjets& table) {
  // A panel without its ecs row gets it back once, on port 1: without it the port chosen in the
  // dialog would be lost and the compile would write no port.
  const auto& ports = table.Lignes.PortsECS;
  if (ports && !Trouver(ports, ligne.Id) && InsererLigneECS(BaseConfig, ligne.Id))
    table.Recreees.push_back("de l'ECS n°" + std::to_string(ligne.Numero));
  if (ligne.Modbus <= 0) table.SansAdresseEsclave.push_back(&ecs);
}

// A function or UGA of a rack: its type from its fonction row, each of its slots free (four for a
// UGA, the same object in each).
bool ConstruireItem(const TNoeudLu& ligne, TAdresse* parent, TTableObjets& table,
                    TCMSI* centrale) {
  if (!EstDeType(parent, tnRack)) return false;
  const int numero = ligne.Numero;
  const TFonctionLue* fonction = Trouver(table.Lignes.Fonctions, ligne.Id);
  const bool uga = fonction && fonction->Type == itfUGA;
  const int largeur = uga ? NbCasesUGA : 1;
  const int places = NbMaxEnfantsType(tnRack, parent->Numero);
  bool libre = fonction && numero >= 1 && numero <= places - largeur + 1;
  // The places are counted from the number only once it is known to be in range.
  for (int place = 0; libre && place < largeur; ++place)
    libre = Libre(parent->Enfants, numero - 1 + place);
  if (!libre) return false;
  TAdresse* objet = uga ? static_cast<TAdresse*>(new TUGA(numero, parent))
                        : new TFonction(numero, parent);
  for (int place = numero - 1; place < numero - 1 + largeur; ++place)
    Placer(parent->Enfants, place, objet);
  if (centrale) Reserver(centrale->ModbusFonctions, ligne.Modbus);
  // The delay decides the UGA's conformity, as the dialog does when it writes it.
  if (uga) static_cast<TUGA*>(objet)->NonConforme = fonction->Temporisation > LimiteConforme;
  objet->FixerIdentifiant(ligne.Id);
  Inscrire(table, *objet);
  table.LignesItems[ligne.Id] = &ligne;
  return true;
}

// A field-module sub-address: no object, its MODBUS address reserved in the panel's pool.
bool ReserverSousAdresse(const TNoeudLu& ligne, const TAdresse* parent,
                         const TTableObjets& table, TCMSI* centrale) {
  if (!EstDeType(parent, tnVoie)) return false;
  // The rows of a channel that has just lost them are gone.
  if (centrale && !table.SansSousAdresses.count(ligne.Parent))
    Reserver(centrale->ModbusSousAdresses, ligne.Modbus);
  return true;
}

// A repeater of a CMSI, in a free place of its list.
bool ConstruireNemro(const TNoeudLu& ligne, TAdresse* parent, TTableObjets& table) {
  auto* cmsi = Comme<TCMSI>(parent);
  const int numero = ligne.Numero;
  if (cmsi == nullptr || numero < 1 || numero > NbMaxNemros ||
      (numero <= static_cast<int>(cmsi->Nemros.size()) && cmsi->Nemros[numero - 1]))
    return false;
  auto* nemro = new TNEMRO(numero, cmsi);
  Placer(cmsi->Nemros, numero - 1, nemro);
  nemro->FixerIdentifiant(ligne.Id);
  Inscrire(table, *nemro);
  AjouterSuffixe(nemro, ligne);
  return true;
}

// One row under its parent, by its kind; false when it is left out (an id that cannot be one, a
// kind the rebuild does not build, or what the kind's own checks refuse).
bool ConstruireLigne(TForm1& fenetre, const TNoeudLu& ligne, TAdresse* parent,
                     TTableObjets& table, TCMSI* centrale) {
  if (ligne.Id <= 0 || ligne.Id == ligne.Parent) return false;
  if (const TRegleEnfant* regle = RegleEnfant(ligne.Type))
    return ConstruireEnfant(fenetre, *regle, ligne, parent, table, centrale);
  switch (ligne.Type) {
    case itaCMSI:
      return ConstruirePanneau(fenetre, fenetre.TabCMSI, fenetre.CompteurCMSI,
                               TexteChargementCMSI, ligne, parent, table, CompleterCMSI);
    case itaECS:
      return ConstruirePanneau(fenetre, fenetre.TabECS, fenetre.CompteurECS, TexteChargementECS,
                               ligne, parent, table, CompleterECS);
    case itaFonction:
      return ConstruireItem(ligne, parent, table, centrale);
    case itaSousAdresse:
      return ReserverSousAdresse(ligne, parent, table, centrale);
    case itaNemro:
      return ConstruireNemro(ligne, parent, table);
    default:
      return false;
  }
}

}  // namespace

void TForm1::ViderFenetre() {
  // Deleting the tree nodes must not change the current object.
  const bool ignorer = IgnorerChangement;
  IgnorerChangement = true;
  if (BusAffiche) BusAffiche->CacherModules();
  if (RackAffiche) RackAffiche->CacherVue();
  if (ZoneAffichee) ZoneAffichee->CacherListe();
  ObjetCourant = nullptr;
  ModuleAffiche = nullptr;
  BusAffiche = nullptr;
  RackAffiche = nullptr;
  ZoneAffichee = nullptr;
  EffacerPage();
  // Nothing may point into the tree that is about to go.
  ArreterSurvol();
  NoeudClique = nullptr;
  ObjetManipule = nullptr;
  ObjetInsere = nullptr;

  Selection.clear();
  CopieSelection.clear();
  ListeNumeros->Vider();
  NoeudAReselectionner = nullptr;
  FermerAuDemarrage = false;
  AjoutRepete = false;
  GlisserArme = false;
  GlisserEnCours = false;
  CompteurCMSI = 1;
  CompteurECS = 1;

  ListViewEntree->clear();
  ListViewSortie->clear();
  ListViewZone->clear();
  LabelZone->setText(TexteMulti(TexteVoletZone));

  LibererPanneaux();
  IgnorerChangement = ignorer;
}

bool TForm1::ReconstruireDepuisBase() {
  setEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ConfigChargee = false;
  IgnorerChangement = true;
  AfficherEtape(TexteMulti(TexteReconstruction));

  // The tree is not drawn again until it is whole.
  TreeMateriel->setUpdatesEnabled(false);
  ViderFenetre();

  TTableObjets table;
  {
    // Every read and every repair of the rebuild in one transaction.
    TPorteeTransaction portee(BaseConfig);
    // Before the rows are read: the channels take their kind from their mode's row.
    table.Retablies = RetablirLignesReference(BaseConfig);
    table.Lignes = LireConfiguration(BaseConfig);
    VerifierBasesModbus(table);
    ConstruireSousArbre(0, nullptr, table, nullptr);
    // Repaired once every panel is built, so a repair never takes a panel's address.
    for (TAdresse* panneau : table.SansAdresseEsclave) {
      TCMSI* cmsi = Comme<TCMSI>(panneau);
      EcrireModbusAdresse(BaseConfig, panneau->Identifiant, PremiereAdresseEsclaveLibre(cmsi));
      if (cmsi) cmsi->RenumeroterModbus();
    }
    ConfigChargee = RestaurerLiens(table);
    portee.Valider();
  }
  TreeMateriel->setUpdatesEnabled(true);

  QApplication::restoreOverrideCursor();
  setEnabled(true);
  TexteStatut->clear();
  IgnorerChangement = false;
  BaseConfig->ConfigSauvee = true;
  if (const std::string rapport = Rapport(table); !rapport.empty())
    AfficherMessage(rapport, TIcone::Avertissement);
  return ConfigChargee;
}

bool TForm1::ConstruireSousArbre(int idParent, TAdresse* parent, TTableObjets& table,
                                 TCMSI* centrale) {
  for (const std::size_t index : table.Lignes.EnfantsDe(idParent)) {
    const TNoeudLu& ligne = table.Lignes.Noeuds[index];
    if (!ConstruireLigne(*this, ligne, parent, table, centrale)) table.Ignores.push_back(ligne.Id);
  }
  return true;
}

bool TForm1::RestaurerLiens(const TTableObjets& table) {
  AfficherEtape(TexteMulti(TexteRestaurationLiens));
  auto objet = [&table](int id) -> TAdresse* {
    const auto trouve = table.Objets.find(id);
    return trouve == table.Objets.end() ? nullptr : trouve->second;
  };
  // The link rows by master and by slave, each in the database's order.
  using TLiens = std::vector<const TLienLu*>;
  std::unordered_map<int, TLiens> parMaitre, parEsclave;
  for (const TLienLu& lien : table.Lignes.Liens) {
    parMaitre[lien.Maitre].push_back(&lien);
    parEsclave[lien.Esclave].push_back(&lien);
  }
  const TLiens aucun;
  auto liens = [&aucun](const std::unordered_map<int, TLiens>& index, int id) -> const TLiens& {
    const auto trouve = index.find(id);
    return trouve == index.end() ? aucun : trouve->second;
  };
  for (const auto& [id, courant] : table.Objets) {
    if (auto* nemro = Comme<TNEMRO>(courant)) {
      const TLiens& rangees = liens(parMaitre, id);
      // An item's mode is the last row of the pair, as a read of the pair gives it.
      std::unordered_map<int, int> modes;
      for (const TLienLu* lien : rangees) modes[lien->Esclave] = lien->Proprietes;
      for (const TLienLu* lien : rangees)
        if (TAdresse* esclave = objet(lien->Esclave))
          nemro->LierChargement(esclave, modes.at(lien->Esclave));
      continue;
    }
    // A repeater's rows are the repeater's alone: they are never scenario links.
    for (const TLienLu* lien : liens(parMaitre, id)) {
      TAdresse* esclave = objet(lien->Esclave);
      if (esclave && esclave->Type != tnNemro) courant->LierChargement(esclave, false);
    }
    for (const TLienLu* lien : liens(parEsclave, id)) {
      TAdresse* maitre = objet(lien->Maitre);
      if (maitre && maitre->Type != tnNemro) courant->LierChargement(maitre, true);
    }
  }
  return true;
}
