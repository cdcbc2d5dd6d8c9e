#include "transfer/liaison/Protocole.h"

TFormeReponse FormeReponsePour(std::uint8_t fonction) {
  if (fonction == FctIdentification) return ReponseComptee(fonction, PositionNombreIdentification);
  return ReponseAuCrc(fonction);
}
