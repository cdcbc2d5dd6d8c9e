#pragma once
// The thirteen configuration tables a project file holds, with the dump view that writes each,
// in writing (and loading) order.
#include <array>

struct TTableProjet {
  const char* Vue;
  const char* Table;  // as the database names it (upper case)
};

inline constexpr std::array<TTableProjet, 13> TablesProjet = {{
    {"DUMPINFOBASE", "INFOBASE"},
    {"DUMPTYPEADRESSE", "TYPEADRESSE"},
    {"DUMPTYPEFONCTION", "TYPEFONCTION"},
    {"DUMPMODEDAS", "MODEDAS"},
    {"DUMPADRESSE", "ADRESSE"},
    {"DUMPCMSI", "CMSI"},
    {"DUMPFCT", "FONCTION"},
    {"DUMPVOIETRANS", "VOIETRANS"},
    {"DUMPECS", "ECS"},
    {"DUMPZONE", "ZONE"},
    {"DUMPMATRICAGE", "MATRICAGE"},
    {"DUMP_NEMRO", "NEMRO"},
    {"DUMPKOVA", "KOVA"},
}};
