// Names a header of the layer above in angle brackets.
#include <model/Objet.h>
