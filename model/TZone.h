#pragma once
// A detection zone of an ECS: an input that drives functions and UGAs of the CMSI panels, and
// that repeaters may show.
#include <string>
#include <vector>

#include "model/TAdresse.h"

class TEditZone;
struct TInfoZone;
class TNEMRO;

class TZone : public TAdresse {
 public:
  TZone(int numero, TAdresse* ecs);
  // Leaves the zone pane when it shows this zone; never writes the database.
  ~TZone();

  TEditZone* EditeurZone = nullptr;
  bool ListeAffichee = false;
  // The functions and UGAs the zone drives, sorted with ComparerAdresses (not owned).
  std::vector<TAdresse*> Sorties;
  std::vector<TNEMRO*> LiensNemro;

  bool AccepteDepot(TAdresse* objet) const;
  void Deposer(TAdresse* objet);
  // The zone starts to drive a function or UGA, once both sides accepted it.
  void Lier(TAdresse* objet);
  void LierChargement(TAdresse* objet);
  void RetirerLien(TAdresse* objet);
  void ViderLiens();
  // Every repeater that shows the zone stops showing it.
  void QuitterNemros();

  // Its section of the text report and its element of the XML export, appended to sortie.
  void RapportTexte(std::string& sortie) const;
  void RapportXml(std::string& sortie) const;

  // The zone pane.
  void AfficherListe();
  void RemplirListe();
  void CacherListe();
  void RafraichirTitre();
  // The zone's property dialog; the tree text follows the label it leaves.
  void Editer();

  std::string LireDescription() const;
  bool LireTempo() const;
  // Bit 0: timed; bit 1: out of the blocking group.
  int LireCodeType() const;
};

// The same code from the zone's row.
int CodeTypeZone(const TInfoZone& info);
