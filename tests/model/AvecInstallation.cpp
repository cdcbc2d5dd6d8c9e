#include "tests/model/AvecInstallation.h"

#include <map>

#include "database/EcrituresEntites.h"
#include "database/FireBEmbed.h"
#include "database/InsertionsNoeuds.h"
#include "ui/TForm1.h"
#include "database/TListe.h"
#include "model/TFonction.h"
#include "model/TUGA.h"

TCMSI* AvecInstallation::NouvelleCMSI(int numero, int nbRacks) {
  TCMSI* cmsi = CreerCMSI(numero, numero + 1);
  for (int r = 2; r <= nbRacks; ++r) cmsi->AjouterRack();
  return cmsi;
}

TRack* AvecInstallation::Rack(TCMSI* cmsi, int numero) {
  return static_cast<TRack*>(cmsi->Enfants[EmplacementRack(numero)]);
}

TRack* AvecInstallation::CreerRackZero(TCMSI* cmsi) {
  auto* rack = new TRack(0, cmsi);
  cmsi->Enfants[EmplacementRack(0)] = rack;
  rack->FixerIdentifiant(InsererRack(BaseConfig, 0, cmsi->Identifiant));
  for (int i = 1; i <= 32; ++i) rack->AjouterFonction(i);
  return rack;
}

void AvecInstallation::Remplir(TRack* rack, const std::string& plan) {
  for (std::size_t i = 0; i < plan.size(); ++i) {
    const int emplacement = static_cast<int>(i) + 1;
    if (plan[i] == 'F') {
      ASSERT_TRUE(rack->AjouterFonction(emplacement)) << plan << " slot " << emplacement;
    } else if (plan[i] == 'U') {
      ASSERT_TRUE(rack->AjouterUGA(emplacement)) << plan << " slot " << emplacement;
      i += 3;
    }
  }
}

std::string AvecInstallation::Plan(const TRack* rack) {
  std::string plan;
  for (const TAdresse* item : rack->Enfants)
    plan += !item ? '.' : item->Type == tnUGA ? 'U' : item->Type == tnFonction ? 'F' : '?';
  return plan;
}

void AvecInstallation::FixerFacette(TAdresse* fonction, int numFacette) {
  // The function type of each code in the reference rows.
  static const std::map<int, int> Types{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 6},
                                        {5, 5}, {6, 7}, {7, 10}, {8, 8}, {9, 12}};
  ASSERT_TRUE(EcrireChampsFonction(BaseConfig, fonction->Identifiant,
                                   TAffectations().Entier("IDTypeFonction", Types.at(numFacette))));
}

void AvecInstallation::FixerFilDeLEau(TAdresse* fonction) {
  FixerFacette(fonction, 7);
  ASSERT_TRUE(EcrireChampsFonction(BaseConfig, fonction->Identifiant,
                                   TAffectations().Entier("FDO", 1)));
}

TRack* AvecInstallation::ReconstruireRack(TCMSI* cmsi, int numero) {
  TAdresse*& place = cmsi->Enfants[EmplacementRack(numero)];
  const int id = place->Identifiant;
  place->DetruireAdresse();
  auto* rack = new TRack(numero, cmsi);
  place = rack;
  rack->FixerIdentifiant(id);
  TListe enfants;
  LireListeEntiers(BaseConfig,
                   "SELECT IDAdresse FROM adresse WHERE Parent = " + std::to_string(id) + ";",
                   &enfants);
  for (int i = 0; i < enfants.Nombre(); ++i) {
    const int enfant = enfants.Lire(i);
    const int n = LireEntier(BaseConfig, "SELECT Adresse FROM adresse WHERE IDAdresse = " +
                                             std::to_string(enfant) + ";");
    const bool uga = LireEntier(BaseConfig, "SELECT IDTypeFonction FROM fonction WHERE "
                                            "IDFonction = " + std::to_string(enfant) + ";") == 9;
    TAdresse* item = uga ? static_cast<TAdresse*>(new TUGA(n, rack)) : new TFonction(n, rack);
    const int fin = uga ? n + 3 : n;
    if (rack->LireNbEnfants() < fin) rack->Enfants.resize(fin, nullptr);
    for (int s = n; s <= fin; ++s) rack->Enfants[s - 1] = item;
    item->FixerIdentifiant(enfant);
  }
  rack->RenumeroterFonctions();
  return rack;
}

int AvecInstallation::Lignes(const TAdresse* maitre, const TAdresse* esclave) {
  return Compter("matricage", "AdresseMaitre = " + std::to_string(maitre->Identifiant) +
                                  " AND AdresseEsclave = " + std::to_string(esclave->Identifiant));
}

int AvecInstallation::Proprietes(const TAdresse* maitre, const TAdresse* esclave) {
  return Entier("SELECT PROPERTIES FROM matricage WHERE AdresseMaitre = " +
                std::to_string(maitre->Identifiant) +
                " AND AdresseEsclave = " + std::to_string(esclave->Identifiant) + ";");
}
