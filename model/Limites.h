#pragma once
// How many of each thing an installation holds, as the panels are built: the containment limits
// that the objects, the window and the compile share.

// Panels 1 to 5 and 1 to 10; a free slave address of a panel or a repeater is looked for below
// DerniereAdresseEsclave.
inline constexpr int NbMaxCMSI = 5;
inline constexpr int NbMaxECS = 10;
inline constexpr int DerniereAdresseEsclave = 255;

// A CMSI: buses 1 to 4 in its first child places, then racks 0 to 30, and repeaters 1 to 32.
inline constexpr int NbBus = 4;
inline constexpr int DernierRack = 30;
inline constexpr int NbMaxNemros = 32;

// Slots of a rack (rack 1 has fewer); a UGA takes four of them.
inline constexpr int NbCasesRack = 32;
inline constexpr int NbCasesRack1 = 4;
inline constexpr int NbCasesUGA = 4;

// Modules of a bus, channels of a module, field-module sub-addresses of a channel, zones of an
// ECS.
inline constexpr int NbMaxModules = 32;
inline constexpr int NbVoiesModule = 5;
inline constexpr int NbMaxRuna = 32;
inline constexpr int NbMaxZones = 512;
