// The layer above may use the one below.
#include "database/Autre.h"
