// Reaches the layer above by stepping out of its own.
#include "database/../model/Objet.h"
