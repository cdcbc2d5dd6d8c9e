/*
 * Turns a system error number into the end of a French sentence naming the place: several numbers
 * share one wording, and any other falls back to the standard library's message for that number.
 */
#include "platform/RaisonSysteme.h"

#include <cerrno>
#include <system_error>

QString RaisonSysteme(int erreur, const QString& lieu) {
  switch (erreur) {
    // A file grown past the size the system allows is refused as a full disk is.
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return QStringLiteral(u"le disque qui porte « %1 » est plein.").arg(lieu);
    case EACCES:
    case EPERM:
      return QStringLiteral(u"le programme n'a pas les droits d'accès à « %1 ».").arg(lieu);
    case EROFS:
      return QStringLiteral(u"« %1 » est en lecture seule.").arg(lieu);
    case EIO:
      return QStringLiteral(u"le disque qui porte « %1 » ne répond plus (erreur de lecture ou "
                            u"d'écriture).")
          .arg(lieu);
    // A missing file, or a path part that is no folder, both read as a missing folder.
    case ENOENT:
    case ENOTDIR:
      return QStringLiteral(u"le dossier de « %1 » n'existe pas.").arg(lieu);
    case EISDIR:
      return QStringLiteral(u"« %1 » est un dossier.").arg(lieu);
    default:
      return QStringLiteral(u"le système refuse l'accès à « %1 » (%2).")
          .arg(lieu, QString::fromStdString(std::generic_category().message(erreur)));
  }
}
