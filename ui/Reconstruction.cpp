// The rebuild of the objects and the tree from the database, parent by parent, then the links;
// with the repairs of what a configuration may lack (slave addresses, MODBUS addresses, the
// sub-address rows of a channel without mode). Each table is read once and the objects are built
// from the rows held in memory.
#include "ui/Reconstruction.h"

#include <QApplication>
#include <QTimer>
#include <optional>
#include <type_traits>

#include "database/EcrituresAdresse.h"
#include "database/FireBEmbed.h"
#include "database/EcrituresEntites.h"
#include "database/InsertionsNoeuds.h"
#include "database/LectureConfiguration.h"
#include "database/Suppressions.h"
#include "database/TIdTypeAdresse.h"
#include "database/Transactions.h"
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
#include "resources/TexteMulti.h"
#include "ui/GenreVoieBase.h"
#include "ui/NomsLignes.h"
#include "ui/TForm1.h"

namespace {

constexpr int DernierRack = 30;  // racks 0 to 30
constexpr int NbBus = 4;
constexpr int NbNemros = 32;
constexpr int TypeUGA = 9;  // IDTypeFonction of a UGA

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

void Inscrire(TTableObjets& table, int id, TAdresse* objet) {
  objet->FixerIdentifiant(id);
  table.Objets[id] = objet;
}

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
// its cmsi row has the default options.
bool LireOptions(TCMSI* cmsi, const TNoeudLu& ligne, const TConfigurationLue& lignes) {
  if (!lignes.Centrales) return false;
  const TInfoCMSI* info = Trouver(lignes.Centrales, ligne.Id);
  const TInfoCMSI vide;
  const TInfoCMSI& options = info ? *info : vide;
  cmsi->CodeNiveau2 = options.CodNiv2;
  cmsi->CodeNiveau3 = options.CodNiv3;
  cmsi->OctetOptions = (options.Sortie12 == 1 ? 1 : 0) + (options.BlocETEhiver == 1 ? 2 : 0) +
                       (options.MaskAno == 1 ? 4 : 0) + (options.MaskDgt == 1 ? 8 : 0);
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
// of it, one a line, at most twenty so the box stays within the screen.
std::string Rapport(const TTableObjets& table) {
  std::string rapport;
  if (!table.Ignores.empty()) {
    constexpr std::size_t Nommes = 20;
    const TNomsLignes noms(table.Lignes);
    rapport = "Des lignes incohérentes de la configuration ont été ignorées :";
    for (std::size_t i = 0; i < table.Ignores.size() && i < Nommes; ++i)
      rapport += "\n" + noms.Nom(table.Ignores[i]);
    if (table.Ignores.size() > Nommes)
      rapport += "\net " + std::to_string(table.Ignores.size() - Nommes) + " autres.";
  }
  for (const std::string& panneau : table.Recreees)
    rapport += (rapport.empty() ? "" : "\n") + ("Les options du " + panneau +
                                                " manquaient : elles ont été recréées avec leurs "
                                                "valeurs par défaut.");
  for (const std::string& valeur : table.Remplaces)
    rapport += (rapport.empty() ? "" : "\n") + ("Valeur hors limites remplacée par " +
                                                std::to_string(BaseModbusParDefaut) + " : " +
                                                valeur + ".");
  return rapport;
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
  const TConfigurationLue& lignes = table.Lignes;
  for (const std::size_t index : lignes.EnfantsDe(idParent)) {
    const TNoeudLu& ligne = lignes.Noeuds[index];
    const int id = ligne.Id;
    const int numero = ligne.Numero;
    auto ignorer = [&] { table.Ignores.push_back(id); };
    if (id <= 0 || id == idParent) {
      ignorer();
      continue;
    }
    switch (ligne.Type) {
      case itaCMSI: {
        if (parent != nullptr || numero < 1 || numero > static_cast<int>(TabCMSI.size()) ||
            TabCMSI[numero - 1] != nullptr) {
          ignorer();
          break;
        }
        AfficherEtape(TexteMulti(TexteChargementCMSI) + QString::number(numero));
        auto* cmsi = new TCMSI(numero);
        TabCMSI[numero - 1] = cmsi;
        ++CompteurCMSI;
        cmsi->FixerIdentifiant(id);
        ConstruireSousArbre(id, cmsi, table, cmsi);
        AjouterSuffixe(cmsi, ligne);
        // A table that could not be read repairs nothing: its message was shown.
        if (LireOptions(cmsi, ligne, lignes)) {
          // A panel without its cmsi row gets it back once, with the default options; its slave
          // address is its node row's.
          if (!Trouver(lignes.Centrales, id) && InsererLigneCMSI(BaseConfig, id))
            table.Recreees.push_back("CMSI n°" + std::to_string(numero));
          if (ligne.Modbus <= 0) table.SansAdresseEsclave.push_back(cmsi);
        }
        SelectionnerNoeudArbre(cmsi->Noeud);
        SelectionnerNoeud(cmsi->Noeud);
        break;
      }
      case itaECS: {
        if (parent != nullptr || numero < 1 || numero > static_cast<int>(TabECS.size()) ||
            TabECS[numero - 1] != nullptr) {
          ignorer();
          break;
        }
        AfficherEtape(TexteMulti(TexteChargementECS) + QString::number(numero));
        auto* ecs = new TECS(numero);
        TabECS[numero - 1] = ecs;
        ++CompteurECS;
        ecs->FixerIdentifiant(id);
        ConstruireSousArbre(id, ecs, table, centrale);
        AjouterSuffixe(ecs, ligne);
        SelectionnerNoeudArbre(ecs->Noeud);
        SelectionnerNoeud(ecs->Noeud);
        if (ligne.Modbus <= 0) table.SansAdresseEsclave.push_back(ecs);
        break;
      }
      case itaRack: {
        if (!EstDeType(parent, tnCMSI) || numero < 0 || numero > DernierRack ||
            !Libre(parent->Enfants, EmplacementRack(numero))) {
          ignorer();
          break;
        }
        auto* rack = new TRack(numero, parent);
        Placer(parent->Enfants, EmplacementRack(numero), rack);
        rack->FixerIdentifiant(id);
        ConstruireSousArbre(id, rack, table, centrale);
        // The items' texts once, with the numbers shown in the rack.
        rack->NumeroterItems();
        for (TAdresse* item : rack->EnfantsDistincts())
          AjouterSuffixe(item, *table.LignesItems.at(item->Identifiant));
        break;
      }
      case itaBus: {
        if (!EstDeType(parent, tnCMSI) || numero < 1 || numero > NbBus ||
            !Libre(parent->Enfants, numero - 1)) {
          ignorer();
          break;
        }
        auto* bus = new TBus(numero, parent);
        Placer(parent->Enfants, numero - 1, bus);
        bus->FixerIdentifiant(id);
        ConstruireSousArbre(id, bus, table, centrale);
        break;
      }
      case itaKOVA: {
        if (!EstDeType(parent, tnBus) || numero < 1 || numero > NbMaxEnfantsType(tnBus, 0) ||
            !Libre(parent->Enfants, numero - 1)) {
          ignorer();
          break;
        }
        auto* module = new TKOVA(numero, parent);
        Placer(parent->Enfants, numero - 1, module);
        module->FixerIdentifiant(id);
        // The display number of its KOVA row; its number in the bus without one.
        const int* affiche = Trouver(lignes.NumerosKOVA, id);
        module->NumeroAffiche = affiche && *affiche >= 0 ? *affiche : numero;
        ConstruireSousArbre(id, module, table, centrale);
        break;
      }
      case itaFonction: {
        if (!EstDeType(parent, tnRack)) {
          ignorer();
          break;
        }
        const TFonctionLue* fonction = Trouver(lignes.Fonctions, id);
        const bool uga = fonction && fonction->Type == TypeUGA;
        const int largeur = uga ? 4 : 1;
        const int places = NbMaxEnfantsType(tnRack, parent->Numero);
        bool libre = fonction && numero >= 1 && numero <= places - largeur + 1;
        // The places are counted from the number only once it is known to be in range.
        for (int place = 0; libre && place < largeur; ++place)
          libre = Libre(parent->Enfants, numero - 1 + place);
        if (!libre) {
          ignorer();
          break;
        }
        TAdresse* objet = uga ? static_cast<TAdresse*>(new TUGA(numero, parent))
                              : new TFonction(numero, parent);
        for (int place = numero - 1; place < numero - 1 + largeur; ++place)
          Placer(parent->Enfants, place, objet);
        if (centrale) Reserver(centrale->ModbusFonctions, ligne.Modbus);
        // The delay decides the UGA's conformity, as the dialog does when it writes it.
        if (uga) static_cast<TUGA*>(objet)->NonConforme = fonction->Temporisation > 30;
        Inscrire(table, id, objet);
        table.LignesItems[id] = &ligne;
        break;
      }
      case itaVoie: {
        if (!EstDeType(parent, tnKOVA) || numero < 1 || numero > NbMaxEnfantsType(tnKOVA, 0) ||
            !Libre(parent->Enfants, numero - 1)) {
          ignorer();
          break;
        }
        auto* voie = new TVoieTrans(numero, parent);
        Placer(parent->Enfants, numero - 1, voie);
        if (centrale) Reserver(centrale->ModbusVoies, ligne.Modbus);
        Inscrire(table, id, voie);
        if (!FixerGenre(voie, id, lignes)) {
          SupprimerSousAdresses(BaseConfig, id);
          table.SansSousAdresses.insert(id);
        }
        AjouterSuffixe(voie, ligne);
        ConstruireSousArbre(id, voie, table, centrale);
        break;
      }
      case itaZone: {
        if (!EstDeType(parent, tnECS) || numero < 1 || numero > NbMaxEnfantsType(tnECS, 0) ||
            !Libre(parent->Enfants, numero - 1)) {
          ignorer();
          break;
        }
        auto* zone = new TZone(numero, parent);
        Placer(parent->Enfants, numero - 1, zone);
        Inscrire(table, id, zone);
        AjouterSuffixe(zone, ligne);
        break;
      }
      case itaSousAdresse:
        if (!EstDeType(parent, tnVoie)) {
          ignorer();
          break;
        }
        // The rows of a channel that has just lost them are gone.
        if (centrale && !table.SansSousAdresses.count(idParent))
          Reserver(centrale->ModbusSousAdresses, ligne.Modbus);
        break;
      case itaNemro: {
        auto* cmsi = Comme<TCMSI>(parent);
        if (cmsi == nullptr || numero < 1 || numero > NbNemros ||
            (numero <= static_cast<int>(cmsi->Nemros.size()) && cmsi->Nemros[numero - 1])) {
          ignorer();
          break;
        }
        auto* nemro = new TNEMRO(numero, cmsi);
        Placer(cmsi->Nemros, numero - 1, nemro);
        Inscrire(table, id, nemro);
        AjouterSuffixe(nemro, ligne);
        break;
      }
      default:
        ignorer();
        break;
    }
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
