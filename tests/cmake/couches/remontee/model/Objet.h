// A header of the layer above.
#pragma once
