// Compiled by the suite with one fault at a time: each must stop the build. Without a fault it
// must compile, so a failure comes from the fault and not from the file.
#include "model/VisiterNoeud.h"

bool Sonde(TAdresse& noeud) {
#if defined(SONDE_OUBLI)
  // TNEMRO is forgotten.
  return VisiterNoeud(noeud, Cas{[](TRack&) { return true; },
                                 Rendre<TCMSI, TECS, TBus, TKOVA, TVoieTrans, TFonction, TUGA,
                                        TZone>(false)});
#elif defined(SONDE_DEFAUT)
  // Every class not named falls into a default.
  return VisiterNoeud(noeud, Cas{[](TRack&) { return true; }, [](TAdresse&) { return false; }});
#elif defined(SONDE_DOUBLE)
  // TRack is named twice.
  return VisiterNoeud(noeud, Cas{[](TRack&) { return true; },
                                 Rendre<TCMSI, TECS, TBus, TKOVA, TVoieTrans, TRack, TFonction,
                                        TUGA, TZone, TNEMRO>(false)});
#else
  return VisiterNoeud(noeud, Cas{[](TRack&) { return true; },
                                 Rendre<TCMSI, TECS, TBus, TKOVA, TVoieTrans, TFonction, TUGA,
                                        TZone, TNEMRO>(false)});
#endif
}
