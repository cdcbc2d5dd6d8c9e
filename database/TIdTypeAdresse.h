#pragma once
// Node type codes as stored in adresse.IdType and typeadresse.IDType (not the in-memory node
// types of the model). Unscoped so that the codes compare with the integers the reads return.
enum TIdTypeAdresse : int {
  itaRacine = 1,  // a level above the panels; no operation creates it
  itaCMSI = 2,
  itaECS = 3,
  itaRack = 4,
  itaBus = 5,
  itaKOVA = 6,
  itaVoie = 7,
  itaFonction = 8,  // function, or UGA when its IDTypeFonction is itfUGA
  itaZone = 9,
  itaSousAdresse = 10,  // field-module sub-address under a channel
  itaNemro = 13,
};
