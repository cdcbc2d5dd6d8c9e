// Panel image records of bus modules and channels: the module record with its five channel
// blocks and their CRC, a record per channel and per field module, and the channel entries of the
// lookup table by MODBUS address.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "database/LecturesImage.h"
#include "model/LiensScenario.h"
#include "model/Limites.h"
#include "model/ModesVoie.h"
#include "model/TFonction.h"
#include "model/TKOVA.h"
#include "model/TVoieTrans.h"
#include "platform/Crc.h"
#include "resources/TexteMulti.h"
#include "transfer/fichier/TFichier.h"

namespace {

// The five channel blocks of a module record, between its number and their CRC.
constexpr int TailleBlocs = TailleEnregModule - 3;

// Code of the kind of field module addressed on the channel (TypeAdr); 3 for any other text.
int CodeModule(const std::string& typeAdr) {
  static const std::pair<const char*, int> Codes[] = {
      {"runa", 0},     {"holv112", 1}, {"dm", 2},     {"dosk", 4},
      {"runanocp", 5}, {"holv212", 6}, {"holv412", 7}};
  for (const auto& [nom, code] : Codes)
    if (typeAdr == nom) return code;
  return 3;
}

// The field-module count as the panel reads it: a HOLV module takes 8, 2 or 4 addresses. Wide
// enough for any count a file may hold; the panel gets its low byte.
std::int64_t ModulesTerrain(const TInfoVoie& info) {
  const std::int64_t nombre = info.NbRuna;
  if (info.TypeAdr == "holv112") return nombre * 8;
  if (info.TypeAdr == "holv212") return nombre * 2;
  if (info.TypeAdr == "holv412") return nombre * 4;
  return nombre;
}

// The panel's code of a system mode; -1 for a mode without one.
int CodeSysteme(int idMode) {
  if (idMode >= 14 && idMode <= 22) return idMode - 14;
  if (idMode >= 23 && idMode <= 28) return idMode - 7;
  if (idMode == 29) return 9;
  if (idMode == 30) return 10;
  return -1;
}

// A function in "fil de l'eau" mode: type code 7 with FDO set.
bool FilDeLEau(const TAdresse* item, const TLecturesImage& lectures) {
  return item->Type == tnFonction && lectures.Facette(item->Identifiant) == nfMasquee &&
         lectures.Fonction(item->Identifiant).FDO != 0;
}

// Delay and duration bytes of channels 1 to 4. A sounder or auxiliary contact lasts as long as
// the longest of the UGAs and UGA-IGH functions that drive it (those holding their contacts left
// out, except on a sounder); the delay byte's bit 7 tells the panel that items decide.
std::pair<std::uint8_t, std::uint8_t> OctetsTemps(const TVoieTrans& voie,
                                                  const std::vector<TAdresse*>& liens,
                                                  const TInfoVoie& info,
                                                  const TLecturesImage& lectures) {
  const bool sonore = voie.SousType == stSirene || voie.SousType == stContactAux;
  const bool sortie = voie.Genre == gvSortie;
  int plusLongue = -1;
  bool rearmement = false;
  for (const TAdresse* item : liens) {
    if (sonore && (item->Type == tnUGA || lectures.Facette(item->Identifiant) == nfUGAIGH)) {
      const TInfoFonct& pilote = lectures.Fonction(item->Identifiant);
      if ((pilote.FLAG & 1) == 0 || voie.SousType == stSirene)
        plusLongue = std::max(plusLongue, pilote.Duree);
    }
    rearmement = rearmement || (sortie && EstRearmeHorsEvac(item, lectures));
  }
  const bool pilotee = plusLongue >= 0;
  // Wide enough for any duration a file may hold; the panel gets its low byte.
  std::int64_t duree = pilotee ? std::int64_t{plusLongue} + 6 : info.Duree;
  if (info.IdMode == mdActifSurRearmement) duree += 128;
  const bool filDeLEauSeul =
      sortie && !sonore && liens.size() == 1 && FilDeLEau(liens.front(), lectures);
  const bool marque = pilotee || voie.Genre == gvSortieSysteme || filDeLEauSeul || rearmement;
  return {static_cast<std::uint8_t>(info.Temporisation | (marque ? 0x80 : 0)),
          static_cast<std::uint8_t>(duree)};
}

// The two link words: a system channel's code, a multi-link channel's number, or the places in
// the compile list of up to two linked items (0 for an item not in it).
std::pair<int, int> MotsLiens(const TVoieTrans& voie, int idMode, int indexCompil,
                              const TListeCompil& compil) {
  if (voie.Genre == gvEntreeSysteme || voie.Genre == gvSortieSysteme) {
    const int code = CodeSysteme(idMode);
    return {code < 0 ? 0 : 192 * 256 + code, 0};
  }
  const int contact = voie.SousType == stContactAux ? 0x2000 : 0;
  if (indexCompil != -1) return {0, indexCompil + contact};
  if (voie.Liens.empty() || voie.Liens.size() > 2) return {0, 0};
  const auto mot = [&](std::size_t i) {
    if (i >= voie.Liens.size()) return 0;
    const int place = compil.Index(voie.Liens[i]);
    return place == 0 ? 0 : place + contact;
  };
  return {mot(0), mot(1)};
}

void PoserMot(std::uint8_t* octets, int valeur) {
  octets[0] = static_cast<std::uint8_t>(valeur >> 8);
  octets[1] = static_cast<std::uint8_t>(valeur);
}

}  // namespace

