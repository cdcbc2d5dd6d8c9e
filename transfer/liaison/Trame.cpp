/*
 * Turns typed text or raw bytes into a frame of at most TailleMaxTrame bytes, turns it back into
 * text, and adds or checks the slave address and the CRC-16/MODBUS around it. The text constructor
 * splits on separators and converts each token. Charger and ChargerReponse copy bytes in through
 * Copie, while Copier and EnTexte read the first Longueur bytes of Octets back out. The CRC covers
 * only the bytes present when AjouterCrc runs, so AjouterAdresse must come first for the address
 * to be covered. VerifierCrc checks a received frame the same way.
 */
#include "transfer/liaison/Trame.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

#include "platform/Interaction.h"
#include "platform/Crc.h"

namespace {

bool EstSeparateur(char c) { return c == ' ' || c == ',' || c == '.'; }

// A decimal token that is not a number counts as 0.
long long ValeurDecimale(std::string_view jeton) {
  long long valeur = 0;
  const auto [fin, erreur] = std::from_chars(jeton.data(), jeton.data() + jeton.size(), valeur);
  // A partial parse also counts as 0, since "12a" stops at 'a' and fin falls short of the end. A
  // leading minus is accepted, so "-1" later keeps its low byte, 255; a leading plus is not, so
  // "+1" counts as 0.
  if (erreur != std::errc() || fin != jeton.data() + jeton.size()) return 0;
  return valeur;
}

// "0x10" and "$10" as written, any other token as if "0x" stood in front; at most 32 bits.
std::optional<std::uint32_t> ValeurHexadecimale(std::string_view jeton) {
  // from_chars takes no "0x" prefix itself, hence the stripping. An upper-case "0X10" is not
  // stripped, so parsing stops after the 0 and the token fails.
  if (jeton.starts_with("0x"))
    jeton.remove_prefix(2);
  else if (jeton.starts_with("$"))
    jeton.remove_prefix(1);
  std::uint32_t valeur = 0;
  const auto [fin, erreur] =
      std::from_chars(jeton.data(), jeton.data() + jeton.size(), valeur, 16);
  // A bare "0x" or "$" leaves nothing to parse and fails. A value beyond 32 bits gives
  // result_out_of_range and fails as well.
  if (jeton.empty() || erreur != std::errc() || fin != jeton.data() + jeton.size())
    return std::nullopt;
  return valeur;
}

}  // namespace

Trame::Trame(const std::string& texte, bool hexadecimal) {
  // Every separator ends a number, so one at the very end also ends an empty last number.
  const bool finParSeparateur = !texte.empty() && EstSeparateur(texte.back());
  const std::size_t etapes = texte.size() + (finParSeparateur ? 1 : 0);
  std::string jeton;
  for (std::size_t i = 0; i < etapes; ++i) {
    // Checked at every character step, so any character after the 64th number throws before a 65th
    // byte can be written.
    if (Longueur >= TailleMaxTrame) throw ErreurDebordement();
    // Characters gather into jeton, and only a separator or the text's last character falls
    // through to convert it. For "1,2 3" the tokens are 1, 2 and 3. For "1 " the extra step
    // converts an empty token, which is 0 in decimal, giving bytes 1 and 0.
    if (i < texte.size() && !EstSeparateur(texte[i])) {
      jeton += texte[i];
      if (i + 1 < texte.size()) continue;
    }
    long long valeur;
    if (hexadecimal) {
      const std::optional<std::uint32_t> lue = ValeurHexadecimale(jeton);
      if (!lue) {
        AfficherMessage("'" + jeton + "' n'est pas une valeur hexadécimale valide",
                        TIcone::Erreur);
        // The rest of the text is ignored, Source stays null and PremierOctet stays 0.
        Longueur = 0;
        return;
      }
      valeur = *lue;
    } else {
      valeur = ValeurDecimale(jeton);
    }
    // Only the low byte is kept, so decimal 300 becomes 44 and hexadecimal 0x1FF becomes 0xFF.
    Octets[Longueur++] = static_cast<std::uint8_t>(valeur & 0xFF);
    jeton.clear();
  }
  Source = Octets;
  PremierOctet = Octets[0];
  TempsReponse = 0;
}

bool Trame::Copie(const std::uint8_t* octets, int nombre) {
  // A refused count empties the frame but leaves Source and PremierOctet as they were.
  if (nombre < 0 || nombre > TailleMaxTrame) {
    Longueur = 0;
    return false;
  }
  if (nombre > 0) std::memcpy(Octets, octets, static_cast<std::size_t>(nombre));
  Longueur = nombre;
  Source = octets;
  PremierOctet = Octets[0];
  return true;
}

Trame& Trame::Charger(const std::uint8_t* octets, int nombre) {
  // TempsReponse is reset only after a successful copy; ChargerReponse leaves it for the receiver
  // to set.
  if (Copie(octets, nombre)) TempsReponse = 0;
  return *this;
}

std::uint8_t Trame::ChargerReponse(const std::uint8_t* octets, int nombre) {
  return Copie(octets, nombre) ? Octets[0] : 0;
}

int Trame::Copier(std::uint8_t* destination, int capacite) const {
  if (capacite < Longueur) return 0;
  if (Longueur > 0) std::memcpy(destination, Octets, static_cast<std::size_t>(Longueur));
  return Longueur;
}

void Trame::AjouterAdresse(int adresse) {
  // A full frame has no room left: the address is not added rather than written past the end.
  if (adresse >= 256 || Longueur == 0 || Longueur >= TailleMaxTrame) return;
  // memmove is needed because the ranges overlap: the Longueur bytes shift up by one to free
  // Octets[0].
  std::memmove(Octets + 1, Octets, static_cast<std::size_t>(Longueur));
  Octets[0] = static_cast<std::uint8_t>(adresse);
  ++Longueur;
  PremierOctet = adresse;
}

void Trame::AjouterCrc() {
  // The CRC needs room for two bytes. A 62-byte frame grows to 64, while one of 63 or more is left
  // unchanged.
  if (Longueur > TailleMaxTrame - 2) return;
  const std::uint16_t crc = CalculerCrcModbus(Octets, static_cast<unsigned>(Longueur));
  Octets[Longueur] = static_cast<std::uint8_t>(crc & 0xFF);
  Octets[Longueur + 1] = static_cast<std::uint8_t>(crc >> 8);
  Longueur += 2;
}

bool CrcTrameJuste(const std::uint8_t* octets, int nombre) {
  // A frame of 2 bytes or fewer would be nothing but CRC, so it is refused.
  if (nombre <= 2) return false;
  const std::uint16_t crc = CalculerCrcModbus(octets, static_cast<unsigned>(nombre - 2));
  // The low byte sits at nombre - 2 and the high byte last, the order AjouterCrc writes.
  return octets[nombre - 1] == (crc >> 8) && octets[nombre - 2] == (crc & 0xFF);
}

bool Trame::VerifierCrc() const { return CrcTrameJuste(Octets, Longueur); }

void Trame::EnTexte(std::string& texte, bool hexadecimal) const {
  texte.clear();
  if (Longueur <= 0 || Longueur >= TailleMaxTrame) return;
  // Eight chars hold "0xFF " plus its terminator.
  char morceau[8];
  for (int i = 0; i < Longueur; ++i) {
    std::snprintf(morceau, sizeof morceau, hexadecimal ? "0x%02X " : "%u ",
                  static_cast<unsigned>(Octets[i]));
    texte += morceau;
  }
}
