// Panel image records of functions and UGAs: the 30-byte record, its MODBUS entry, the list of
// the channels the item drives or reads, and the checks of its links.
#include <algorithm>
#include <string>
#include <vector>

#include "database/LecturesImage.h"
#include "database/TypesFonction.h"
#include "model/LiensScenario.h"
#include "model/TFonction.h"
#include "model/TUGA.h"
#include "model/TVoieTrans.h"
#include "resources/TexteMulti.h"
#include "transfer/fichier/TFichier.h"

namespace {

const TVoieTrans* CommeVoie(const TAdresse* objet) {
  return objet && objet->Type == tnVoie ? static_cast<const TVoieTrans*>(objet) : nullptr;
}

bool UneVoieDeSousType(const std::vector<TAdresse*>& liste, TSousTypeVoie sousType) {
  return std::any_of(liste.begin(), liste.end(), [sousType](const TAdresse* objet) {
    const TVoieTrans* voie = CommeVoie(objet);
    return voie && voie->SousType == sousType;
  });
}

// The mirror rows of an item: rows of PROPERTIES 1 make it a mirror; without them, rows of 2
// make it a reported item. Nombre (m) counts the rows of the kind found.
struct TMiroir {
  bool Miroir = false;
  bool Reporte = false;
  int Nombre = 0;
};

TMiroir LireMiroir(const TAdresse* item, const TLecturesImage& lectures) {
  const int miroirs = static_cast<int>(EsclavesDeGenre(item, lsMiroir, lectures).size());
  if (miroirs > 0) return {true, false, miroirs};
  const int reportes = static_cast<int>(EsclavesDeGenre(item, lsMiroirReporte, lectures).size());
  return {false, reportes > 0, reportes};
}

// What the record and the checks of an item read, once.
struct TLectureItem {
  int Modbus = 0;  // adresse.MODBUS
  std::string Libelle;
  int Facette = -1;
  TInfoFonct Info;
  TMiroir Miroir;
  std::string Nom;  // Intitule and display number: how the findings name the item
};

TLectureItem LireItem(const TAdresse* item, const TLecturesImage& lectures) {
  TLectureItem lecture;
  lecture.Info = lectures.Fonction(item->Identifiant);
  // The function's row comes joined with its adresse row; without it, that row alone.
  const bool ligne = lecture.Info.Adresse != -1;
  lecture.Modbus = ligne ? lecture.Info.MODBUS : lectures.Modbus(item->Identifiant);
  lecture.Libelle = ligne ? lecture.Info.Libelle : lectures.Libelle(item->Identifiant);
  lecture.Facette = lectures.Facette(item->Identifiant);
  lecture.Miroir = LireMiroir(item, lectures);
  lecture.Nom = item->Intitule + std::to_string(item->NumeroAffiche);
  return lecture;
}

// Flag 0x20 in the form of UGAs and UGA-IGH functions: auxiliary contacts held ("Contacts Aux
// Infini", bit 0 of FLAG) on an item that drives an auxiliary-contact channel.
bool ContactsAuxTenus(const TLectureItem& lecture, const std::vector<TAdresse*>& sorties) {
  return (lecture.Info.FLAG & 1) != 0 && UneVoieDeSousType(sorties, stContactAux);
}

// The record's type code: NUMFACETTE + 1 below 8 (a function without type, -1, gives 0), + 3
// for 8 and 9. A code the program does not know is recorded as no type, never as another.
int CodeTypeFonction(int f) {
  if (f >= -1 && f < 8) return f + 1;
  if (f == 8 || f == 9) return f + 3;
  return 0;
}

int DrapeauxMiroir(const TMiroir& miroir) {
  if (miroir.Miroir) return 0x02;
  return miroir.Reporte ? 0x10 : 0;
}

// The bytes that differ between a function's record and a UGA's.
struct TEnteteItem {
  int Index = 0;
  int Code = 0;
  int Drapeaux = 0;
  int OffsetVoies = 0;
  int OffsetSortie = 0;
  int OffsetEntree = 0;
};

// The 30 bytes, in the order of the record, and the item's entry of the table.
void EcrireItem(TFichier& fichier, const TAdresse* item, int numeroGlobal,
                const TLectureItem& lecture, const TEnteteItem& entete, int& offsetLibelle,
                TTableJbusFonctions& table, TMessagesCompil& messages) {
  const int a = lecture.Modbus;
  if (a > 0 && a < NbAdressesJbusFonctions) {
    table[2 * a] = static_cast<std::uint8_t>(entete.Index >> 8);
    table[2 * a + 1] = static_cast<std::uint8_t>(entete.Index);
  } else {
    SignalerHorsTable(lecture.Nom, a, NbAdressesJbusFonctions, messages);
  }
  const TInfoFonct& info = lecture.Info;
  fichier.EcrireMot(static_cast<std::uint16_t>(entete.Index));
  fichier.EcrireMot(static_cast<std::uint16_t>(numeroGlobal));
  fichier.EcrireOctet(static_cast<std::uint8_t>(entete.Code));
  fichier.EcrireOctet(static_cast<std::uint8_t>(info.NumInterdiction));
  fichier.EcrireOctet(static_cast<std::uint8_t>(info.Temporisation));
  fichier.EcrireOctet(static_cast<std::uint8_t>(info.Duree));
  fichier.EcrireOctet(static_cast<std::uint8_t>(entete.Drapeaux));
  fichier.EcrireLong(static_cast<std::uint32_t>(entete.OffsetVoies));
  fichier.EcrireLong(static_cast<std::uint32_t>(entete.OffsetSortie));
  fichier.EcrireLong(static_cast<std::uint32_t>(entete.OffsetEntree));
  fichier.EcrireLong(static_cast<std::uint32_t>(offsetLibelle));
  fichier.EcrireOctet(static_cast<std::uint8_t>(item->Parent->Numero));
  fichier.EcrireOctet(static_cast<std::uint8_t>(item->NumeroAffiche));
  fichier.EcrireOctet(static_cast<std::uint8_t>(info.IDTypeFonction));
  fichier.EcrireMot(static_cast<std::uint16_t>(a));
  offsetLibelle += TFichier::TailleChamp(lecture.Libelle);
}

// A mirror reports exactly one item, which is both its input and its output.
void VerifierMiroir(const std::string& nom, const std::vector<TAdresse*>& entrees,
                    const std::vector<TAdresse*>& sorties, TMessagesCompil& messages) {
  if (entrees.size() > 1) messages.push_back(nom + ": trop d'éléments en entrée");
  if (sorties.size() > 1) messages.push_back(nom + ": trop d'éléments en sortie");
  if (!(entrees.size() == 1 && sorties.size() == 1 && entrees.front() == sorties.front()))
    messages.push_back(nom + ": mode miroir non valide");
}

void VerifierFonction(const TLectureItem& lecture, const std::vector<TAdresse*>& entrees,
                      const std::vector<TAdresse*>& sorties, TMessagesCompil& messages) {
  const auto signaler = [&](int texte) { messages.push_back(lecture.Nom + TexteMultiAnsi(texte)); };
  const int f = lecture.Facette;
  const int e = static_cast<int>(entrees.size());
  const int s = static_cast<int>(sorties.size());
  const int m = lecture.Miroir.Nombre;
  if (f == nfMasquee && e > 0 && s == 0) signaler(TexteAucuneSortie);
  if (f == nfMasquee && s > 0 && e == 0) signaler(TexteAucuneEntree);
  if (lecture.Miroir.Miroir) {
    VerifierMiroir(lecture.Nom, entrees, sorties, messages);
    return;
  }
  if (e <= m && f != nfMasquee) signaler(TexteAucuneEntree);
  if (s <= m && f != nfCommandeUGA && f != nfMasquee) {
    signaler(TexteAucuneSortie);
    return;
  }
  if (f == nfCommandeUGA && s - m > 1)
    signaler(TexteTropDeSorties);
  else if ((f == nfSansControlePosition || f == nfUGAIGH) && UneVoieDeSousType(entrees, stCP))
    signaler(TexteControlePositionInterditEnEntree);
  if (f == nfCatB && std::any_of(sorties.begin(), sorties.end(), CommeVoie))
    signaler(TexteVoieInterditeEnSortie);
}

// Global numbers of the item's channels, outputs first; a multi-link channel is left out (it has
// a record of its own), and so is every output that is not a channel, which the end word says.
int EcrireVoies(const std::vector<TAdresse*>& entrees, const std::vector<TAdresse*>& sorties,
                TFichier* fichier, const TListeCompil& multiLiens, bool compteSeul) {
  std::vector<int> numeros;
  bool omis = false;
  const auto lister = [&](const std::vector<TAdresse*>& liste, bool sortie) {
    for (const TAdresse* objet : liste) {
      const TVoieTrans* voie = CommeVoie(objet);
      if (voie == nullptr) {
        omis = omis || sortie;
      } else if (multiLiens.Contient(voie)) {
        omis = true;
      } else {
        numeros.push_back(voie->NumeroGlobal());
      }
    }
  };
  lister(sorties, true);
  lister(entrees, false);
  if (numeros.empty()) return 0;
  if (!compteSeul && fichier != nullptr) {
    for (int numero : numeros) fichier->EcrireMot(static_cast<std::uint16_t>(numero));
    fichier->EcrireMot(omis ? 0xFF00 : 0xFFFF);
  }
  return 2 * (static_cast<int>(numeros.size()) + 1);
}

}  // namespace

