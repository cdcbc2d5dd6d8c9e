// A CMSI's configuration image. The rows the records need are read first, a table per statement;
// everything is then gathered and counted (the compile list, the modules, the multi-link
// channels, the repeaters, the names of "CompileLabel", the channel lists, the remote nodes), so
// that the directory can give every table its offset before any record points into another
// section. The records then go to their section files, which are joined behind the header; the
// joined image is checked against its own directory.
#include "transfer/CompilationCMSI.h"

#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <optional>
#include <vector>

#include "database/FichierProjet.h"
#include "database/FireBEmbed.h"
#include "database/Lectures.h"
#include "database/LecturesImage.h"
#include "database/TInfoBase.h"
#include "model/EnregistrementsImage.h"
#include "model/Limites.h"
#include "model/VisiterNoeud.h"
#include "platform/Dossiers.h"
#include "platform/Fichiers.h"
#include "transfer/BlocsCentrale.h"
#include "transfer/CompilateurImage.h"
#include "transfer/RepertoireImage.h"
#include "transfer/SectionsReseau.h"
#include "transfer/fichier/TFichier.h"
#include "ui/TForm1.h"

namespace {

namespace fs = std::filesystem;

constexpr int TypeVoieMultiLiens = 10;

// The folder's path comes through QString::toStdString, that is, as UTF-8.
fs::path CheminDans(const QTemporaryDir& dossier, const char* nom) {
  return fs::path(dossier.path().toStdString()) / nom;
}

// The section files, in a private temporary folder that goes with them whatever happens.
struct TSections {
  // Dossier is declared first, so it is built before the files whose paths it gives and destroyed
  // after them. QTemporaryDir removes the folder when it is destroyed.
  QTemporaryDir Dossier{
      QString::fromStdString((DossierTemporaire() / "brenlow-compil-XXXXXX").string())};
  TFichier Conf{CheminDans(Dossier, "CompileConf.hex")};
  TFichier Label{CheminDans(Dossier, "CompileLabel")};
  TFichier FctDas{CheminDans(Dossier, "CompileFctDas")};
  TFichier Externe{CheminDans(Dossier, "CompileScenarioExterne")};
  TFichier Reseau{CheminDans(Dossier, "CompileConfigReseau")};
  TFichier Scenario{CheminDans(Dossier, "CompileScenario")};
  TFichier Voie{CheminDans(Dossier, "CompilVoie")};
  TFichier Runa{CheminDans(Dossier, "CompilRuna")};

  // In the order of the image.
  std::vector<TFichier*> Image() { return {&Conf, &Label, &FctDas, &Externe, &Reseau, &Scenario}; }
  // This also holds Voie and Runa, which are appended inside Conf rather than joined as sections.
  // Assembler closes every file listed here and reports each write failure.
  std::vector<TFichier*> Toutes() {
    return {&Conf, &Label, &FctDas, &Externe, &Reseau, &Scenario, &Voie, &Runa};
  }
};

// The channels of a module in slots 1 to 5 that are in use.
std::vector<const TVoieTrans*> VoiesUtilisees(const TAdresse* module) {
  std::vector<const TVoieTrans*> voies;
  // Looks at most at the first NbVoiesModule children. Children that Comme does not give as
  // channels, and channels marked unused, are left out.
  for (std::size_t i = 0; i < NbVoiesModule && i < module->Enfants.size(); ++i) {
    const auto* voie = Comme<TVoieTrans>(module->Enfants[i]);
    if (voie && voie->Genre != gvNonUtilisee) voies.push_back(voie);
  }
  return voies;
}

int VoiesScenario(TAdresse* item, TFichier* fichier, const TListeCompil& multiLiens,
                  bool compteSeul) {
  // Functions and UGAs write or count their channel lists; every other listed node type gives 0.
  // Rassembler calls this with no file and compteSeul set, EcrireItems with FctDas. The two passes
  // must agree, or OffsetVoies ends away from entry 17.
  return VisiterNoeud(
      *item,
      Cas{Pour<TFonction, TUGA>([&](auto& i) {
            return i.EcrireVoiesScenario(fichier, multiLiens, compteSeul);
          }),
          Rendre<TCMSI, TECS, TBus, TKOVA, TVoieTrans, TRack, TZone, TNEMRO>(0)});
}

int ListerLiensReseau(TAdresse* item, TListeCompil& distants) {
  // Returns the number of remote links the item counts and adds the remote nodes it holds to
  // distants.
  return VisiterNoeud(
      *item,
      Cas{Pour<TFonction, TUGA>([&](auto& i) { return i.ListerLiensReseau(distants); }),
          Rendre<TCMSI, TECS, TBus, TKOVA, TVoieTrans, TRack, TZone, TNEMRO>(0)});
}

// Compiles one CMSI in a single pass. Compiler runs the stages in a fixed order: it gathers and
// counts, computes the directory, then writes each section while the Offset fields act as running
// cursors, seeded from directory entries. Every mismatch between a cursor and its entry goes into
// Incoherences, and any mismatch makes the compile fail in Assembler.
class TCompilation {
 public:
  TCompilation(TCMSI& cmsi, const TSuiviCompil& suivi, TMessagesCompil& messages)
      : Cmsi(cmsi), Suivi(suivi), Messages(messages) {}

