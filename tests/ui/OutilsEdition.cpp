/*
 * Reads back from the configuration database what the edit dialogs wrote. A function's settings
 * and a channel's settings are each flattened into one line of labelled fields, so a test compares
 * them with a single string. It also reads the properties of a link between two objects and checks
 * whether a pool holds a value.
 */
#include "tests/ui/OutilsEdition.h"

#include "database/FireBEmbed.h"
#include "database/Lectures.h"
#include "database/LecturesEnregistrements.h"
#include "database/TListe.h"

std::string TestEdition::LigneFonction(const TAdresse* item) {
  const TInfoFonct f = LireInfoFonct(BaseConfig, item->Identifiant);
  // Fields come in this fixed order, each after its label, such as "type 3 bloc 0 ..."; an
  // expected line must follow the same order.
  return "type " + std::to_string(f.IDTypeFonction) + " bloc " + std::to_string(f.NumInterdiction) +
         " synthese " + std::to_string(f.Synthese) + " miroir " + std::to_string(f.Mirroir) +
         " duree " + std::to_string(f.Duree) + " tempo " + std::to_string(f.Temporisation) +
         " comuga " + std::to_string(f.ComUGA) + " fdo " + std::to_string(f.FDO) + " flag " +
         std::to_string(f.FLAG) + " modbus " + std::to_string(f.MODBUS) + " libelle " + f.Libelle;
}

std::string TestEdition::LigneVoie(const TAdresse* voie) {
  const TInfoVoie v = LireInfoVoie(BaseConfig, voie->Identifiant);
  // The text fields TypeAdr and ModeSortie are appended as they are, without conversion.
  return "mode " + std::to_string(v.IdMode) + " typeadr " + v.TypeAdr + " nbruna " +
         std::to_string(v.NbRuna) + " modesortie " + v.ModeSortie + " filtrage " +
         std::to_string(v.Filtrage) + " no " + std::to_string(v.EntreeNO) + " tempo " +
         std::to_string(v.Temporisation) + " duree " + std::to_string(v.Duree) + " reboucle " +
         std::to_string(v.Reboucle);
}

int TestEdition::Proprietes(const TAdresse* maitre, const TAdresse* esclave) {
  return LireProprietesLien(BaseConfig, maitre->Identifiant, esclave->Identifiant);
}

bool TestEdition::DansPool(const TListe& pool, int valeur) {
  // A linear scan over the pool's entries by index; an empty pool gives false.
  for (int i = 0; i < pool.Nombre(); ++i)
    if (pool.Lire(i) == valeur) return true;
  return false;
}
