#pragma once
// The rows a compile of a panel's configuration image reads, each table read once in one
// statement: the compile looks at thousands of rows, and a statement per row would cost it most
// of its time. The rows are those of the moment of the construction; the panel-to-panel rows
// that the compile itself records are read apart. Database errors pass to the caller.
#include <string>
#include <unordered_map>
#include <vector>

#include "database/Enregistrements.h"

class FireBEmbed;

class TLecturesImage {
 public:
  explicit TLecturesImage(FireBEmbed* base);

  // The node's adresse row: its MODBUS (-1 without row, as LireModbusAdresse) and its label
  // (empty without row).
  int Modbus(int id) const;
  const std::string& Libelle(int id) const;
  // A channel's field-module sub-address rows in number order: only the rows of that type, as
  // the rebuild takes them (a row of another type under a channel is none of its field modules).
  const std::vector<TEnfantAdresse>& SousAdresses(int voie) const;
  // MODBUS of the sub-address numbered numero; -1 when there is none (as LireModbusEnfant).
  int ModbusSousAdresse(int voie, int numero) const;

  // A function's or UGA's row joined with its adresse row, as LireInfoFonct (Adresse -1 without
  // row); the NUMFACETTE of its type, -1 without row (as LireNumFacette).
  const TInfoFonct& Fonction(int id) const;
  int Facette(int id) const;
  // A channel's row joined with its adresse row, as LireInfoVoie (IDVoieTrans -1 without row).
  const TInfoVoie& Voie(int id) const;
  // A zone's row (the initial record without row, as LireInfoZone).
  const TInfoZone& Zone(int id) const;
  // A repeater's row, as LireInfoNemro (IdNemro -1 without row).
  const TInfoNemro& Nemro(int id) const;

  // The other ends of the matricage rows of a node whose PROPERTIES, within the bits of masque,
  // equals valeur (every row with masque 0), in the database's order, as LireEsclavesMasque.
  std::vector<int> Esclaves(int maitre, int masque, int valeur) const;
  std::vector<int> Maitres(int esclave, int masque, int valeur) const;

 private:
  struct TBout {
    int Id = 0;
    int Proprietes = 0;
  };
  static std::vector<int> Bouts(const std::unordered_map<int, std::vector<TBout>>& liens, int id,
                                int masque, int valeur);

  std::unordered_map<int, TEnfantAdresse> Noeuds;
  std::unordered_map<int, std::vector<TEnfantAdresse>> SousAdressesParVoie;
  std::unordered_map<int, TInfoFonct> Fonctions;
  std::unordered_map<int, int> Facettes;
  std::unordered_map<int, TInfoVoie> Voies;
  std::unordered_map<int, TInfoZone> Zones;
  std::unordered_map<int, TInfoNemro> Nemros;
  std::unordered_map<int, std::vector<TBout>> EsclavesParMaitre;
  std::unordered_map<int, std::vector<TBout>> MaitresParEsclave;
};
