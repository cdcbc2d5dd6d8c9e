#pragma once
// The binary files sent to a panel (the sections of the configuration image, the image itself):
// values most significant byte first, texts as code-page-437 fields of at most 40 bytes.
//
// The file stays open and buffered from the constructor to Fermer (or the destructor), and every
// call sees it as the previous calls left it: the reads flush what is pending first. A failure to
// create or write the file is kept (Echec), so whoever builds a file learns that it is short.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

class TFichier {
 public:
  // Creates the file empty, in place of whatever stood under its name (a file, a link), with the
  // rights a folder shared by a group grants that group (PartagerAvecLeGroupe); the counter
  // starts at 0.
  explicit TFichier(const std::filesystem::path& chemin);
  // Closes the file; the file stays on disk.
  ~TFichier();
  TFichier(const TFichier&) = delete;
  TFichier& operator=(const TFichier&) = delete;

  // Each write returns the bytes it wrote, 0 when the file could not be written.
  int EcrireOctet(std::uint8_t octet);
  int EcrireMot(std::uint16_t valeur);
  // Leaves the counter as it is.
  int EcrireLong(std::uint32_t valeur);
  // The text field of texte with width largeur (0: the text and a zero byte, at most 40 bytes);
  // returns the bytes written, at most 40.
  int EcrireTexte(const std::string& texte, int largeur);
  int Remplir(std::uint8_t octet, int nombre);
  int EcrireBloc(const std::uint8_t* octets, int nombre);
  // Appends every byte of another (complete, closed) file; false and nothing appended when either
  // file cannot be used.
  bool AjouterFichier(const std::filesystem::path& chemin);

  // The size on disk; -1 when the file cannot be read.
  int LireTaille();
  // Reads nombre bytes from position; what lies past the end is zero-filled. False when the file
  // cannot be read.
  bool Lire(std::uint8_t* tampon, int position, int nombre);
  int LireCompteur() const { return Compteur; }

  // Writes what is pending and closes the file; true when every write since the constructor
  // reached the disk. A later write reopens the file for appending.
  bool Fermer();
  // True once a write (or the creation) has failed.
  bool Echec() const { return EnEchec; }
  // The system's error number of the first failure (0 when it gave none).
  int LireErreur() const { return Erreur; }
  const std::filesystem::path& LireChemin() const { return Chemin; }

  // Windows-1252 to code page 437, byte for byte: the letters the panel can show, a blank for
  // every other byte from 0x80.
  static std::string ConvertirTexte(const std::string& texte);
  // The bytes the field of width 0 of texte takes: its length and a zero byte, at most 40. Whoever
  // points at names written in a row of such fields advances by this.
  static int TailleChamp(const std::string& texte);

 private:
  // The bytes go to the open file (reopened for appending when closed); false on failure.
  bool Ecrire(const void* octets, std::size_t nombre);
  // Keeps the failure and the system's error number of the first one.
  void Echouer();

  std::FILE* Flux = nullptr;
  std::filesystem::path Chemin;
  int Compteur = 0;
  bool EnEchec = false;
  int Erreur = 0;
};
