#pragma once
// Installations whose panel records are read back as bytes: channels set up as their dialog
// stores them, section files in the test folder, the compile list in the order of the compile.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "database/Affectations.h"
#include "model/EnregistrementsImage.h"
#include "tests/model/AvecInstallation.h"

class TCMSI;
class TFichier;
class TVoieTrans;

using Octets = std::vector<std::uint8_t>;

// What the channel dialog stores for a channel (its row) and sets on the object.
struct TReglageVoie {
  int IdMode = 0;
  int ModeSortie = 2;  // 0 rupture, 1 emission, 2 impulsionnel
  std::string TypeAdr = "collectif";
  int NbRuna = 0;
  int Filtrage = 0;
  int EntreeNO = 0;
  int Temporisation = 0;
  int Duree = 0;
  int Reboucle = 0;
};

class TestEnregistrements : public AvecInstallation {
 protected:
  // The channel's kind from its mode, and its row.
  static void Regler(TVoieTrans* voie, const TReglageVoie& reglage);
  static void Nommer(TAdresse* objet, const std::string& libelle);
  // Columns of a function's or UGA's row, as its dialog writes them.
  static void RegleItem(TAdresse* item, const TAffectations& affectations);
  static void FixerModbus(TAdresse* objet, int modbus);

  // The panel's compile list, as the compile numbers it.
  static TListeCompil ListeCompil(TCMSI* cmsi);
  // A list of the compile holding these objects in this order.
  static TListeCompil Liste(std::initializer_list<TAdresse*> objets);
  static std::vector<TAdresse*> Elements(const TListeCompil& liste) {
    return {liste.begin(), liste.end()};
  }

  std::filesystem::path Section(const std::string& nom) const { return Dossier() / nom; }
  // The bytes of a section once its file is closed.
  static Octets Contenu(TFichier& fichier);
  // Bytes of a value, most significant first.
  static Octets Mot(int valeur);
  static Octets Long(int valeur);
};

// Bytes joined in order.
Octets Joindre(std::initializer_list<Octets> parties);
