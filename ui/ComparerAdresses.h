#pragma once
// The order of model objects in the sorted link lists: by kind, then by the numbers of their
// ancestors from the panel down, then by their own number.
#include <vector>

class TAdresse;

// Negative, zero or positive.
int ComparerAdresses(const TAdresse* a, const TAdresse* b);
// Sorts a link list in that order; objects that compare equal keep their order.
void TrierAdresses(std::vector<TAdresse*>& liste);
