#pragma once
// The checks of slave addresses: no two panels may answer on the same address once network cards
// are used, and the address a property dialog gives a panel or a repeater must be free.
#include <QString>
#include <array>
#include <optional>
#include <string>

#include "model/Limites.h"

// The slave address of each panel present (CMSI n at index n - 1, ECS n likewise).
struct TAdressesEsclaves {
  std::array<std::optional<int>, NbMaxCMSI> CMSI{};
  std::array<std::optional<int>, NbMaxECS> ECS{};
};

// The message naming the first pair of panels on the same address (each CMSI against the ECSs,
// then against the other CMSIs; then each ECS against the other ECSs); empty when there is none.
std::string ConflitAdressesEsclaves(const TAdressesEsclaves& adresses);

// The value typed in a slave-address field (digits only): its decimal value, 0 when empty.
int ValeurAdresseEsclave(const QString& texte);

// The message refusing an address outside 1 to 239; empty for an address within.
std::string RefusPlageAdresseEsclave(int adresse);

// Who already holds an address, as the refusal names it.
enum class TPorteurAdresse { CMSI, ECS, NEMRO };
// "L'adresse esclave est déjà attribuée" and, on the next line, the holder and its number.
std::string AdresseDejaAttribuee(TPorteurAdresse porteur, int numero);
