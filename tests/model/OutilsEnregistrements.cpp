/*
 * Sets up channels, labels and rows as their dialogs store them, and turns written section files
 * into bytes for comparison. Regler derives the channel's kind from its mode and then writes its
 * row. ListeCompil and Liste give compile lists, ListeCompil in the order the panel's own
 * numbering produces. Contenu closes a section file and reads it back, and Mot, Long and Joindre
 * build the expected byte sequences, most significant byte first.
 */
#include "tests/model/OutilsEnregistrements.h"

#include "database/Affectations.h"
#include "database/EcrituresAdresse.h"
#include "database/EcrituresEntites.h"
#include "database/FireBEmbed.h"
#include "database/InsertionsNoeuds.h"
#include "model/ModesVoie.h"
#include "model/TCMSI.h"
#include "model/TVoieTrans.h"
#include "platform/Fichiers.h"
#include "transfer/fichier/TFichier.h"

void TestEnregistrements::Regler(TVoieTrans* voie, const TReglageVoie& r) {
  // Indexed by r.ModeSortie, which must be 0 to 2. The same index is set on the object and chooses
  // the text written to the ModeSortie column.
  static const char* const ModesSortie[] = {"rupture", "emission", "impulsionnel"};
  const TModeVoie* mode = ModeVoie(r.IdMode);
  // An ASSERT returns from Regler alone, so an unknown mode stops the function before anything is
  // set or written.
  ASSERT_NE(mode, nullptr) << r.IdMode;
  voie->FixerGenre(GenreDeSorte(mode->Sorte));
  // The subtype is set only for modes other than SousTypeSysteme; otherwise the channel keeps the
  // subtype it already has.
  if (mode->SousType != SousTypeSysteme)
    voie->FixerSousType(static_cast<TSousTypeVoie>(mode->SousType));
  voie->FixerModeSortie(r.ModeSortie);
  InsererVoieTrans(BaseConfig, voie->Identifiant);
  ASSERT_TRUE(EcrireChampsVoie(BaseConfig, voie->Identifiant,
                               TAffectations()
                                   .Entier("Temporisation", r.Temporisation)
                                   .Entier("Duree", r.Duree)
                                   .Entier("Filtrage", r.Filtrage)
                                   .Entier("NbRuna", r.NbRuna)
                                   .Texte("TypeAdr", r.TypeAdr)
                                   .Texte("ModeSortie", ModesSortie[r.ModeSortie])
                                   .Entier("Reboucle", r.Reboucle)
                                   .Entier("EntreeNO", r.EntreeNO)
                                   .Entier("IdMode", r.IdMode)));
}

void TestEnregistrements::Nommer(TAdresse* objet, const std::string& libelle) {
  ASSERT_TRUE(EcrireLibelleAdresse(BaseConfig, objet->Identifiant, libelle));
}

void TestEnregistrements::RegleItem(TAdresse* item, const TAffectations& affectations) {
  ASSERT_TRUE(EcrireChampsFonction(BaseConfig, item->Identifiant, affectations));
}

void TestEnregistrements::FixerModbus(TAdresse* objet, int modbus) {
  ASSERT_TRUE(EcrireModbusAdresse(BaseConfig, objet->Identifiant, modbus));
}

TListeCompil TestEnregistrements::ListeCompil(TCMSI* cmsi) {
  TListeCompil liste;
  // The panel's NumeroterFonctions fills the list, so the order and indexes match what the compile
  // gives.
  cmsi->NumeroterFonctions(liste);
  return liste;
}

TListeCompil TestEnregistrements::Liste(std::initializer_list<TAdresse*> objets) {
  TListeCompil liste;
  for (TAdresse* objet : objets) liste.Ajouter(objet);
  return liste;
}

Octets TestEnregistrements::Contenu(TFichier& fichier) {
  // The file is read only after Fermer. A failed read gives an empty byte sequence through
  // value_or.
  EXPECT_TRUE(fichier.Fermer());
  const std::string texte = LireFichier(fichier.LireChemin()).value_or("");
  return {texte.begin(), texte.end()};
}

Octets TestEnregistrements::Mot(int valeur) {
  // Mot(0x1234) gives {0x12, 0x34}, keeping only the low 16 bits. Long(0x01020304) gives {1, 2, 3,
  // 4} in the same way.
  return {static_cast<std::uint8_t>(valeur >> 8), static_cast<std::uint8_t>(valeur)};
}

Octets TestEnregistrements::Long(int valeur) {
  return {static_cast<std::uint8_t>(valeur >> 24), static_cast<std::uint8_t>(valeur >> 16),
          static_cast<std::uint8_t>(valeur >> 8), static_cast<std::uint8_t>(valeur)};
}

// Joindre({{1}, {2, 3}}) gives {1, 2, 3}, and an empty part adds nothing.
Octets Joindre(std::initializer_list<Octets> parties) {
  Octets tout;
  for (const Octets& partie : parties) tout.insert(tout.end(), partie.begin(), partie.end());
  return tout;
}
