/*
 * Builds the French messages that refuse slave addresses: a clash between two panels, an address
 * out of range, or one already held. ConflitAdressesEsclaves walks the CMSI entries and then the
 * ECS entries of a TAdressesEsclaves, uses Porteur to find another panel on the same address, and
 * formats the first clash with Conflit. The other functions each check a single value.
 */
#include "ui/AdressesEsclaves.h"

namespace {

std::string Conflit(const char* interne, int m, const char* externe, int n) {
  return std::string("L'adresse esclave ") + interne + std::to_string(m) + " et l'adresse esclave " +
         externe + std::to_string(n) + " sont en conflits.";
}

constexpr const char* DeECS = "de l'ECS n°";
constexpr const char* DuCMSI = "du CMSI n°";

// The first panel of the list (other than the one at index exclu) on that address.
template <std::size_t N>
std::optional<int> Porteur(const std::array<std::optional<int>, N>& liste, int adresse,
                           std::size_t exclu) {
  for (std::size_t i = 0; i < N; ++i)
    if (i != exclu && liste[i] == adresse) return static_cast<int>(i + 1);
  return std::nullopt;
}

}  // namespace

std::string ConflitAdressesEsclaves(const TAdressesEsclaves& adresses) {
  for (std::size_t c = 0; c < adresses.CMSI.size(); ++c) {
    if (!adresses.CMSI[c]) continue;
    const int n = static_cast<int>(c + 1);
    // Passing the ECS array's size as exclu skips nothing, since no index reaches it, so the CMSI
    // is sought among all ECSs.
    if (const auto m = Porteur(adresses.ECS, *adresses.CMSI[c], adresses.ECS.size()))
      return Conflit(DeECS, *m, DuCMSI, n);
    // With CMSI 1 and CMSI 3 both on address 7, the pass for CMSI 1 finds 3 and names CMSI 3
    // first, then CMSI 1.
    if (const auto m = Porteur(adresses.CMSI, *adresses.CMSI[c], c))
      return Conflit(DuCMSI, *m, DuCMSI, n);
  }
  for (std::size_t e = 0; e < adresses.ECS.size(); ++e) {
    if (!adresses.ECS[e]) continue;
    if (const auto m = Porteur(adresses.ECS, *adresses.ECS[e], e))
      return Conflit(DeECS, *m, DeECS, static_cast<int>(e + 1));
  }
  return {};
}

// toInt gives 0 for text that is not a number, so empty and unreadable text both read as 0, which
// RefusPlageAdresseEsclave then refuses.
int ValeurAdresseEsclave(const QString& texte) { return texte.isEmpty() ? 0 : texte.toInt(); }

std::string RefusPlageAdresseEsclave(int adresse) {
  if (adresse == 0) return "L'adresse esclave ne peut être égale à 0.";
  if (adresse > 239) return "L'adresse esclave doit être inférieure à 240.";
  return {};
}

std::string AdresseDejaAttribuee(TPorteurAdresse porteur, int numero) {
  const char* nom = porteur == TPorteurAdresse::CMSI  ? " au CMSI n°"
                    : porteur == TPorteurAdresse::ECS ? " à l'ECS n°"
                                                      : " à l'NEMRO n°";
  return std::string("L'adresse esclave est déjà attribuée\n") + nom + std::to_string(numero) + ".";
}
