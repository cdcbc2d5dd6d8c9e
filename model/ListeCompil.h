#pragma once
// The lists of one compile of a panel: its functions and UGAs in compile order, its modules, its
// multi-link channels, the remote nodes its items are linked with. A node's index in a list is its
// 1-based position there. Everything that writes an index for this compile looks it up in this
// compile's own list: an IndexCompil field may still hold the number that another panel's compile
// gave, which means nothing in this panel's image.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class TAdresse;

class TListeCompil {
 public:
  // Appends objet unless the list holds it already; its index.
  int Ajouter(TAdresse* objet);
  // The 1-based position of objet; 0 when the list does not hold it.
  int Index(const TAdresse* objet) const;
  bool Contient(const TAdresse* objet) const { return Index(objet) != 0; }
  int LireNombre() const { return static_cast<int>(Elements.size()); }
  // The node of index (1-based).
  TAdresse* Lire(int index) const { return Elements.at(index - 1); }
  void Vider() {
    Elements.clear();
    Places.clear();
  }
  // Orders the list by comparer (negative: a before b, 0: equal); equal nodes keep their order.
  void Trier(const std::function<int(const TAdresse* a, const TAdresse* b)>& comparer);

  std::vector<TAdresse*>::const_iterator begin() const { return Elements.begin(); }
  std::vector<TAdresse*>::const_iterator end() const { return Elements.end(); }

 private:
  std::vector<TAdresse*> Elements;
  // Each node's index: a compile looks its nodes up in its lists thousands of times.
  std::unordered_map<const TAdresse*, int> Places;
};

// The compile's messages, one line each (model texts). Any line makes the compile fail.
using TMessagesCompil = std::vector<std::string>;
