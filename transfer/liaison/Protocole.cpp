/*
 * Picks the reply shape for a function code: counted for identification and read, ended by its CRC
 * otherwise.
 */
#include "transfer/liaison/Protocole.h"

TFormeReponse FormeReponsePour(std::uint8_t fonction) {
  if (fonction == FctIdentification) return ReponseComptee(fonction, PositionNombreIdentification);
  if (fonction == FctLecture) return ReponseComptee(fonction, PositionNombreLecture);
  return ReponseAuCrc(fonction);
}
