#pragma once
// The check of the panels' slave addresses before network cards are used: no two panels may
// answer on the same address.
#include <array>
#include <optional>
#include <string>

// The slave address of each panel present (CMSI n at index n - 1, ECS n likewise).
struct TAdressesEsclaves {
  std::array<std::optional<int>, 5> CMSI{};
  std::array<std::optional<int>, 10> ECS{};
};

// The message naming the first pair of panels on the same address (each CMSI against the ECSs,
// then against the other CMSIs; then each ECS against the other ECSs); empty when there is none.
std::string ConflitAdressesEsclaves(const TAdressesEsclaves& adresses);
