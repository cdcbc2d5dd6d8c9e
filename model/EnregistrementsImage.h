#pragma once
// What the records of a panel's configuration image share with the compile that calls them: its
// two lookup tables by MODBUS address and the reports of what does not fit. The compile owns the
// tables, its lists (model/ListeCompil.h), the rows it read (database/LecturesImage.h) and the
// running offsets; the record writers fill the tables and append their findings to the compile's
// messages.
#include <array>
#include <cstdint>
#include <string>

#include "model/ListeCompil.h"

class TFichier;
class TLecturesImage;

// The records the objects write, in bytes: a function or UGA, a bus module (its number, five
// channel blocks and their CRC), a channel, a field-module sub-address.
inline constexpr int TailleEnregItem = 30;
inline constexpr int TailleEnregModule = 41;
inline constexpr int TailleEnregVoie = 10;
inline constexpr int TailleEnregSousAdresse = 10;

// Record index of a function or UGA by its MODBUS address a, 0 < a < 292: bytes 2a and 2a + 1,
// most significant first.
inline constexpr int NbAdressesJbusFonctions = 292;
inline constexpr int TailleTableJbusFonctions = 2 * NbAdressesJbusFonctions;
using TTableJbusFonctions = std::array<std::uint8_t, TailleTableJbusFonctions>;
// Channel by its MODBUS address a, 0 < a < 640: byte 2a the module's position in the module list
// plus 1, byte 2a + 1 the channel's number.
inline constexpr int NbAdressesJbusVoies = 640;
inline constexpr int TailleTableJbusVoies = 2 * NbAdressesJbusVoies;
using TTableJbusVoies = std::array<std::uint8_t, TailleTableJbusVoies>;

// A file that could not be written makes the compile fail with a line naming it, once per file,
// so that no section is silently short.
void SignalerEchecEcriture(const TFichier& fichier, TMessagesCompil& messages);

// An address outside its table leaves the table as it is: the compile says so rather than lose
// the object from the panel's lookup. nom (and lieu after the text) name the object as the other
// findings do.
void SignalerHorsTable(const std::string& nom, int adresse, int nbAdresses,
                       TMessagesCompil& messages, const std::string& lieu = "");

class TAdresse;
// A link between a channel and an item of two panels, which an older file may hold, is left out
// of the image: one line for each such link of objet (a channel, a function or a UGA), naming the
// channel and the item with their panels.
void SignalerLiensAutreCentrale(TAdresse& objet, TMessagesCompil& messages);
