// The acknowledgement of a non-conformity before a download.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "transfer/TFormConform.h"

// Checks the dialog's fixed texts, then its checkbox gate. Each click on Check toggles whether
// BtnAccepte is enabled, so after three clicks it is enabled again and accepting gives 6.
TEST(FormConform, AccepterNEstPossibleQuEngageEtChaqueSortieASonResultat) {
  TFormConform dialogue(nullptr);
  EXPECT_EQ(dialogue.windowTitle(), QStringLiteral("NON CONFORMITE"));
  EXPECT_EQ(
      dialogue.Memo1->toPlainText().split('\n'),
      (QStringList{QStringLiteral(u"La configuration que vous vous apprétez à télécharger"),
                   QStringLiteral(u"comporte des options non conforme à la norme "),
                   QStringLiteral("francaise!"), QString(),
                   QStringLiteral(u"Si vous désirez utiliser cette configuration vous devez "),
                   QStringLiteral("retirer la vignette NF du CMSI.")}));
  EXPECT_TRUE(dialogue.Memo1->font().bold());
  EXPECT_EQ(dialogue.Check->text(),
            QStringLiteral(u"je m'engage à retirer la vignette  NF du CMSI"));
  EXPECT_EQ(dialogue.BtnAccepte->text(), QStringLiteral(u"J'accepte"));
  EXPECT_EQ(dialogue.BtnRefuse->text(), QStringLiteral(u"Je refuse"));
  // Equal minimum and maximum sizes mean the dialog cannot be resized.
  EXPECT_EQ(dialogue.minimumSize(), dialogue.maximumSize());

  EXPECT_FALSE(dialogue.BtnAccepte->isEnabled());
  dialogue.Check->click();
  EXPECT_TRUE(dialogue.BtnAccepte->isEnabled());
  dialogue.Check->click();
  EXPECT_FALSE(dialogue.BtnAccepte->isEnabled());
  dialogue.Check->click();
  dialogue.BtnAccepte->click();
  EXPECT_EQ(dialogue.result(), TFormConform::ResultatAccepte);
  EXPECT_EQ(TFormConform::ResultatAccepte, 6);

  // Refusing on the same dialog replaces the accepted result with 7.
  dialogue.BtnRefuse->click();
  EXPECT_EQ(dialogue.result(), TFormConform::ResultatRefuse);
  EXPECT_EQ(TFormConform::ResultatRefuse, 7);
  // Closed any other way: neither.
  dialogue.show();
  dialogue.close();
  EXPECT_EQ(dialogue.result(), QDialog::Rejected);
}