  bool Compiler(TFichier& image, int aleatoire);

 private:
  void Rassembler();
  int EcrireLabels();
  void EcrireItems();
  void EcrireVoiesMultiLiens();
  void EcrireModules();
  void EcrireECS();
  void EcrireZones();
  void EcrireIndexNemros();
  void EcrireBlocsNemros();
  bool Assembler(TFichier& image);

  // Lets a stage report a reason and fail in a single return statement.
  bool Echouer(const std::string& raison) {
    Messages.push_back(raison);
    return false;
  }
  void Avancer(int position);
  void Etape(const char* etape) const {
    if (Suivi.Etape) Suivi.Etape(etape);
  }
  // The panel's configuration section reached entry's table: where the directory says.
  void VerifierEntree(int entree);
  // Records the mismatch and carries on, so that one message can list every inconsistency at the
  // end.
  void VerifierOffset(const char* quoi, int offset, int attendu);

  TCMSI& Cmsi;
  const TSuiviCompil& Suivi;
  TMessagesCompil& Messages;
  TSections Sections;
  // Empty until Rassembler emplaces it. Every later stage dereferences it, so none of them may run
  // before Rassembler.
  std::optional<TLecturesImage> Lectures;

  TListeCompil Compil;
  TListeCompil Modules;
  TListeCompil MultiLiens;
  TLiensDistants Distants;
  std::vector<std::string> NomsNemros;
  std::vector<TECS*> ListeECS;
  // Bytes of the names in "CompileLabel" that the records below step over.
  int TailleNomCentrale = 0;
  std::vector<int> TaillesNomsECS;
  std::vector<std::vector<int>> TaillesNomsZones;  // per ECS and slot; 0 for an empty slot
  // Counts only the non-null zone slots; this is the zone count block 1 carries, unlike Comptes.Z,
  // which adds LireNbEnfants for each ECS.
  int NbZones = 0;

