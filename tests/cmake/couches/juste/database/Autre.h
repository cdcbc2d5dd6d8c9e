// A header of the layer itself.
#pragma once
