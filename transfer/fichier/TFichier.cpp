/*
 * Writes the files sent to a panel through a stdio stream opened on a descriptor the constructor
 * creates itself, and reads them back from disk with a separate ifstream. A flush before each read
 * or size query makes pending writes visible. Every write goes through Ecrire, which refuses
 * everything once Echouer has recorded a failure, so a file never gains bytes past a gap. Compteur
 * advances only on the writes that succeeded, and EcrireLong and AjouterFichier do not advance it.
 */
#include "transfer/fichier/TFichier.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <fstream>
#include <vector>

#include "platform/PartageGroupe.h"

namespace {

// Windows-1252 bytes the panel's display can show, with their code-page-437 bytes.
constexpr std::array<std::pair<std::uint8_t, std::uint8_t>, 31> Table437{{
    {0x83, 0x9F}, {0xA2, 0x9B}, {0xA3, 0x9C}, {0xA5, 0x9D}, {0xC4, 0x8E}, {0xC5, 0x8F},
    {0xC6, 0x92}, {0xC7, 0x80}, {0xC9, 0x90}, {0xD6, 0x99}, {0xDC, 0x9A}, {0xE0, 0x85},
    {0xE2, 0x83}, {0xE4, 0x84}, {0xE5, 0x86}, {0xE6, 0x91}, {0xE7, 0x87}, {0xE8, 0x8A},
    {0xE9, 0x82}, {0xEA, 0x88}, {0xEB, 0x89}, {0xEC, 0x8D}, {0xEE, 0x8C}, {0xEF, 0x8B},
    {0xF2, 0x95}, {0xF4, 0x93}, {0xF6, 0x94}, {0xF9, 0x97}, {0xFB, 0x96}, {0xFC, 0x81},
    {0xFF, 0x98},
}};

constexpr int LargeurMaxTexte = 40;

}  // namespace