int TFonction::EcrireEnregistrement(TFichier& fichier, int index, int& offsetLibelle,
                                    int offsetVoies, int offsetSortie, int offsetEntree,
                                    TTableJbusFonctions& table, const TLecturesImage& lectures,
                                    TMessagesCompil& messages) {
  const TLectureItem lecture = LireItem(this, lectures);
  const int f = lecture.Facette;
  const TInfoFonct& info = lecture.Info;
  // A channel of another panel is none of the function's links here.
  const std::vector<TAdresse*> entrees = LiensDeSaCentrale(this, Entrees);
  const std::vector<TAdresse*> sorties = LiensDeSaCentrale(this, Sorties);
  TEnteteItem entete{index,       CodeTypeFonction(f), DrapeauxMiroir(lecture.Miroir),
                     offsetVoies, offsetSortie,        offsetEntree};
  if (info.Synthese == 1) entete.Drapeaux |= 0x01;
  if (info.ComUGA == 1) entete.Drapeaux |= 0x04;
  if (info.FDO == 1) entete.Drapeaux |= 0x08;
  if (f == nfUGAIGH ? ContactsAuxTenus(lecture, sorties) : EstRearmeHorsEvac(this, lectures))
    entete.Drapeaux |= 0x20;
  EcrireItem(fichier, this, NumeroGlobal(), lecture, entete, offsetLibelle, table, messages);
  VerifierFonction(lecture, entrees, sorties, messages);
  SignalerLiensAutreCentrale(*this, messages);
  SignalerEchecEcriture(fichier, messages);
  return fichier.LireCompteur();
}

