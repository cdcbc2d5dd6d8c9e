#include "transfer/RefusAcces.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/DroitsPeripherique.h"
#include "platform/PortSerie.h"
#include "transfer/liaison/TUSB.h"

namespace {

QString Texte(const std::filesystem::path& chemin) { return QString::fromStdString(chemin); }

QString LigneRefus(const QString& nom, const QString& remede) {
  return QStringLiteral(u"Accès refusé à %1 : %2").arg(nom, remede);
}

QString AvecPeripherique(const QString& nom, const QString& peripherique) {
  return QStringLiteral("%1 (%2)").arg(nom, peripherique);
}

// A device opens for the members of its group when that group may read and write it; any other
// device is a matter for the administrator.
QString RemedeSerie(const TDroitsPeripherique& droits) {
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
  return QStringLiteral("%1").arg(valeur, 4, 16, QLatin1Char('0'));
}

}  // namespace

std::optional<TRefusAcces> RefusPortSerie(const std::string& nomPort, int erreur) {
  const bool refuse = AccesRefuse(erreur);
  if (!refuse && !PortOccupe(erreur)) return std::nullopt;
  const std::optional<std::filesystem::path> chemin = CheminPortSerie(nomPort);
  if (!chemin) return std::nullopt;
  const TDroitsPeripherique droits = DroitsPeripherique(*chemin);
  const QString nom = QString::fromStdString(nomPort);
  if (!refuse)
    return TRefusAcces{QStringLiteral(u"Port %1 occupé par un autre programme.")
                           .arg(AvecPeripherique(nom, Texte(droits.Chemin))),
                       nom, {}};
  const QString remede = RemedeSerie(droits);
  return TRefusAcces{LigneRefus(AvecPeripherique(nom, Texte(droits.Chemin)), remede), nom, remede};
}

TRefusAcces RefusCentraleUsb(const TRefusUsb& refus, int idVendeur, int idProduit) {
  const QString peripherique = QString::fromStdString(refus.Peripherique);
  if (refus.Code == -EBUSY)
    return {QStringLiteral(u"Centrale USB (%1) occupée par un autre programme.").arg(peripherique),
            QStringLiteral("la centrale USB"), {}};
  const QString remede =
      QStringLiteral(u"installez la règle udev de Brenlow-PC pour les identifiants %1:%2 "
                     u"(./brenlow.sh run l'installe), puis débranchez et rebranchez la centrale.")
          .arg(Identifiant(idVendeur), Identifiant(idProduit));
  const QString nom = QStringLiteral("la centrale USB");
  return {LigneRefus(AvecPeripherique(nom, peripherique), remede), nom, remede};
}

QStringList ConclusionRefus(const std::vector<TRefusAcces>& refus) {
  // Each remedy with the ports it concerns, in the order met.
  std::vector<std::pair<QString, QStringList>> parRemede;
  for (const TRefusAcces& r : refus) {
    if (r.Remede.isEmpty()) continue;
    auto groupe = std::find_if(parRemede.begin(), parRemede.end(),
                               [&](const auto& g) { return g.first == r.Remede; });
    if (groupe == parRemede.end()) groupe = parRemede.insert(parRemede.end(), {r.Remede, {}});
    if (!groupe->second.contains(r.Nom)) groupe->second.append(r.Nom);
  }
  QStringList lignes;
  for (const auto& [remede, noms] : parRemede)
    lignes.append(LigneRefus(noms.join(QStringLiteral(", ")), remede));
  return lignes;
}
