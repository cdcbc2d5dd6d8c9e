/*
 * Builds the non-conformity warning dialog: an icon, a bold read-only message, a pledge check box
 * and two buttons. "J'accepte" starts disabled, CheckClick enables it only while the box is
 * ticked, and each button ends the dialog with its own result code.
 */
#include "transfer/TFormConform.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/Placement.h"

TFormConform::TFormConform(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("NON CONFORMITE"));
  Image1 = new QLabel(this);
  Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setReadOnly(true);
  QFont gras = Memo1->font();
  gras.setBold(true);
  Memo1->setFont(gras);
  Memo1->setPlainText(
      QStringLiteral(u"La configuration que vous vous apprétez à télécharger\n"
                     u"comporte des options non conforme à la norme \n"
                     u"francaise!\n"
                     u"\n"
                     u"Si vous désirez utiliser cette configuration vous devez \n"
                     u"retirer la vignette NF du CMSI."));
  Memo1->setMinimumSize(440, 130);

  Check = new QCheckBox(QStringLiteral(u"je m'engage à retirer la vignette  NF du CMSI"), this);
  BtnAccepte = new QPushButton(QStringLiteral(u"J'accepte"), this);
  // It stays disabled until the pledge is ticked, so it cannot be pressed first.
  BtnAccepte->setEnabled(false);
  BtnRefuse = new QPushButton(QStringLiteral(u"Je refuse"), this);
  // As the default button, Enter refuses.
  BtnRefuse->setDefault(true);

  auto* haut = new QHBoxLayout;
  haut->addWidget(Image1, 0, Qt::AlignTop);
  haut->addWidget(Memo1, 1);
  auto* disposition = new QVBoxLayout(this);
  disposition->addLayout(haut);
  disposition->addWidget(Check);
  disposition->addLayout(RangeeBoutons({BtnAccepte, BtnRefuse}));

  // toggled fires on both ticking and unticking, so unticking disables the button again.
  connect(Check, &QCheckBox::toggled, this, &TFormConform::CheckClick);
  connect(BtnAccepte, &QPushButton::clicked, this, [this] { done(ResultatAccepte); });
  connect(BtnRefuse, &QPushButton::clicked, this, [this] { done(ResultatRefuse); });
  CentrerSurEcran(this);
  // The size reached once the layout is built is fixed, so the dialog cannot be resized.
  setFixedSize(size());
}

void TFormConform::CheckClick() { BtnAccepte->setEnabled(Check->isChecked()); }
