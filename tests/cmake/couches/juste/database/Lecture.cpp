// Libraries in angle brackets, and a header of its own layer named both ways.
#include <QtCore/QString>
#include <firebird/Interface.h>
#include <vector>

#include <database/Autre.h>
#include "database/Autre.h"