  TComptesImage Comptes;
  TRepertoireImage Repertoire{};
  TTableJbusFonctions TableFonctions{};
  TTableJbusVoies TableVoies{};
  int OffsetLibelle = 0;
  int OffsetScenario = 0;
  int OffsetVoies = 0;
  int OffsetSousAdresse = 0;
  // The highest progress position reported so far.
  int Position = 0;
  std::vector<std::string> Incoherences;
};

void TCompilation::Avancer(int position) {
  // The end of entry 19 is the bar's maximum, the same value Compiler passes to FixerMaximum.
  const int maximum = OffsetEntree(Repertoire, 19);
  position = std::clamp(position, 1, maximum);
  // Progress only moves forward: with Position at 7, Avancer(5) does nothing.
  if (position <= Position) return;
  Position = position;
  if (Suivi.FixerPosition) Suivi.FixerPosition(position);
}

void TCompilation::VerifierOffset(const char* quoi, int offset, int attendu) {
  if (offset != attendu)
    Incoherences.push_back(std::string(quoi) + " à " + std::to_string(offset) + " au lieu de " +
                           std::to_string(attendu));
}

void TCompilation::VerifierEntree(int entree) {
  // Conf is the first section after the header, so its current size plus the header's size is the
  // offset in the image of whatever is written next.
  const int taille = Sections.Conf.LireTaille();
  const std::string quoi = "table " + std::to_string(entree);
  // A size that cannot be read is compared as -1.
  VerifierOffset(quoi.c_str(), taille < 0 ? -1 : TailleEnteteImage + taille,
                 OffsetEntree(Repertoire, entree));
}

void TCompilation::Rassembler() {
  // The lists must be filled before EcrireLabels walks them, and the counts must be complete
  // before Compiler hands them to CalculerRepertoire.
  Lectures.emplace(BaseConfig);
  Comptes.F = Cmsi.NumeroterFonctions(Compil);
  Comptes.M = Cmsi.ListerModules(Modules);
  Comptes.V = Cmsi.ListerVoiesMultiLiens(MultiLiens);
  // More repeaters than the image holds are reported and none is compiled.
  Comptes.N = Cmsi.ListerNemros(NomsNemros, Comptes.B, Messages);
  // Takes every non-null ECS in the main window's table.
  for (TECS* ecs : Form1->TabECS)
    if (ecs) ListeECS.push_back(ecs);
  Comptes.E = static_cast<int>(ListeECS.size());
  for (const TECS* ecs : ListeECS) Comptes.Z += ecs->LireNbEnfants();

  Comptes.L = EcrireLabels();

  for (TAdresse* item : Compil) Comptes.D += VoiesScenario(item, nullptr, MultiLiens, true);
  // Each multi-link channel adds 4, matching the two words that EcrireVoiesMultiLiens writes to
  // FctDas for it.
  Comptes.D += 4 * Comptes.V;

  // A remote node held by several items has an entry for each: the panel reads X entries of 12
  // bytes, X the remote links the items count.
  for (int position = 1; position <= Compil.LireNombre(); ++position) {
    TListeCompil noeuds;
    Comptes.X += ListerLiensReseau(Compil.Lire(position), noeuds);
    for (TAdresse* noeud : noeuds) {
      Distants.Noeuds.Ajouter(noeud);
      // Holders are 1-based positions in Compil.
      Distants.Detenteurs[noeud].push_back(position);
    }
  }
  TComparerProprietaireNumero comparer;
  // std::ref passes the comparer itself rather than a copy.
  Distants.Noeuds.Trier(std::ref(comparer));
  Comptes.P = static_cast<int>(AutresCentrales(&Cmsi).size());
}

// "CompileLabel" whole, in the order in which the records step over the names; its size. The
// field modules (R) are counted on the way.
int TCompilation::EcrireLabels() {
  TFichier& label = Sections.Label;
  const auto nom = [&label](const std::string& texte) {
    // Each name is written with width 0, and its TailleChamp is returned: the records later move
    // OffsetLibelle on by the same amounts, so both must use this size.
    label.EcrireTexte(texte, 0);
    return TFichier::TailleChamp(texte);
  };
  const auto nomDe = [&](const TAdresse* objet) { return nom(Lectures->Libelle(objet->Identifiant)); };
  // The panel's own name comes first; Compiler starts OffsetLibelle just past it, at entry 14 plus
  // this size.
  TailleNomCentrale = nomDe(&Cmsi);
  int taille = TailleNomCentrale;
  for (const TAdresse* item : Compil) taille += nomDe(item);
  // The field modules counted are those whose records the module records write: the
  // sub-address rows of the channels in use, whatever else the panel's rows hold.
  for (const TAdresse* module : Modules)
    for (const TVoieTrans* voie : VoiesUtilisees(module)) {
      taille += nomDe(voie);
      for (const TEnfantAdresse& sousAdresse : Lectures->SousAdresses(voie->Identifiant)) {
        taille += nom(sousAdresse.Libelle);
        ++Comptes.R;
      }
    }
  for (const TECS* ecs : ListeECS) {
    TaillesNomsECS.push_back(nomDe(ecs));
    taille += TaillesNomsECS.back();
  }
  for (const TECS* ecs : ListeECS) {
    std::vector<int>& tailles = TaillesNomsZones.emplace_back();
    for (const TAdresse* zone : ecs->Enfants) {
      // An empty slot writes no name and counts 0 bytes, so the slots keep their places in
      // TaillesNomsZones.
      tailles.push_back(zone ? nomDe(zone) : 0);
      taille += tailles.back();
      if (zone) ++NbZones;
    }
  }
  // The repeaters' names come last, in the order EcrireIndexNemros steps over them.
  for (const std::string& nemro : NomsNemros) taille += nom(nemro);
  return taille;
}

void TCompilation::EcrireItems() {
  for (int index = 1; index <= Compil.LireNombre(); ++index) {
    TAdresse* item = Compil.Lire(index);
    const int sortie =
        Cmsi.EcrireLiensSortie(item, Sections.Scenario, Compil, MultiLiens, *Lectures);
    const int entree =
        Cmsi.EcrireLiensEntree(item, Sections.Scenario, Compil, MultiLiens, *Lectures);
    const int voies = VoiesScenario(item, &Sections.FctDas, MultiLiens, false);
    // The links start where the cursor stands, and 0 means none. For example, with OffsetScenario
    // at 1000, 12 bytes of outputs and 8 of inputs, the offsets are 1000 and 1012, and the cursor
    // moves on to 1020.
    const int offsetSortie = sortie > 0 ? OffsetScenario : 0;
    const int offsetEntree = entree > 0 ? OffsetScenario + sortie : 0;
    const int offsetVoies = voies > 0 ? OffsetVoies : 0;
    if (auto* fonction = Comme<TFonction>(item))
      fonction->EcrireEnregistrement(Sections.Conf, index, OffsetLibelle, offsetVoies,
                                     offsetSortie, offsetEntree, TableFonctions, *Lectures,
                                     Messages);
    else if (auto* uga = Comme<TUGA>(item))
      uga->EcrireEnregistrement(Sections.Conf, index, OffsetLibelle, offsetVoies, offsetSortie,
                                TableFonctions, *Lectures, Messages);
    OffsetVoies += voies;
    OffsetScenario += sortie + entree;
    Avancer(OffsetEntree(Repertoire, 3) + TailleEnregItem * index);
  }
}

void TCompilation::EcrireVoiesMultiLiens() {
  for (int place = 1; place <= MultiLiens.LireNombre(); ++place) {
    // The cast relies on MultiLiens holding only channels, as ListerVoiesMultiLiens filled it.
    const auto* voie = static_cast<const TVoieTrans*>(MultiLiens.Lire(place));
    const int liens = Cmsi.EcrireLiensVoie(MultiLiens.Lire(place), Sections.Scenario, Compil);
    Sections.FctDas.EcrireMot(static_cast<std::uint16_t>(voie->NumeroGlobal()));
    Sections.FctDas.EcrireMot(0xFFFF);
    TFichier& conf = Sections.Conf;
    // Multi-link records are numbered on after the functions and UGAs: F + 1, F + 2, and so on.
    conf.EcrireMot(static_cast<std::uint16_t>(Comptes.F + place));
    conf.EcrireMot(0);
    conf.EcrireOctet(TypeVoieMultiLiens);
    conf.Remplir(0, 4);
    conf.EcrireLong(static_cast<std::uint32_t>(OffsetVoies));
    conf.EcrireLong(0);
    conf.EcrireLong(static_cast<std::uint32_t>(liens > 0 ? OffsetScenario : 0));
    conf.Remplir(0, 7);
    conf.EcrireMot(0xFFFF);
    // Four bytes: the two words written to FctDas above, the same 4 a channel counted for
    // Comptes.D.
    OffsetVoies += 4;
    OffsetScenario += liens;
    Avancer(OffsetEntree(Repertoire, 3) + TailleEnregItem * (Comptes.F + place));
  }
}

void TCompilation::EcrireModules() {
  for (int position = 0; position < Modules.LireNombre(); ++position) {
    auto* module = static_cast<TKOVA*>(Modules.Lire(position + 1));
    // Module records take a 0-based position and fill Voie, Runa, TableVoies and OffsetSousAdresse
    // as they go.
    module->EcrireEnregistrement(position, Sections.Conf, Sections.Runa, Sections.Voie,
                                 OffsetLibelle, OffsetSousAdresse, Comptes.F, MultiLiens, Compil,
                                 TableVoies, *Lectures, Messages);
    // Progress is counted in whole records, so it uses position + 1.
    Avancer(OffsetEntree(Repertoire, 4) + TailleEnregModule * (position + 1));
  }
  // The channel and field-module records follow the module records.
  VerifierEntree(5);
  // Each file is closed before its path is appended into Conf, right after the module records.
  Sections.Voie.Fermer();
  Sections.Conf.AjouterFichier(Sections.Voie.LireChemin());
  VerifierEntree(6);
  Sections.Runa.Fermer();
  Sections.Conf.AjouterFichier(Sections.Runa.LireChemin());
  VerifierEntree(7);
  // Entries 7 and 8 are checked at the same point, because nothing is written between them.
  VerifierEntree(8);
  // Both tables were filled while the item and module records were written, so they can only go
  // out now.
  Sections.Conf.EcrireBloc(TableVoies.data(), static_cast<int>(TableVoies.size()));
  VerifierEntree(9);
  Sections.Conf.EcrireBloc(TableFonctions.data(), static_cast<int>(TableFonctions.size()));
  Avancer(OffsetEntree(Repertoire, 10));
}

void TCompilation::EcrireECS() {
  VerifierEntree(10);
  // Zone records start at entry 11 and take TailleEnregZone for every slot of each ECS, empty ones
  // included, as EcrireZones writes them.
  int offsetZones = OffsetEntree(Repertoire, 11);
  for (std::size_t i = 0; i < ListeECS.size(); ++i) {
    const TECS* ecs = ListeECS[i];
    TFichier& conf = Sections.Conf;
    conf.EcrireOctet(static_cast<std::uint8_t>(ecs->Numero));
    conf.EcrireOctet(static_cast<std::uint8_t>(ecs->LireNumPort()));
    conf.EcrireLong(static_cast<std::uint32_t>(OffsetLibelle));
    conf.EcrireLong(static_cast<std::uint32_t>(offsetZones));
    conf.EcrireMot(static_cast<std::uint16_t>(ecs->LireNbEnfants()));
    conf.EcrireOctet(static_cast<std::uint8_t>(Lectures->Modbus(ecs->Identifiant)));
    // The ECS names are stepped over in the order EcrireLabels wrote them.
    OffsetLibelle += TaillesNomsECS[i];
    offsetZones += TailleEnregZone * ecs->LireNbEnfants();
  }
}

void TCompilation::EcrireZones() {
  VerifierEntree(11);
  int emplacements = 0;
  for (std::size_t i = 0; i < ListeECS.size(); ++i) {
    const TECS* ecs = ListeECS[i];
    int zones = 0;
    for (std::size_t slot = 0; slot < ecs->Enfants.size(); ++slot) {
      TFichier& conf = Sections.Conf;
      const auto* zone = Comme<TZone>(ecs->Enfants[slot]);
      if (zone == nullptr) {
        // An empty slot is zero-filled to a whole record, so the offsets EcrireECS computed from
        // the slot counts stay right.
        conf.Remplir(0, TailleEnregZone);
        continue;
      }
      ++zones;
      const int liens = Cmsi.EcrireLiensZone(ecs->Enfants[slot], Sections.Scenario, Compil);
      // Slots are numbered from 1.
      conf.EcrireMot(static_cast<std::uint16_t>(slot + 1));
      conf.EcrireOctet(static_cast<std::uint8_t>(CodeTypeZone(Lectures->Zone(zone->Identifiant))));
      conf.EcrireLong(static_cast<std::uint32_t>(OffsetLibelle));
      conf.EcrireLong(static_cast<std::uint32_t>(liens > 0 ? OffsetScenario : 0));
      OffsetScenario += liens;
      OffsetLibelle += TaillesNomsZones[i][slot];
    }
    // Receives the number of real zones of this ECS, not its slot count.
    EcrireLienZones(Cmsi, *ecs, zones);
    emplacements += ecs->LireNbEnfants();
    Avancer(OffsetEntree(Repertoire, 11) + TailleEnregZone * emplacements);
  }
}

void TCompilation::EcrireIndexNemros() {
  VerifierEntree(12);
  // No repeater is compiled when ListerNemros found too many, so the index and blocks are left
  // empty.
  if (Comptes.N == 0) return;
  int offsetBloc = OffsetEntree(Repertoire, 13);
  std::size_t k = 0;
  for (const TNEMRO* nemro : Cmsi.Nemros) {
    if (nemro == nullptr) continue;
    const int taille = TailleEnteteNemro + TailleCentraleNemro * nemro->LireNbCentrales();
    TFichier& conf = Sections.Conf;
    conf.EcrireOctet(static_cast<std::uint8_t>(Lectures->Modbus(nemro->Identifiant)));
    conf.EcrireLong(static_cast<std::uint32_t>(OffsetLibelle));
    conf.EcrireLong(static_cast<std::uint32_t>(offsetBloc));
    conf.EcrireLong(static_cast<std::uint32_t>(taille));
    // k moves on only for non-null repeaters, so the names line up as long as ListerNemros listed
    // them in this same order.
    OffsetLibelle += TFichier::TailleChamp(NomsNemros[k++]);
    offsetBloc += taille;
  }
  // The blocks must end exactly Comptes.B bytes after entry 13.
  VerifierOffset("blocs des répéteurs", offsetBloc, OffsetEntree(Repertoire, 13) + Comptes.B);
}

void TCompilation::EcrireBlocsNemros() {
  VerifierEntree(13);
  if (Comptes.N == 0) return;
  std::size_t k = 0;
  // This walks the repeaters in the same order as EcrireIndexNemros, so each block starts where
  // its index record points.
  for (TNEMRO* nemro : Cmsi.Nemros) {
    if (nemro == nullptr) continue;
    TFichier& conf = Sections.Conf;
    const int nombre = nemro->LireNbCentrales();
    const TInfoNemro& info = Lectures->Nemro(nemro->Identifiant);
    conf.EcrireLong(12);
    conf.EcrireLong(static_cast<std::uint32_t>(TailleEnteteNemro + TailleCentraleNemro * nombre));
    for (const std::uint8_t octet : {6, 1, 1, 1}) conf.EcrireOctet(octet);
    conf.EcrireLong(24);
    conf.EcrireMot(54);
    conf.EcrireLong(TailleEnteteNemro);
    conf.EcrireMot(TailleCentraleNemro);
    conf.EcrireOctet(static_cast<std::uint8_t>(Lectures->Modbus(nemro->Identifiant)));
    const std::array<std::uint8_t, 3> options = nemro->LireOctetsOptions(info);
    conf.EcrireBloc(options.data(), static_cast<int>(options.size()));
    conf.EcrireOctet(0);
    conf.EcrireOctet(static_cast<std::uint8_t>(nombre));
    conf.EcrireTexte(info.CODENIV2, 4);
    conf.EcrireTexte(info.CODENIV3, 4);
    conf.EcrireTexte(NomsNemros[k++], 40);
    // Filtres is built here, just before it is read.
    nemro->ConstruireFiltres();
    for (const TFiltreCentrale* filtre : nemro->Filtres) {
      const TAdresse* centrale = filtre->Centrale;
      if (centrale) {
        conf.EcrireOctet(static_cast<std::uint8_t>(Lectures->Modbus(centrale->Identifiant)));
        conf.EcrireOctet(static_cast<std::uint8_t>(NumeroReseau(*centrale)));
        conf.EcrireOctet(static_cast<std::uint8_t>(centrale->LireTypeReseau()));
        conf.EcrireOctet(static_cast<std::uint8_t>(centrale->LireClasseReseau()));
        conf.EcrireTexte(Lectures->Libelle(centrale->Identifiant), 40);
      } else {
        // Zeros stand in for the four bytes and the 40-character name of an absent panel.
        conf.Remplir(0, 44);
      }
      for (const auto* bits : {&filtre->Masque, &filtre->BitsVoisines, &filtre->BitsLocales})
        conf.EcrireBloc(bits->data(), static_cast<int>(bits->size()));
    }
  }
}

bool TCompilation::Compiler(TFichier& image, int aleatoire) {
  // Nothing is read or written when there is no private folder for the sections.
  if (!Sections.Dossier.isValid())
    return Echouer("Dossier temporaire de compilation impossible à créer : " +
                   Sections.Dossier.errorString().toStdString());
  Etape("listes, noms et comptes");
  Rassembler();

  // The directory comes from the counts alone, so every record can point into sections that are
  // not written yet.
  Repertoire = CalculerRepertoire(Comptes);
  OffsetLibelle = OffsetEntree(Repertoire, 14) + TailleNomCentrale;
  OffsetScenario = OffsetEntree(Repertoire, 16);
  OffsetVoies = OffsetEntree(Repertoire, 15);
  OffsetSousAdresse = OffsetEntree(Repertoire, 6);
  if (Suivi.FixerMaximum) Suivi.FixerMaximum(OffsetEntree(Repertoire, 19));
  Avancer(1);

  Etape("répertoire et blocs");
  // One read of the configuration's details serves both blocks.
  const TInfoBase info = LireInfoBase(BaseConfig);
  EcrireRepertoire(Repertoire, Sections.Conf);
  VerifierEntree(1);
  TComptesBloc1 bloc1;
  bloc1.E = Comptes.E;
  // The records at entry 3: the functions and UGAs, then the multi-link channels.
  bloc1.Enregistrements = Comptes.F + Comptes.V;
  bloc1.Zones = NbZones;
  bloc1.N = Comptes.N;
  bloc1.X = Comptes.X;
  bloc1.Aleatoire = aleatoire;
  EcrireBloc1(Cmsi, info, bloc1, Sections.Conf, Messages);
  VerifierEntree(2);
  EcrireBloc2(info, Sections.Conf);
  VerifierEntree(3);
  Etape("fonctions et UGA");
  EcrireItems();
  Etape("voies à plusieurs liens");
  EcrireVoiesMultiLiens();
  VerifierEntree(4);
  Etape("modules et voies");
  EcrireModules();
  Etape("ECS et zones");
  EcrireECS();
  EcrireZones();
  Etape("liens distants");
  EcrireScenarioExterne(Cmsi, Distants, Compil, Sections.Externe, Sections.Scenario,
                        OffsetScenario);
  Etape("répéteurs");
  EcrireIndexNemros();
  EcrireBlocsNemros();
  VerifierEntree(14);
  Etape("réseau");
  EcrireConfigReseau(Cmsi, Sections.Reseau, OffsetEntree(Repertoire, 19), *Lectures);
  Avancer(OffsetEntree(Repertoire, 19));

  // Every record pointed where the directory put what it points at.
  VerifierOffset("noms", OffsetLibelle, OffsetEntree(Repertoire, 15));
  // The channel-list cursor must end where entry 17 begins.
  VerifierOffset("listes de voies", OffsetVoies, OffsetEntree(Repertoire, 17));
  // OffsetSousAdresse, moved on by the module records, must end at entry 7.
  VerifierOffset("modules de terrain", OffsetSousAdresse, OffsetEntree(Repertoire, 7));
  Etape("assemblage");
  return Assembler(image);
}

// The header and the six sections, then the image as the panel will read it checked against
// its directory and header.
bool TCompilation::Assembler(TFichier& image) {
  bool ecrites = true;
  for (TFichier* section : Sections.Toutes()) {
    // Fermer comes first, so every section is closed and reported even after an earlier failure.
    ecrites = section->Fermer() && ecrites;
    SignalerEchecEcriture(*section, Messages);
  }
  if (!ecrites) return false;

  // The total is the header plus the six image sections; Voie and Runa already sit inside Conf.
  int total = TailleEnteteImage;
  std::vector<int> tailles;
  for (TFichier* section : Sections.Image()) {
    tailles.push_back(section->LireTaille());
    if (tailles.back() < 0)
      return Echouer("Taille illisible : " + AnsiDepuisChemin(section->LireChemin()));
    total += tailles.back();
  }
  // The header goes out with the final total before any section is appended; appending stops at
  // the first file that fails.
  EcrireEnteteImage(total, image);
  for (TFichier* section : Sections.Image())
    if (!image.AjouterFichier(section->LireChemin())) break;
  const bool imageEcrite = image.Fermer();
  SignalerEchecEcriture(image, Messages);
  if (!imageEcrite) return false;

  // Where each section stands in the image, against the entry that points at it.
  const int entrees[] = {14, 15, 17, 18, 16};
  int offset = TailleEnteteImage + tailles[0];
  for (std::size_t i = 0; i < std::size(entrees); ++i) {
    const std::string quoi = "section " + std::to_string(entrees[i]);
    VerifierOffset(quoi.c_str(), offset, OffsetEntree(Repertoire, entrees[i]));
    offset += tailles[i + 1];
  }
  // The network records must follow the network header and begin exactly at entry 19.
  VerifierOffset("enregistrements du réseau", OffsetEntree(Repertoire, 18) + TailleEnteteReseau,
                 OffsetEntree(Repertoire, 19));
  // Scenario is joined last, so its cursor must end at the image's total size.
  VerifierOffset("fin des scénarios", OffsetScenario, total);
  VerifierOffset("fin de l'image", image.LireTaille(), total);
  if (Incoherences.empty()) return true;
  std::string ligne = "Image de configuration incohérente, téléchargement impossible :";
  for (const std::string& incoherence : Incoherences) ligne += " " + incoherence + ";";
  // Only reached with at least one inconsistency, so this drops the final ';'.
  ligne.pop_back();
  return Echouer(ligne);
}

}  // namespace

bool CompilerCMSI(TCMSI& cmsi, TFichier& image, int aleatoire, const TSuiviCompil& suivi,
                  TMessagesCompil& messages) {
  // A fresh TCompilation for each call; its section folder is removed when it is destroyed at the
  // return.
  return TCompilation(cmsi, suivi, messages).Compiler(image, aleatoire);
}