int TUGA::EcrireEnregistrement(TFichier& fichier, int index, int& offsetLibelle, int offsetVoies,
                               int offsetSortie, TTableJbusFonctions& table,
                               const TLecturesImage& lectures, TMessagesCompil& messages) {
  const TLectureItem lecture = LireItem(this, lectures);
  // A channel of another panel is none of the UGA's links here.
  const std::vector<TAdresse*> entrees = LiensDeSaCentrale(this, Entrees);
  const std::vector<TAdresse*> sorties = LiensDeSaCentrale(this, Sorties);
  TEnteteItem entete{index, 9, DrapeauxMiroir(lecture.Miroir), offsetVoies, offsetSortie, 0};
  if (lecture.Info.Synthese == 1) entete.Drapeaux |= 0x01;
  if (ContactsAuxTenus(lecture, sorties)) entete.Drapeaux |= 0x20;
  EcrireItem(fichier, this, NumeroGlobal(), lecture, entete, offsetLibelle, table, messages);
  // The dialog sets the flag only while the UGA is in memory: the stored delay decides, so that
  // a reopened configuration is still reported.
  NonConforme = lecture.Info.Temporisation > LimiteConforme;
  const int m = lecture.Miroir.Nombre;
  if (lecture.Miroir.Miroir) {
    // The mirror check is the only check of a mirror.
    VerifierMiroir(lecture.Nom, entrees, sorties, messages);
  } else {
    if (static_cast<int>(entrees.size()) <= m)
      messages.push_back(lecture.Nom + TexteMultiAnsi(TexteAucuneEntree));
    if (static_cast<int>(sorties.size()) <= m)
      messages.push_back(lecture.Nom + TexteMultiAnsi(TexteAucuneSortie));
    if (NonConforme) messages.push_back("NON CONFORME " + lecture.Nom + " TEMPO ALARME RESTREINTE");
  }
  SignalerLiensAutreCentrale(*this, messages);
  SignalerEchecEcriture(fichier, messages);
  return fichier.LireCompteur();
}

int TFonction::EcrireVoiesScenario(TFichier* fichier, const TListeCompil& multiLiens,
                                   bool compteSeul) const {
  return EcrireVoies(LiensDeSaCentrale(this, Entrees), LiensDeSaCentrale(this, Sorties), fichier,
                     multiLiens, compteSeul);
}

int TUGA::EcrireVoiesScenario(TFichier* fichier, const TListeCompil& multiLiens,
                              bool compteSeul) const {
  return EcrireVoies(LiensDeSaCentrale(this, Entrees), LiensDeSaCentrale(this, Sorties), fichier,
                     multiLiens, compteSeul);
}
