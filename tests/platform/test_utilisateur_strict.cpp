// The scripted user of the tests is strict: what a test did not script is named at its end, and
// what it scripted or took is not.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDrag>

#include "tests/commun/InteractionScriptee.h"

namespace {

TEST(UtilisateurStrict, NommeCeQueLeTestNAPasScripte) {
  TInteractionScriptee utilisateur;  // not installed: the test's own user stays clean
  QDialog dialogue;
  dialogue.setWindowTitle(QStringLiteral("Propriétés"));

  EXPECT_EQ(utilisateur.Boite(QStringLiteral("Pris"), TBoutons::Ok, TIcone::Aucune, {}),
            TReponse::Ok);
  EXPECT_EQ(utilisateur.Prendre().size(), 1u);
  utilisateur.Reponses.push_back(TReponse::Oui);
  EXPECT_EQ(utilisateur.Boite(QStringLiteral("Répondue ?"), TBoutons::OuiNon, TIcone::Question,
                              {}),
            TReponse::Oui);
  EXPECT_TRUE(utilisateur.Imprevus().empty());

  EXPECT_EQ(utilisateur.Boite(QStringLiteral("Oubliée"), TBoutons::Ok, TIcone::Erreur, {}),
            TReponse::Ok);
  EXPECT_EQ(utilisateur.Boite(QStringLiteral("Sans réponse ?"), TBoutons::OuiNonAnnuler,
                              TIcone::Question, {}),
            TReponse::Annuler);
  EXPECT_EQ(utilisateur.FichierAOuvrir(QStringLiteral("Ouvrir"), {}, {}), std::nullopt);
  EXPECT_EQ(utilisateur.Montrer(dialogue), QDialog::Rejected);
  QDrag glisse(&dialogue);
  utilisateur.Glisser(glisse);
  utilisateur.Fichiers.push_back(std::nullopt);
  utilisateur.Dialogues.push_back([](QDialog&) { return 1; });
  utilisateur.Reponses.push_back(TReponse::Non);
  utilisateur.Glisses.push_back([](QDrag&) {});

  EXPECT_EQ(utilisateur.Imprevus(),
            (std::vector<QString>{QStringLiteral("box \"Oubliée\""),
                                  QStringLiteral("question \"Sans réponse ?\""),
                                  QStringLiteral("file chooser \"Ouvrir\""),
                                  QStringLiteral("dialog QDialog \"Propriétés\""),
                                  QStringLiteral("drag"),
                                  QStringLiteral("1 scripted answer(s) never asked for"),
                                  QStringLiteral("1 scripted file(s) never asked for"),
                                  QStringLiteral("1 scripted dialog(s) never shown"),
                                  QStringLiteral("1 scripted drag(s) never started")}));
  // Taking the boxes accepts them; the scripts left over still count.
  EXPECT_EQ(utilisateur.PrendreTextes().size(), 3u);
  EXPECT_EQ(utilisateur.Imprevus().size(), 7u);
}

}  // namespace
