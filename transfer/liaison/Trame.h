#pragma once
// One frame of the panel protocol, either way: the slave address first, the CRC-16/MODBUS last
// (low byte first on the line), at most 64 bytes in all.
#include <cstdint>
#include <stdexcept>
#include <string>

constexpr int TailleMaxTrame = 64;

// The last two of the nombre bytes are the CRC-16/MODBUS of the others, low byte first; never for
// 2 bytes or fewer. The one check of a frame's CRC, whether the bytes are in a Trame yet or not.
bool CrcTrameJuste(const std::uint8_t* octets, int nombre);

// The one error the link layer raises: more than 64 bytes for one frame. Its text reaches the
// user as it is.
class ErreurDebordement : public std::runtime_error {
 public:
  ErreurDebordement() : std::runtime_error("Buffer OverFlow") {}
};

class Trame {
 public:
  // Builds a frame from a text of numbers separated by blanks, commas or periods, decimal or
  // hexadecimal; an empty text gives an empty frame. Raises ErreurDebordement past 64 numbers; a
  // hexadecimal number that does not convert is shown in a box and leaves the frame empty.
  explicit Trame(const std::string& texte = std::string(), bool hexadecimal = false);

  // Copies the bytes in (nothing and an empty frame beyond 64).
  Trame& Charger(const std::uint8_t* octets, int nombre);
  // The same for a received reply, keeping TempsReponse; the reply's first byte (0 beyond 64).
  std::uint8_t ChargerReponse(const std::uint8_t* octets, int nombre);
  // Copies the frame out; 0 and nothing copied when the destination is too short.
  int Copier(std::uint8_t* destination, int capacite) const;
  // Puts the slave address in front of a frame that is not empty and has room for it.
  void AjouterAdresse(int adresse);
  // Appends the CRC, low byte first, when there is room for it.
  void AjouterCrc();
  // The last two bytes are the CRC of the others; never for 2 bytes or fewer.
  bool VerifierCrc() const;
  // "0xFF 0x11 " or "255 17 "; empty for an empty frame and for a full one of 64 bytes.
  void EnTexte(std::string& texte, bool hexadecimal) const;

  std::uint8_t Octets[TailleMaxTrame] = {};
  int Longueur = 0;
  int PremierOctet = 0;
  const std::uint8_t* Source = nullptr;
  int TempsReponse = 0;  // milliseconds the link waited for a received frame

 private:
  // false (and an empty frame) for a count out of 0..64.
  bool Copie(const std::uint8_t* octets, int nombre);
};
