#pragma once
// Shows the wait cursor over the whole application for the life of the object.
class CurseurAttente {
 public:
  CurseurAttente();
  ~CurseurAttente();
  CurseurAttente(const CurseurAttente&) = delete;
  CurseurAttente& operator=(const CurseurAttente&) = delete;

 private:
  bool Montre = false;
};
