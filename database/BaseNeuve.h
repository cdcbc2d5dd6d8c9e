#pragma once
// The database an open loads a project file into: a copy of an empty database (kept beside the
// session's as its model, made once under the same care as the session's first creation), under
// a name of its own in the same folder. Once the load is kept it takes the place of the session's
// database in one rename, and the session attaches to it: the configuration on screen is never
// deleted row by row, and a stop at any moment leaves the session's file either the old database
// or the new one, whole. Until then the session's database is left as it stood.
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class FireBEmbed;

// The empty database kept beside the session's database as the model of every copy.
std::filesystem::path ModeleBaseNeuve(const std::filesystem::path& base);
// The word of the copies' names beside the database.
inline constexpr std::string_view MotCopieOuverture = "ouverture";

class TBaseNeuve {
 public:
  // Copies the model (making it first when needed, and again in its place when it is unfit: made
  // from another schema, damaged, without tables or holding rows) and attaches a session of its
  // own to the copy; on failure Session() is null and SignalerEchec tells why the file named
  // cannot be opened.
  TBaseNeuve(FireBEmbed* base, const std::string& fichier);
  // Detaches and deletes the copy unless it took the session's place.
  ~TBaseNeuve();
  TBaseNeuve(const TBaseNeuve&) = delete;
  TBaseNeuve& operator=(const TBaseNeuve&) = delete;

  // The session on the copy, null when it could not be made.
  FireBEmbed* Session() const { return neuve_.get(); }
  // Puts the copy, its load committed, in place of the session's database and attaches the
  // session to it. False, the user told, when it could not: the session then keeps its database
  // when the rename failed, and is lost when its own file could not be attached again.
  bool Permuter();
  // Tells why the copy could not be made (the open tells it in its turn, after the backup's word).
  void SignalerEchec() const;

 private:
  // A model that could not be made, why told naming it.
  struct TModeleImpossible {
    QString Raison;
  };
  // Copies the model under the copy's name and attaches the copy: why the model is unfit (the
  // copy then deleted), or nothing. What the system refuses of the copy itself passes as its
  // error.
  std::optional<QString> Copier(const std::filesystem::path& modele);
  // Makes the model, under the creation lock: when missing, or again in place of one unfit for the
  // reason given (which the log tells).
  void Refaire(const std::filesystem::path& modele, const QString& defaut);
  // Detaches and deletes the copy.
  void Effacer();

  FireBEmbed* base_;
  std::string fichier_;
  std::filesystem::path chemin_;
  std::unique_ptr<FireBEmbed> neuve_;
  QString echec_;
};
