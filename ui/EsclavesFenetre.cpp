// The slave addresses of the panels the window owns.
#include "model/TCMSI.h"
#include "model/TECS.h"
#include "ui/TForm1.h"

// Address 1 is never given to a CMSI, which starts its search at 2. The search skips every address
// held by a CMSI or an ECS and stops at DerniereAdresseEsclave, which it returns as it is.
// Example: a CMSI request with 2 and 3 held gives 4.
int TForm1::PremiereAdresseEsclaveLibre(bool pourCMSI) const {
  const TAdressesEsclaves tenues = AdressesEsclaves();
  int candidat = pourCMSI ? 2 : 1;
  auto tenue = [&tenues](int adresse) {
    for (const auto& cmsi : tenues.CMSI)
      if (cmsi == adresse) return true;
    for (const auto& ecs : tenues.ECS)
      if (ecs == adresse) return true;
    return false;
  };
  while (candidat < DerniereAdresseEsclave && tenue(candidat)) ++candidat;
  return candidat;
}

// Entry i of each list takes the Modbus address of panel i; an empty slot leaves that entry as
// TAdressesEsclaves sets it.
TAdressesEsclaves TForm1::AdressesEsclaves() const {
  TAdressesEsclaves adresses;
  for (std::size_t i = 0; i < TabCMSI.size(); ++i)
    if (TabCMSI[i]) adresses.CMSI[i] = TabCMSI[i]->LireModbus();
  for (std::size_t i = 0; i < TabECS.size(); ++i)
    if (TabECS[i]) adresses.ECS[i] = TabECS[i]->LireModbus();
  return adresses;
}
