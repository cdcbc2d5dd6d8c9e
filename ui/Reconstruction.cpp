// The rebuild of the objects and the tree from the database, parent by parent, then the links;
// with the repairs of what a configuration may lack (slave addresses, MODBUS addresses, the
// sub-address rows of a channel without mode).
#include "ui/Reconstruction.h"

#include <QApplication>
#include <QTimer>
#include <optional>
#include <type_traits>

#include "database/EcrituresAdresse.h"
#include "database/FireBEmbed.h"
#include "database/Lectures.h"
#include "database/LecturesEnregistrements.h"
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
#include "platform/firebird/Firebird.h"
#include "platform/Interaction.h"
#include "resources/TexteMulti.h"
#include "ui/GenreVoieBase.h"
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

void AjouterSuffixe(TAdresse* objet) {
  objet->Noeud->setText(0, objet->Noeud->text(0) + DepuisAnsi(objet->LireSuffixeNom()));
}

void Inscrire(TTableObjets& table, int id, TAdresse* objet) {
  objet->FixerIdentifiant(id);
  table.Objets[id] = objet;
}

// Only a channel known to have no mode loses its sub-address rows: a read that failed deletes
// nothing.
bool SansMode(int idVoie) {
  try {
    const TInfoVoie info = LireInfoVoie(BaseConfig, idVoie);
    return info.IDVoieTrans == -1 || info.IdMode <= 0;
  } catch (const fb::Error& erreur) {
    AnnulerTransaction(BaseConfig);
    AfficherMessage(std::string(erreur.what()));
    return false;
  }
}

// The kind of the channel from its row and mode; false when the channel must lose its
// sub-address rows.
bool FixerGenre(TVoieTrans* voie, int id) {
  const std::string entreeSortie = LireEntreeSortieVoie(BaseConfig, id);
  const TGenreVoieBase genre =
      GenreVoieBase(entreeSortie, LireModeSortieVoie(BaseConfig, id), LireModeVoie(BaseConfig, id));
  if (genre.Genre) voie->FixerGenre(*genre.Genre);
  if (genre.ModeSortie) voie->FixerModeSortie(*genre.ModeSortie);
  if (genre.SousType) voie->FixerSousType(*genre.SousType);
  voie->FixerImage(ImageGenre(voie->Genre));
  return voie->Genre != gvNonUtilisee || !SansMode(id);
}

// The CMSI's options and access codes; false when its row could not be read.
bool LireOptions(TCMSI* cmsi, int& adresseEsclave) {
  try {
    const TInfoCMSI info = LireInfoCMSI(BaseConfig, cmsi->Identifiant);
    cmsi->CodeNiveau2 = info.CodNiv2;
    cmsi->CodeNiveau3 = info.CodNiv3;
    cmsi->OctetOptions = (info.Sortie12 == 1 ? 1 : 0) + (info.BlocETEhiver == 1 ? 2 : 0) +
                         (info.MaskAno == 1 ? 4 : 0) + (info.MaskDgt == 1 ? 8 : 0);
    adresseEsclave = info.MODBUS;
    return true;
  } catch (const fb::Error& erreur) {
    AnnulerTransaction(BaseConfig);
    AfficherMessage(std::string(erreur.what()));
    return false;
  }
}

void Reserver(TListe& pool, int modbus) {
  if (modbus >= 0) pool.InsererTrie(modbus);
}

std::optional<TInfoFonct> LireFonction(int id) {
  try {
    const TInfoFonct info = LireInfoFonct(BaseConfig, id);
    if (info.Adresse == -1) return std::nullopt;
    return info;
  } catch (const fb::Error& erreur) {
    AnnulerTransaction(BaseConfig);
    AfficherMessage(std::string(erreur.what()));
    return std::nullopt;
  }
}

bool EstDeType(const TAdresse* objet, TTypeNoeud type) {
  return objet != nullptr && objet->Type == type;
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
  // Nothing may point into the tree that is about to go.
  NoeudSurvole = nullptr;
  NoeudClique = nullptr;
  ObjetManipule = nullptr;
  ObjetInsere = nullptr;
  Timer1->stop();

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
  LabelZone->setText(TexteMulti(18));

  LibererPanneaux();
  IgnorerChangement = ignorer;
}

bool TForm1::ReconstruireDepuisBase() {
  setEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ConfigChargee = false;
  IgnorerChangement = true;
  TexteStatut->setText(TexteMulti(37));
  BarStatus->repaint();

  ViderFenetre();

  TTableObjets table;
  ConstruireSousArbre(0, nullptr, table, nullptr);
  // Repaired once every panel is built, so a repair never takes a panel's address.
  for (TAdresse* panneau : table.SansAdresseEsclave) {
    TCMSI* cmsi = Comme<TCMSI>(panneau);
    EcrireModbusAdresse(BaseConfig, panneau->Identifiant, PremiereAdresseEsclaveLibre(cmsi));
    if (cmsi) cmsi->RenumeroterModbus();
  }
  ConfigChargee = RestaurerLiens(table);

  QApplication::restoreOverrideCursor();
  setEnabled(true);
  TexteStatut->clear();
  IgnorerChangement = false;
  BaseConfig->ConfigSauvee = true;
  if (!table.Ignores.empty()) {
    std::string ids;
    for (const int id : table.Ignores) ids += (ids.empty() ? "" : ", ") + std::to_string(id);
    AfficherMessage(
        "Des lignes incohérentes de la configuration ont été ignorées (identifiants : " + ids +
            ").",
        TIcone::Avertissement);
  }
  return ConfigChargee;
}

