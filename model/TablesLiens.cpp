// The link tables of the configuration image, resolved against this compile's own lists.
#include <cstdint>

#include "database/LecturesImage.h"
#include "model/LiensScenario.h"
#include "model/TCMSI.h"
#include "model/TFonction.h"
#include "model/TVoieTrans.h"
#include "model/TZone.h"
#include "transfer/fichier/TFichier.h"

namespace {

// Builds the link tables of the configuration image. Each table is a list of 16-bit indices closed
// by a 0 word. A function or UGA is written as its index in compil. A multi-link channel is
// written as compil's count plus its index in multiLiens. The TCMSI methods pick which linked
// nodes go in by type and facet. TTableLiens collects them, drops index 0 and writes the table,
// and each method returns the bytes written.
class TTableLiens {
 public:
  TTableLiens(const TListeCompil& compil, const TListeCompil* multiLiens)
      : Compil(compil), MultiLiens(multiLiens) {}

  // A function or UGA of this compile.
  void Item(const TAdresse* objet) { Ajouter(Compil.Index(objet)); }
  // A multi-link channel of this compile; any other channel is left out.
  void Voie(const TAdresse* voie) {
    if (MultiLiens == nullptr) return;
    // Index 0 marks a channel outside the list. With 40 items in compil, channel 2 of multiLiens
    // is written as 42.
    if (const int index = MultiLiens->Index(voie)) Ajouter(Compil.LireNombre() + index);
  }

  int Ecrire(TFichier& fichier) const {
    // An empty table writes nothing, not even the closing 0.
    if (Nombres.empty()) return 0;
    for (const int nombre : Nombres) fichier.EcrireMot(static_cast<std::uint16_t>(nombre));
    fichier.EcrireMot(0);
    // Three entries give 3 words plus the closing word: 8 bytes.
    return 2 * (static_cast<int>(Nombres.size()) + 1);
  }

 private:
  void Ajouter(int index) {
    if (index != 0) Nombres.push_back(index);
  }

  const TListeCompil& Compil;
  const TListeCompil* MultiLiens;
  std::vector<int> Nombres;
};

bool EstItem(const TAdresse* objet) { return objet->Type == tnFonction || objet->Type == tnUGA; }

}  // namespace

int TCMSI::EcrireLiensSortie(TAdresse* item, TFichier& fichier, const TListeCompil& compil,
                             const TListeCompil& multiLiens,
                             const TLecturesImage& lectures) const {
  const TCotesScenario cotes = CotesScenario(item);
  // An item without scenario sides has no table.
  if (!cotes) return 0;
  TTableLiens table(compil, &multiLiens);
  for (const TAdresse* sortie : *cotes.Sorties) {
    // Channels go in as multi-link channels, and UGAs always go in. A function goes in unless its
    // facet is nfCommandeUGA, which is kept only when the item itself is a UGA.
    if (sortie->Type == tnVoie)
      table.Voie(sortie);
    else if (sortie->Type == tnUGA ||
             (sortie->Type == tnFonction &&
              (item->Type == tnUGA || lectures.Facette(sortie->Identifiant) != nfCommandeUGA)))
      table.Item(sortie);
  }
  return table.Ecrire(fichier);
}

int TCMSI::EcrireLiensEntree(TAdresse* item, TFichier& fichier, const TListeCompil& compil,
                             const TListeCompil& multiLiens,
                             const TLecturesImage& lectures) const {
  const TCotesScenario cotes = CotesScenario(item);
  if (!cotes) return 0;
  TTableLiens table(compil, &multiLiens);
  // A UGA's input table holds only its function inputs.
  if (item->Type == tnUGA) {
    for (const TAdresse* entree : *cotes.Entrees)
      if (entree->Type == tnFonction) table.Item(entree);
    return table.Ecrire(fichier);
  }
  const bool commandeUGA = lectures.Facette(item->Identifiant) == nfCommandeUGA;
  for (TAdresse* entree : *cotes.Entrees) {
    if (entree->Type == tnFonction) {
      // Function inputs go in only when the item is a UGA command or the input's Synthese is 1.
      if (commandeUGA || lectures.Fonction(entree->Identifiant).Synthese == 1) table.Item(entree);
    } else if (entree->Type == tnUGA) {
      table.Item(entree);
    } else if (entree->Type == tnVoie) {
      table.Voie(entree);
    }
  }
  // Outputs that are UGA commands are listed in the input table as well.
  for (const TAdresse* sortie : *cotes.Sorties)
    if (sortie->Type == tnFonction && lectures.Facette(sortie->Identifiant) == nfCommandeUGA)
      table.Item(sortie);
  return table.Ecrire(fichier);
}

int TCMSI::EcrireLiensVoie(TAdresse* voie, TFichier& fichier, const TListeCompil& compil) const {
  if (voie->Type != tnVoie) return 0;
  TTableLiens table(compil, nullptr);
  for (const TAdresse* lien : static_cast<TVoieTrans*>(voie)->Liens)
    if (EstItem(lien)) table.Item(lien);
  return table.Ecrire(fichier);
}

int TCMSI::EcrireLiensZone(TAdresse* zone, TFichier& fichier, const TListeCompil& compil) const {
  // Any other node type gets no table. Outputs missing from compil get index 0 and are not
  // written.
  if (zone->Type != tnZone) return 0;
  TTableLiens table(compil, nullptr);
  for (const TAdresse* sortie : static_cast<TZone*>(zone)->Sorties) table.Item(sortie);
  return table.Ecrire(fichier);
}
