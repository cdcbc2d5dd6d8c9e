#include "platform/Reglages.h"

#include <QMap>
#include <QSettings>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/Fichiers.h"
#include "platform/MiseEnPlace.h"
#include "platform/NouveauFichier.h"

namespace {

QString& FichierReglages() {
  static QString fichier;
  return fichier;
}

std::unique_ptr<QSettings> OuvrirReglages() {
  if (!FichierReglages().isEmpty())
    return std::make_unique<QSettings>(FichierReglages(), QSettings::IniFormat);
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                     QStringLiteral("Valtoria"), QStringLiteral("Brenlow"));
}

QMap<QString, QString> Valeurs(const QSettings& reglages) {
  QMap<QString, QString> valeurs;
  for (const QString& nom : reglages.allKeys()) valeurs[nom] = reglages.value(nom).toString();
  return valeurs;
}

// The library reads a settings file again only when its size or its time, to the millisecond,
// changed: the new file of the same size as the one it replaces gets a later time if needed.
void MarquerNouveau(const std::filesystem::path& fichier, const std::filesystem::path& nouveau) {
  struct stat avant {}, apres {};
  if (::stat(fichier.c_str(), &avant) != 0 || ::stat(nouveau.c_str(), &apres) != 0 ||
      avant.st_size != apres.st_size || avant.st_mtim.tv_sec != apres.st_mtim.tv_sec ||
      avant.st_mtim.tv_nsec / 1000000 != apres.st_mtim.tv_nsec / 1000000)
    return;
  timespec temps[2] = {{0, UTIME_OMIT}, {apres.st_mtim.tv_sec + 1, 0}};
  ::utimensat(AT_FDCWD, nouveau.c_str(), temps, 0);
}

}  // namespace

std::optional<QString> LireReglage(const QString& nom) {
  const auto reglages = OuvrirReglages();
  if (!reglages->contains(nom)) return std::nullopt;
  return reglages->value(nom).toString();
}

std::optional<QString> EcrireReglages(const std::vector<std::pair<QString, QVariant>>& valeurs) {
  namespace fs = std::filesystem;
  const auto reglages = OuvrirReglages();
  const fs::path fichier(reglages->fileName().toStdU16String());
  QMap<QString, QString> attendues = Valeurs(*reglages);
  for (const auto& [nom, valeur] : valeurs) attendues[nom] = valeur.toString();
  // The settings library renames its file over the old one without looking whether its last
  // bytes reached the disk, and keeps in memory what it could not write. So it writes a copy
  // under a name of its own, which is read back whole under a name it has never read, put on the
  // disk, and only then renamed over the file.
  const fs::path copie = NomProvisoire(fichier, "reglages");
  const fs::path relue = NomProvisoire(fichier, "relus");
  const auto echec = [&](int erreur) -> std::optional<QString> {
    std::error_code ignoree;
    fs::remove(copie, ignoree);
    fs::remove(relue, ignoree);
    return QStringLiteral(u"Les réglages du programme ne peuvent pas être enregistrés dans "
                          u"« %1 » : %2")
        .arg(QString::fromStdU16String(fichier.u16string()), RaisonEcriture(erreur, fichier));
  };
  std::error_code erreur;
  fs::create_directories(fichier.parent_path(), erreur);
  // The file keeps the access it was given (it may hold the database's password).
  std::optional<fs::perms> droits;
  if (const fs::perms existants = fs::status(fichier, erreur).permissions(); !erreur)
    droits = existants;
  if (const int refus = EcrireNouveauFichier(
          copie, LireFichier(fichier).value_or(std::string()), false, droits))
    return echec(refus);
  bool ecrite = false;
  {
    QSettings ecriture(QString::fromStdU16String(copie.u16string()), QSettings::IniFormat);
    for (const auto& [nom, valeur] : valeurs) ecriture.setValue(nom, valeur);
    ecriture.sync();
    ecrite = ecriture.status() == QSettings::NoError;
  }
  fs::rename(copie, relue, erreur);
  if (erreur) return echec(erreur.value());
  // The folder took the copy a moment ago: a copy that lost its end lacked room.
  if (!ecrite || Valeurs(QSettings(QString::fromStdU16String(relue.u16string()),
                                   QSettings::IniFormat)) != attendues)
    return echec(ENOSPC);
  MarquerNouveau(fichier, relue);
  if (const int refus = MettreEnPlace(relue, fichier)) return echec(refus);
  return std::nullopt;
}

bool EcrireReglage(const QString& nom, const QVariant& valeur) {
  return !EcrireReglages({{nom, valeur}});
}

void FixerFichierReglages(const QString& chemin) { FichierReglages() = chemin; }
