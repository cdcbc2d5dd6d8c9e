/*
 * Makes line edits into access-code fields and checks a pair of codes. The validator never refuses
 * anything, so the textChanged handler alone rejects a wrong letter, and it does so by emptying
 * the whole field.
 */
#include "ui/CodesAcces.h"

#include <QLineEdit>
#include <QValidator>

#include "platform/Interaction.h"
#include "resources/TexteMulti.h"

namespace {

constexpr int LongueurCode = 4;

// Typed letters become capitals; the letter check itself runs on every change of the text.
class MajusculesCode final : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& texte, int&) const override {
    // Typed "ab" becomes "AB" before textChanged fires, so lower-case A to D pass.
    texte = texte.toUpper();
    return Acceptable;
  }
};

bool LettresDeCode(const QString& texte) {
  // An empty text passes.
  for (const QChar c : texte)
    if (c < QLatin1Char('A') || c > QLatin1Char('D')) return false;
  return true;
}

}  // namespace

void PreparerEditCode(QLineEdit* edit, int texteRefus) {
  edit->setMaxLength(LongueurCode);
  edit->setValidator(new MajusculesCode(edit));
  QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, texteRefus](const QString& texte) {
    if (LettresDeCode(texte)) return;
    // Clearing fires textChanged again with an empty text, which passes, so the handler does not
    // loop.
    edit->clear();
    AfficherMessage(TexteMulti(texteRefus));
  });
}

bool CodesComplets(const QLineEdit* niveau2, const QLineEdit* niveau3) {
  // Each field must hold exactly four characters; three in either one shows the message.
  if (niveau2->text().size() == LongueurCode && niveau3->text().size() == LongueurCode) return true;
  AfficherMessage(TexteMulti(TexteCodesDeQuatreLettres));
  return false;
}
