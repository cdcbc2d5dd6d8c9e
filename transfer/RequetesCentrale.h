#pragma once
// The requests of a download and of a read-back as the transfer window sends them (function code
// first; the link's frame adds the slave address and the CRC), the block arithmetic of an image,
// and the check that a reply answers the request it follows.
#include <cstdint>
#include <ctime>
#include <vector>

using TRequete = std::vector<std::uint8_t>;

// Largest image the panel takes: 1 MiB.
constexpr int TailleMaxImage = 1 << 20;

// The blocks an image of that size is sent in: its 32-byte blocks, the last one padded, and
// enough zero-filled blocks to make a multiple of 8.
int NombreBlocs(int taille);

TRequete RequeteIdentification();
// Block `bloc` of the image at address bloc x 32, with its 32 bytes.
TRequete RequeteEcriture(int bloc, const std::uint8_t* octets);
// nombre bytes (4 for the image's size, 32 for a block) read at that address of the panel's image.
TRequete RequeteLecture(std::uint32_t adresse, int nombre);
// The panel's clock at that local time: registers 0xFFF8 to 0xFFFB, the day of the week counted
// from Monday (0) to Sunday (6).
TRequete RequeteMiseAHeure(const std::tm& heure);
// The end of the download: the CRC of the blocks sent (high byte first, unlike a frame's CRC) and
// the low byte of the panel's Modbus address.
TRequete RequeteFinTelechargement(std::uint16_t crcImage, int adresseModbus);

// The reply (address, function, data, CRC; longueur bytes) answers the request: its function code,
// or an exception reply of 5 bytes to it; an identification reply exactly as long as its byte count
// says; a read reply with exactly the bytes asked for. The replies whose layout the protocol does
// not fix need only be a frame (at least the address, the function and the CRC).
bool ReponseConvient(const TRequete& requete, const std::uint8_t* reponse, int longueur);
// The exception code of an exception reply to the request, -1 for any other reply.
int CodeException(const TRequete& requete, const std::uint8_t* reponse, int longueur);
