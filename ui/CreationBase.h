#pragma once
// The first start makes its database, which takes seconds: the please-wait window says so and
// shows how far it has gone, painted all along.
#include <functional>

#include "database/FireBEmbed.h"

// What the program's session runs its creation through (TPendantCreation).
void CreerBaseDerriereUneAttente(const std::function<void()>& creation,
                                 const TAvancement& avancement);
