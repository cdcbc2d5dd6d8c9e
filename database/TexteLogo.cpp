/*
 * Converts the 48 logo bytes to their decimal "n-" text and back.
 */
#include "database/TexteLogo.h"

#include <algorithm>

std::string TexteLogo(const TOctetsLogo& octets) {
  std::string texte;
  // Each byte ends with "-", the trailing one included, which is what the reader splits on.
  for (std::uint8_t octet : octets) texte += std::to_string(octet) + "-";
  return texte;
}

TOctetsLogo LireTexteLogo(std::string_view texte) {
  TOctetsLogo octets{};
  std::size_t k = 0;
  // Example: "12-300-a1-" reads 12, 255, 0, and the other 45 bytes stay 0.
  for (std::size_t tiret = texte.find('-'); tiret != std::string_view::npos && k < octets.size();
       tiret = texte.find('-')) {
    const std::string_view nombre = texte.substr(0, tiret);
    texte.remove_prefix(tiret + 1);
    int valeur = 0;
    for (const char c : nombre) {
      if (c < '0' || c > '9') {
        valeur = 0;
        break;
      }
      // Saturated as it is read: no run of digits can overflow.
      valeur = std::min(255, valeur * 10 + (c - '0'));
    }
    octets[k++] = static_cast<std::uint8_t>(valeur);
  }
  return octets;
}
