#pragma once
// What the transfer window says of a port or USB panel that is there but did not open: another
// program holds it, or this user may not open it, and then what to do about it.
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

struct TRefusUsb;

struct TRefusAcces {
  QString Ligne;   // the log line when the search meets the port
  QString Nom;     // the port as the closing line names it: "COM7", "la centrale USB"
  QString Remede;  // what the user does about it; empty when another program holds the port
};

// A serial port whose open failed with that system error number; nothing for an error that
// says neither (the port has gone).
std::optional<TRefusAcces> RefusPortSerie(const std::string& nomPort, int erreur);
// A USB panel found with those identifiers but not opened.
TRefusAcces RefusCentraleUsb(const TRefusUsb& refus, int idVendeur, int idProduit);
// The lines that end a search without a panel: for each remedy, in the order met, the ports
// refused to this user that it concerns. Ports held by another program are left out.
QStringList ConclusionRefus(const std::vector<TRefusAcces>& refus);
