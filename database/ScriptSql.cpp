/*
 * Splits an SQL script into trimmed statements by walking it one character at a time: quoted texts
 * are copied whole, comments are skipped, and each occurrence of the current terminator closes the
 * statement gathered so far. A "SET TERM" statement changes the terminator and is never returned.
 * For "SET TERM ^ ;" then "CREATE PROCEDURE P AS BEGIN x; END^", only the procedure is returned,
 * its inner ";" kept.
 */
#include "database/ScriptSql.h"

#include <cctype>

namespace {

std::string SansBlancs(std::string_view texte) {
  std::size_t debut = 0, fin = texte.size();
  while (debut < fin && std::isspace(static_cast<unsigned char>(texte[debut]))) ++debut;
  while (fin > debut && std::isspace(static_cast<unsigned char>(texte[fin - 1]))) --fin;
  return std::string(texte.substr(debut, fin - debut));
}

bool CommenceParSetTerm(const std::string& instruction) {
  if (instruction.size() < 8) return false;
  std::string debut;
  for (char c : instruction.substr(0, 8)) debut += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return debut == "SET TERM";
}

}  // namespace

std::vector<std::string> DecouperScript(std::string_view script) {
  std::vector<std::string> instructions;
  std::string terminateur = ";";
  std::string courante;
  std::size_t i = 0;
  while (i < script.size()) {
    const char c = script[i];
    if (c == '\'' || c == '"') {
      // A quoted text runs to its closing quote; a doubled quote stays inside.
      const std::size_t fin = script.find(c, i + 1);
      // An unclosed quote takes the rest of the script.
      const std::size_t jusqua = fin == std::string_view::npos ? script.size() : fin + 1;
      courante.append(script.substr(i, jusqua - i));
      i = jusqua;
    } else if (script.substr(i, 2) == "--") {
      const std::size_t fin = script.find('\n', i);
      // The newline is left in place, so the words on either side of the comment stay apart.
      i = fin == std::string_view::npos ? script.size() : fin;
    } else if (script.substr(i, 2) == "/*") {
      const std::size_t fin = script.find("*/", i + 2);
      i = fin == std::string_view::npos ? script.size() : fin + 2;
    } else if (script.substr(i, terminateur.size()) == terminateur) {
      std::string instruction = SansBlancs(courante);
      courante.clear();
      i += terminateur.size();
      if (CommenceParSetTerm(instruction)) {
        // The text after the first eight characters, trimmed: "SET TERM ^" makes "^" the
        // terminator.
        terminateur = SansBlancs(std::string_view(instruction).substr(8));
      } else if (!instruction.empty()) {
        instructions.push_back(std::move(instruction));
      }
    } else {
      courante.push_back(c);
      ++i;
    }
  }
  if (std::string reste = SansBlancs(courante); !reste.empty()) instructions.push_back(std::move(reste));
  return instructions;
}