TFichier::TFichier(const std::filesystem::path& chemin) : Chemin(chemin) {
  // A fresh file in place of the old one: in a folder shared by a group, the old one may be
  // another account's, not writable by this one; a link planted under the name is never written
  // through.
  if (::unlink(Chemin.c_str()) != 0 && errno != ENOENT) {
    // ENOENT only means there was no old file; any other unlink error leaves the object failed
    // with Flux null.
    Echouer();
    return;
  }
  const int descripteur =
      ::open(Chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  // O_EXCL makes the open fail if anything reappeared under the name after the unlink, so the
  // stream only ever holds a file created here; after a successful fdopen the descriptor belongs
  // to Flux and fclose releases it.
  if (descripteur < 0 || PartagerAvecLeGroupe(descripteur, Chemin) != 0 ||
      (Flux = ::fdopen(descripteur, "wb")) == nullptr) {
    Echouer();
    // Reached when the group sharing or fdopen failed: the descriptor was opened but no stream
    // owns it yet.
    if (descripteur >= 0) ::close(descripteur);
  }
}

TFichier::~TFichier() {
  if (Flux != nullptr) std::fclose(Flux);
}

// After Fermer, the next write reopens with "ab", so bytes are appended after those already on
// disk.
bool TFichier::Ecrire(const void* octets, std::size_t nombre) {
  if (EnEchec) return false;
  if (Flux == nullptr) Flux = std::fopen(Chemin.c_str(), "ab");
  if (Flux == nullptr || std::fwrite(octets, 1, nombre, Flux) != nombre) {
    Echouer();
    return false;
  }
  return true;
}

void TFichier::Echouer() {
  // Only the first errno is kept, so a later failure cannot hide the cause of the first.
  if (!EnEchec) Erreur = errno;
  EnEchec = true;
}

int TFichier::EcrireOctet(std::uint8_t octet) {
  if (!Ecrire(&octet, 1)) return 0;
  Compteur += 1;
  return 1;
}

// Most significant byte first: 0x1234 is written as 0x12 then 0x34.
int TFichier::EcrireMot(std::uint16_t valeur) {
  const std::uint8_t octets[2] = {static_cast<std::uint8_t>(valeur >> 8),
                                  static_cast<std::uint8_t>(valeur)};
  if (!Ecrire(octets, 2)) return 0;
  Compteur += 2;
  return 2;
}

int TFichier::EcrireLong(std::uint32_t valeur) {
  const std::uint8_t octets[4] = {
      static_cast<std::uint8_t>(valeur >> 24), static_cast<std::uint8_t>(valeur >> 16),
      static_cast<std::uint8_t>(valeur >> 8), static_cast<std::uint8_t>(valeur)};
  return Ecrire(octets, 4) ? 4 : 0;
}

// With width 0, "ABC" gives 4 bytes (text and zero), and a 45-byte text gives its first 40 with no
// zero. A given width pads with zeros or cuts: width 50 writes and counts 50 bytes, but the return
// is still capped at 40.
int TFichier::EcrireTexte(const std::string& texte, int largeur) {
  std::string champ = ConvertirTexte(texte);
  const int longueur = static_cast<int>(champ.size());
  if (largeur <= 0) {
    if (longueur < LargeurMaxTexte) champ.push_back('\0');
    else champ.resize(LargeurMaxTexte);
  } else {
    champ.resize(static_cast<std::size_t>(largeur), '\0');
  }
  if (!Ecrire(champ.data(), champ.size())) return 0;
  Compteur += static_cast<int>(champ.size());
  return std::min(static_cast<int>(champ.size()), LargeurMaxTexte);
}

// Matches the width-0 field: "ABC" gives 4, and a text of 39 bytes or more gives 40.
int TFichier::TailleChamp(const std::string& texte) {
  return std::min(static_cast<int>(texte.size()) + 1, LargeurMaxTexte);
}

int TFichier::Remplir(std::uint8_t octet, int nombre) {
  if (nombre <= 0) return 0;
  const std::vector<std::uint8_t> octets(static_cast<std::size_t>(nombre), octet);
  // Going through EcrireBloc makes the fill advance the counter.
  return EcrireBloc(octets.data(), nombre);
}

int TFichier::EcrireBloc(const std::uint8_t* octets, int nombre) {
  if (nombre <= 0 || !Ecrire(octets, static_cast<std::size_t>(nombre))) return 0;
  Compteur += nombre;
  return nombre;
}

// The whole source is read into memory first, so a read error appends nothing; an empty source
// succeeds without a write.
bool TFichier::AjouterFichier(const std::filesystem::path& chemin) {
  std::ifstream source(chemin, std::ios::binary);
  if (!source || EnEchec) return false;
  const std::vector<char> octets{std::istreambuf_iterator<char>(source),
                                 std::istreambuf_iterator<char>()};
  if (source.bad()) return false;
  return octets.empty() || Ecrire(octets.data(), octets.size());
}

int TFichier::LireTaille() {
  // A failed flush is recorded, but the size on disk is still returned.
  if (Flux != nullptr && std::fflush(Flux) != 0) Echouer();
  std::error_code erreur;
  const auto taille = std::filesystem::file_size(Chemin, erreur);
  return erreur ? -1 : static_cast<int>(taille);
}

bool TFichier::Lire(std::uint8_t* tampon, int position, int nombre) {
  if (Flux != nullptr && std::fflush(Flux) != 0) Echouer();
  std::ifstream entree(Chemin, std::ios::binary);
  if (!entree) return false;
  // The buffer is cleared before the seek and read, so bytes a short read does not reach stay
  // zero, and the result is still true.
  std::fill(tampon, tampon + std::max(nombre, 0), std::uint8_t{0});
  entree.seekg(position);
  if (entree) entree.read(reinterpret_cast<char*>(tampon), nombre);
  return true;
}

bool TFichier::Fermer() {
  if (Flux != nullptr) {
    if (std::fclose(Flux) != 0) Echouer();
    // Cleared so that the destructor does not close the stream a second time.
    Flux = nullptr;
  }
  return !EnEchec;
}

std::string TFichier::ConvertirTexte(const std::string& texte) {
  std::string resultat = texte;
  for (char& c : resultat) {
    const auto octet = static_cast<std::uint8_t>(c);
    if (octet < 0x80) continue;
    const auto trouve = std::find_if(Table437.begin(), Table437.end(),
                                     [octet](const auto& paire) { return paire.first == octet; });
    // Only bytes from 0x80 up are looked up. The result keeps the input's length, so field widths
    // measured on either one agree.
    c = static_cast<char>(trouve != Table437.end() ? trouve->second : 0x20);
  }
  return resultat;
}