std::string TVoieTrans::NomCompil() const { return Intitule + std::to_string(Numero); }

std::string TVoieTrans::LieuCompil() const {
  return " (BUS " + std::to_string(Parent->Parent->Numero) + "  KOVA " +
         std::to_string(Parent->Numero) + ")";
}

int TVoieTrans::CodeType(int idMode, bool n, int k, bool a, int filtrage) const {
  const auto selonSortie = [this](int rupture, int emission, int impulsion) {
    switch (ModeSortie) {
      case 0:
        return rupture;
      case 1:
        return emission;
      case 2:
        return impulsion;
      default:
        return 0;
    }
  };
  int code = 0;
  switch (idMode) {
    case 1:
      code = selonSortie(4, 1, a ? (k == 5 ? 14 : 3) : 2);
      break;
    case 2:
    case 8:
      code = 5;
      break;
    case 3:
      code = selonSortie(7, 6, a ? 8 : 9);
      break;
    case 4:
      code = selonSortie(7, 6, 9);
      break;
    case 5:
      code = 1;
      break;
    case 6:
      code = 2;
      break;
    case 7:
      code = 3;
      break;
    case 9:
      code = 4;
      break;
    case 10:
      code = n ? 7 : 6;
      break;
    case 11:
      code = k == 0 ? 8 : 9;
      break;
    case 12:
      code = n ? 11 : 10;
      break;
    case 13:
      code = k == 0 ? 12 : 13;
      break;
    case 23:
      code = n ? 15 : 14;
      break;
    case 24:
      code = n ? 17 : 16;
      break;
    case 25:
      code = n ? 21 : 20;
      break;
    case 26:
      code = n ? 23 : 22;
      break;
    case 27:
      code = 18;
      break;
    case 28:
      code = 19;
      break;
    default:
      if ((idMode >= 14 && idMode <= 22) || idMode == 29 || idMode == 30)
        code = selonSortie(13, 10, a ? 12 : 11);
      break;
  }
  if (Genre == gvEntree || Genre == gvEntreeSysteme) code += 32;
  if (filtrage >= 1 && filtrage <= 3) code += 64 * filtrage;
  return code % 256;
}

int TVoieTrans::EcrireBloc(std::uint8_t* blocs, int indexCompil, const TListeCompil& compil,
                           const TLecturesImage& lectures, TMessagesCompil& messages) const {
  const bool cinquieme = Numero == NbVoiesModule;
  const int taille = cinquieme ? 6 : 8;
  std::uint8_t* bloc = blocs + (Numero - 1) * 8;
  std::fill(bloc, bloc + taille, std::uint8_t{0});
  if (Genre == gvNonUtilisee) return taille;
  // An item of another panel is none of the channel's links here: its place in the link words
  // stays 0, as for any item this compile does not list.
  const std::vector<TAdresse*> liens = LiensDeSaCentrale(this, Liens);
  const TInfoVoie& info = lectures.Voie(Identifiant);
  const std::int64_t modules = ModulesTerrain(info);
  bloc[0] = static_cast<std::uint8_t>(CodeType(
      info.IdMode, info.EntreeNO == 0, CodeModule(info.TypeAdr), modules != 0, info.Filtrage));
  // The loop-back is taken from the row: the rebuild of a reopened file does not set the byte.
  bloc[1] = static_cast<std::uint8_t>(modules + (info.Reboucle != 0 ? 128 : 0));
  std::uint8_t* mots = bloc + 2;
  if (!cinquieme) {
    const auto [retard, duree] = OctetsTemps(*this, liens, info, lectures);
    bloc[2] = retard;
    bloc[3] = duree;
    mots = bloc + 4;
  }
  const auto [premier, second] = MotsLiens(*this, info.IdMode, indexCompil, compil);
  PoserMot(mots, premier);
  PoserMot(mots + 2, second);
  if ((Genre == gvEntree || Genre == gvSortie) && liens.empty())
    messages.push_back(NomCompil() + TexteMultiAnsi(TexteAucuneFonctionAssociee) + LieuCompil());
  return taille;
}

