#pragma once
// What the transfer window says of a port or USB panel that is there but did not open: another
// program holds it, or this user may not open it. One line names the port, its device and what
// to do about it.
#include <QString>
#include <optional>
#include <string>

struct TRefusUsb;

// A serial port whose open failed with that system error number; nothing for an error that
// says neither (the port has gone).
std::optional<QString> RefusPortSerie(const std::string& nomPort, int erreur);
// A USB panel found with those identifiers but not opened.
QString RefusCentraleUsb(const TRefusUsb& refus, int idVendeur, int idProduit);
