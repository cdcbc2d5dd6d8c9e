#pragma once
// The largest installation the program builds and opens without a single box, built through the
// program's own adds and writes (the installation builder of the tests), for every benchmark:
// - 5 CMSI, each with its 4 buses of 32 modules, channels 1-2 of each module inputs and 3-4
//   outputs, each of those four carrying one field module (128 a bus, the most a download takes
//   without a warning); rack 0 and racks 1 to 30, filled with UGAs and functions in legal places
//   until the panel takes no more; 32 repeaters each showing 16 zones; rows to every ECS;
// - 10 ECS of 512 zones;
// - every zone and every input channel driving a function.
// It needs the main window (Form1) and the session (BaseConfig); the tree is rebuilt from the
// database at the end. A refusal on the way raises std::runtime_error naming it.

struct TTailleInstallation {
  int Noeuds = 0;
  int Liens = 0;
};

TTailleInstallation ConstruireInstallationMaximale();