int TVoieTrans::EcrireSousAdresses(TFichier& fichier, int& offsetLibelle,
                                   const TLecturesImage& lectures) const {
  const std::vector<TEnfantAdresse>& enfants = lectures.SousAdresses(Identifiant);
  const int nombre = static_cast<int>(enfants.size());
  for (int i = 1; i <= nombre; ++i) {
    fichier.EcrireLong(static_cast<std::uint32_t>(offsetLibelle));
    // Record i gives the address of the field module numbered i, and the label that comes i-th.
    fichier.EcrireMot(static_cast<std::uint16_t>(lectures.ModbusSousAdresse(Identifiant, i)));
    fichier.Remplir(0, 4);
    offsetLibelle += TFichier::TailleChamp(enfants[i - 1].Libelle);
  }
  return nombre;
}

int TKOVA::EcrireEnregistrement(int position, TFichier& fichierModule,
                                TFichier& fichierSousAdresses, TFichier& fichierVoies,
                                int& offsetLibelle, int& offsetSousAdresse, int nbFonctions,
                                const TListeCompil& multiLiens, const TListeCompil& compil,
                                TTableJbusVoies& table, const TLecturesImage& lectures,
                                TMessagesCompil& messages) {
  // Always five channels, so that the records keep their places: a channel missing from a
  // damaged file counts as not in use.
  std::array<const TVoieTrans*, NbVoiesModule> voies{};
  for (std::size_t i = 0; i < voies.size() && i < Enfants.size(); ++i)
    voies[i] = static_cast<const TVoieTrans*>(Enfants[i]);
  const auto utilisee = [&voies](std::size_t i) {
    return voies[i] != nullptr && voies[i]->Genre != gvNonUtilisee;
  };

  SignalerLiensAutreCentrale(*this, messages);
  std::array<std::uint8_t, TailleEnregModule> enregistrement{};
  enregistrement[0] = static_cast<std::uint8_t>(Numero);
  for (std::size_t i = 0; i < voies.size(); ++i) {
    if (voies[i] == nullptr) continue;
    const int place = multiLiens.Index(voies[i]);
    voies[i]->EcrireBloc(enregistrement.data() + 1, place == 0 ? -1 : nbFonctions + place, compil,
                         lectures, messages);
  }
  PoserMot(enregistrement.data() + 1 + TailleBlocs,
           CalculerCrcModbus(enregistrement.data() + 1, TailleBlocs));
  fichierModule.EcrireBloc(enregistrement.data(), TailleEnregModule);

  for (int numero = 1; numero <= NbVoiesModule; ++numero) {
    const TVoieTrans* voie = voies[numero - 1];
    const int a = voie == nullptr ? 0 : lectures.Modbus(voie->Identifiant);
    if (utilisee(numero - 1)) {
      fichierVoies.EcrireLong(static_cast<std::uint32_t>(offsetLibelle));
      fichierVoies.EcrireLong(static_cast<std::uint32_t>(offsetSousAdresse));
      offsetLibelle += TFichier::TailleChamp(lectures.Libelle(voie->Identifiant));
      offsetSousAdresse += TailleEnregSousAdresse *
                           voie->EcrireSousAdresses(fichierSousAdresses, offsetLibelle, lectures);
    } else {
      fichierVoies.Remplir(0, 8);
    }
    fichierVoies.EcrireMot(static_cast<std::uint16_t>(a));
    if (voie == nullptr) continue;
    if (a > 0 && a < NbAdressesJbusVoies) {
      table[2 * a] = static_cast<std::uint8_t>(position + 1);
      table[2 * a + 1] = static_cast<std::uint8_t>(numero);
    } else if (utilisee(numero - 1)) {
      // A channel not in use is never addressed by the panel: losing its entry loses nothing.
      SignalerHorsTable(voie->NomCompil(), a, NbAdressesJbusVoies, messages, voie->LieuCompil());
    }
  }
  for (const TFichier* fichier : {&fichierModule, &fichierVoies, &fichierSousAdresses})
    SignalerEchecEcriture(*fichier, messages);
  return fichierModule.LireCompteur();
}
