#pragma once
// What the records of a panel's configuration image share with the compile that calls them: its
// lists, its two lookup tables by MODBUS address and its message list. The compile owns all of
// them and the running offsets; the record writers fill the tables and append their findings.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TAdresse;
class TFichier;

// A list of the compile (the functions and UGAs in compile order, the multi-link channels): an
// object's number in it is its 1-based position.
using TListeCompil = std::vector<TAdresse*>;

// Record index of a function or UGA by its MODBUS address a, 0 < a < 292: bytes 2a and 2a + 1,
// most significant first.
inline constexpr int NbAdressesJbusFonctions = 292;
using TTableJbusFonctions = std::array<std::uint8_t, 2 * NbAdressesJbusFonctions>;
// Channel by its MODBUS address a, 0 < a < 640: byte 2a the module's position in the module list
// plus 1, byte 2a + 1 the channel's number.
inline constexpr int NbAdressesJbusVoies = 640;
using TTableJbusVoies = std::array<std::uint8_t, 2 * NbAdressesJbusVoies>;

// The lines of a compile's findings (Windows-1252); a line starting with "NON CONFORME" marks the
// configuration as not conforming.
using TMessagesCompil = std::vector<std::string>;

// 1-based position of objet in liste, 0 when it is not there.
int PositionCompil(const TListeCompil& liste, const TAdresse* objet);

// A file that could not be written makes the compile fail with a line naming it, once per file,
// so that no section is silently short.
void SignalerEchecEcriture(const TFichier& fichier, TMessagesCompil& messages);

// An address outside its table leaves the table as it is: the compile says so rather than lose
// the object from the panel's lookup. nom (and lieu after the text) name the object as the other
// findings do.
void SignalerHorsTable(const std::string& nom, int adresse, int nbAdresses,
                       TMessagesCompil& messages, const std::string& lieu = "");