bool TForm1::ConstruireSousArbre(int idParent, TAdresse* parent, TTableObjets& table,
                                 TCMSI* centrale) {
  TListe ids;
  LireIdsEnfants(BaseConfig, idParent, &ids);
  for (int i = 0; i < ids.Nombre(); ++i) {
    const int id = ids.Lire(i);
    const int numero = LireNumeroAdresse(BaseConfig, id);
    const int type = LireTypeAdresse(BaseConfig, id);
    auto ignorer = [&] { table.Ignores.push_back(id); };
    if (type == -1) continue;  // unreadable: the read showed why
    if (id <= 0 || id == idParent) {
      ignorer();
      continue;
    }
    switch (type) {
      case itaCMSI: {
        if (parent != nullptr || numero < 1 || numero > static_cast<int>(TabCMSI.size()) ||
            TabCMSI[numero - 1] != nullptr) {
          ignorer();
          break;
        }
        TexteStatut->setText(TexteMulti(28) + QString::number(numero));
        BarStatus->repaint();
        auto* cmsi = new TCMSI(numero);
        TabCMSI[numero - 1] = cmsi;
        ++CompteurCMSI;
        cmsi->FixerIdentifiant(id);
        ConstruireSousArbre(id, cmsi, table, cmsi);
        AjouterSuffixe(cmsi);
        // A row that could not be read is not repaired: its message was shown.
        int adresseEsclave = 0;
        if (LireOptions(cmsi, adresseEsclave) && adresseEsclave <= 0)
          table.SansAdresseEsclave.push_back(cmsi);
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
        TexteStatut->setText(TexteMulti(29) + QString::number(numero));
        BarStatus->repaint();
        auto* ecs = new TECS(numero);
        TabECS[numero - 1] = ecs;
        ++CompteurECS;
        ecs->FixerIdentifiant(id);
        ConstruireSousArbre(id, ecs, table, centrale);
        AjouterSuffixe(ecs);
        SelectionnerNoeudArbre(ecs->Noeud);
        SelectionnerNoeud(ecs->Noeud);
        if (ecs->LireModbus() <= 0) table.SansAdresseEsclave.push_back(ecs);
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
        rack->RenumeroterFonctions();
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
        module->NumeroAffiche = LireNumeroKOVA(BaseConfig, id);
        ConstruireSousArbre(id, module, table, centrale);
        break;
      }
      case itaFonction: {
        if (!EstDeType(parent, tnRack)) {
          ignorer();
          break;
        }
        const std::optional<TInfoFonct> info = LireFonction(id);
        const bool uga = info && info->IDTypeFonction == TypeUGA;
        const int largeur = uga ? 4 : 1;
        const int places = NbMaxEnfantsType(tnRack, parent->Numero);
        bool libre = info && numero >= 1 && numero + largeur - 1 <= places;
        for (int place = numero - 1; libre && place < numero - 1 + largeur; ++place)
          libre = Libre(parent->Enfants, place);
        if (!libre) {
          ignorer();
          break;
        }
        TAdresse* objet = uga ? static_cast<TAdresse*>(new TUGA(numero, parent))
                              : new TFonction(numero, parent);
        for (int place = numero - 1; place < numero - 1 + largeur; ++place)
          Placer(parent->Enfants, place, objet);
        if (centrale) Reserver(centrale->ModbusFonctions, LireModbusAdresse(BaseConfig, id));
        // The delay decides the UGA's conformity, as the dialog does when it writes it.
        if (auto* ugaLue = Comme<TUGA>(objet)) ugaLue->NonConforme = info->Temporisation > 30;
        Inscrire(table, id, objet);
        AjouterSuffixe(objet);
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
        if (centrale) Reserver(centrale->ModbusVoies, LireModbusAdresse(BaseConfig, id));
        Inscrire(table, id, voie);
        if (!FixerGenre(voie, id)) SupprimerSousAdresses(BaseConfig, id);
        AjouterSuffixe(voie);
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
        AjouterSuffixe(zone);
        break;
      }
      case itaSousAdresse:
        if (!EstDeType(parent, tnVoie)) {
          ignorer();
          break;
        }
        if (centrale) Reserver(centrale->ModbusSousAdresses, LireModbusAdresse(BaseConfig, id));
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
        AjouterSuffixe(nemro);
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
  TexteStatut->setText(TexteMulti(30));
  BarStatus->repaint();
  auto objet = [&table](int id) -> TAdresse* {
    const auto trouve = table.Objets.find(id);
    return trouve == table.Objets.end() ? nullptr : trouve->second;
  };
  TListe ids;
  for (const auto& [id, courant] : table.Objets) {
    if (auto* nemro = Comme<TNEMRO>(courant)) {
      LireEsclaves(BaseConfig, id, &ids, -1);
      for (int i = 0; i < ids.Nombre(); ++i)
        if (TAdresse* esclave = objet(ids.Lire(i))) nemro->LierChargement(esclave);
      continue;
    }
    // A repeater's rows are the repeater's alone: they are never scenario links.
    LireEsclaves(BaseConfig, id, &ids, -1);
    for (int i = 0; i < ids.Nombre(); ++i) {
      TAdresse* esclave = objet(ids.Lire(i));
      if (esclave && esclave->Type != tnNemro) courant->LierChargement(esclave, false);
    }
    LireMaitres(BaseConfig, id, &ids, -1);
    for (int i = 0; i < ids.Nombre(); ++i) {
      TAdresse* maitre = objet(ids.Lire(i));
      if (maitre && maitre->Type != tnNemro) courant->LierChargement(maitre, true);
    }
  }
  return true;
}
