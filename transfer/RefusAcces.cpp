/*
 * Turns a failed open into one line for the transfer window. The serial path sorts the system
 * error, finds the port's device and its permissions, and then picks between a busy message and a
 * permission remedy. The USB path gives the busy message for the refusal's busy code and otherwise
 * points to the udev rule for the panel's identifiers. Both paths share the busy remedy and the
 * "Accès refusé" line.
 */
#include "transfer/RefusAcces.h"

#include <cerrno>

#include "platform/DroitsPeripherique.h"
#include "platform/PortSerie.h"
#include "resources/TexteMulti.h"
#include "transfer/liaison/TUSB.h"

namespace {

QString Texte(const std::filesystem::path& chemin) { return QString::fromStdString(chemin); }

QString LigneRefus(const QString& nom, const QString& remede) {
  return QStringLiteral(u"Accès refusé à %1 : %2").arg(nom, remede);
}

QString AvecPeripherique(const QString& nom, const QString& peripherique) {
  return QStringLiteral("%1 (%2)").arg(nom, peripherique);
}

// The port is free again once the program holding it has let it go.
QString RemedeOccupe() {
  return QStringLiteral(u"fermez le programme qui l'utilise, puis cliquez de nouveau sur %1.")
      .arg(TexteMulti(TexteConnecter));
}

// A device opens for the members of its group when that group may read and write it; any other
// device is a matter for the administrator.
QString RemedeSerie(const TDroitsPeripherique& droits) {
  // The group remedy needs both a group name and read-write rights for the group. For example, a
  // device of group dialout with group rw gives the usermod line naming dialout and the current
  // user.
  if (droits.GroupeLitEtEcrit && !droits.Groupe.empty()) {
    const QString groupe = QString::fromStdString(droits.Groupe);
    return QStringLiteral(u"ajoutez votre compte au groupe %1 (sudo usermod -aG %1 %2), puis "
                          u"fermez votre session et rouvrez-la.")
        .arg(groupe, QString::fromStdString(NomUtilisateur()));
  }
  return QStringLiteral(u"demandez à l'administrateur du poste les droits de lecture et "
                        u"d'écriture sur %1.")
      .arg(Texte(droits.Chemin));
}

QString Identifiant(int valeur) {
  // Four hex digits, zero-padded: 1027 gives "0403".
  return QStringLiteral("%1").arg(valeur, 4, 16, QLatin1Char('0'));
}

}  // namespace

std::optional<QString> RefusPortSerie(const std::string& nomPort, int erreur) {
  const bool refuse = AccesRefuse(erreur);
  // Only a refused or busy error gets a line. Any other error gives nothing, as the header says of
  // a port that has gone.
  if (!refuse && !PortOccupe(erreur)) return std::nullopt;
  const std::optional<std::filesystem::path> chemin = CheminPortSerie(nomPort);
  // A name with no device path also gives nothing.
  if (!chemin) return std::nullopt;
  const TDroitsPeripherique droits = DroitsPeripherique(*chemin);
  const QString port = AvecPeripherique(QString::fromStdString(nomPort), Texte(droits.Chemin));
  if (!refuse)
    return QStringLiteral(u"Port %1 occupé par un autre programme : %2").arg(port, RemedeOccupe());
  return LigneRefus(port, RemedeSerie(droits));
}

QString RefusCentraleUsb(const TRefusUsb& refus, int idVendeur, int idProduit) {
  const QString peripherique = QString::fromStdString(refus.Peripherique);
  // Only -EBUSY counts as busy; every other code is treated as a permission refusal.
  if (refus.Code == -EBUSY)
    return QStringLiteral(u"Centrale USB (%1) occupée par un autre programme : %2")
        .arg(peripherique, RemedeOccupe());
  const QString remede =
      QStringLiteral(u"installez la règle udev de Brenlow-PC pour les identifiants %1:%2 "
                     u"(./brenlow.sh run l'installe), puis débranchez et rebranchez la centrale.")
          .arg(Identifiant(idVendeur), Identifiant(idProduit));
  return LigneRefus(AvecPeripherique(QStringLiteral("la centrale USB"), peripherique), remede);
}
