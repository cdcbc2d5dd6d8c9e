#include "database/LectureParallele.h"

#include <algorithm>
#include <system_error>

#include "database/LectureProjet.h"
#include "database/LimitesReference.h"

namespace {

// Rows a batch holds: the load waits for the first one only.
constexpr std::size_t TailleLot = 256;

// The largest node id of the batch joined to the largest so far.
std::optional<std::int64_t> PlusGrand(std::optional<std::int64_t> jusquIci,
                                      const std::vector<TInsertion>& lot) {
  for (const TInsertion& insertion : lot) {
    if (!jusquIci) return std::nullopt;
    if (insertion.Table != "ADRESSE") continue;
    const auto colonne =
        std::find(insertion.Colonnes.begin(), insertion.Colonnes.end(), "IDADRESSE");
    if (colonne == insertion.Colonnes.end()) return std::nullopt;
    const std::int64_t* identifiant =
        std::get_if<std::int64_t>(&insertion.Valeurs[colonne - insertion.Colonnes.begin()]);
    if (identifiant == nullptr) return std::nullopt;
    jusquIci = std::max(*jusquIci, *identifiant);
  }
  return jusquIci;
}

}  // namespace

TLectureParallele::TLectureParallele(std::string_view octets,
                                     const TColonnesConfiguration& colonnes)
    : octets_(octets), colonnes_(colonnes) {
  try {
    fil_ = std::thread([this] { Lire(); });
  } catch (const std::system_error&) {
    // No thread to be had: the whole file is read here, before the load.
    Lire();
  }
}

TLectureParallele::~TLectureParallele() {
  arret_ = true;
  if (fil_.joinable()) fil_.join();
}

void TLectureParallele::Publier(std::vector<TInsertion> lot, bool dernier) {
  {
    const std::lock_guard verrou(garde_);
    if (!lot.empty()) lots_.push_back(std::move(lot));
    derniers_ = derniers_ || dernier;
  }
  publie_.notify_one();
}

void TLectureParallele::Lire() {
  TVerdictLecture verdict;
  try {
    TDecoupageProjet decoupage(octets_);
    std::string instruction;
    int ligne = 0;
    std::size_t instructions = 0;
    std::vector<TInsertion> lot;
    std::vector<int> lignes;
    // The first statement that is not a row of the configuration ends the rows; the rest is
    // still split, for a text a "|" cut and for the CRC line.
    bool refusee = false;
    auto publier = [&](bool dernier) {
      std::vector<std::string> horsLimites = ValeursReferenceHorsLimites(lot, lignes);
      verdict.HorsLimites.insert(verdict.HorsLimites.end(),
                                 std::make_move_iterator(horsLimites.begin()),
                                 std::make_move_iterator(horsLimites.end()));
      verdict.PlusGrandIdentifiant = PlusGrand(verdict.PlusGrandIdentifiant, lot);
      Publier(std::move(lot), dernier);
      lot.clear();
      lignes.clear();
    };
    while (decoupage.Suivante(instruction, ligne)) {
      ++instructions;
      if (refusee) continue;
      if (arret_) {
        // Nobody waits for the rest.
        Publier({}, true);
        return;
      }
      TInstructionLue lue = LireInstruction(instruction, colonnes_);
      if (lue.Verdict != TVerdictInstruction::Conforme) {
        if (lue.Verdict == TVerdictInstruction::TexteRefuse)
          verdict.TexteIllisible = std::pair(ligne, std::move(lue.Texte));
        refusee = true;
        publier(true);
        continue;
      }
      lot.push_back(std::move(lue.Insertion));
      lignes.push_back(ligne);
      if (lot.size() == TailleLot) publier(false);
    }
    if (!refusee) publier(true);
    const TFinProjet fin = decoupage.Fin();
    // In the order the loader has always judged a file.
    if (fin.LigneCoupee) {
      verdict.TexteIllisible = std::pair(*fin.LigneCoupee, fin.TexteCoupe);
      verdict.HorsLimites.clear();
    } else if (refusee || !fin.LigneCrcCorrecte || instructions == 0) {
      verdict.HorsLimites.clear();
    } else {
      verdict.Accepte = verdict.HorsLimites.empty();
    }
  } catch (...) {
    exception_ = std::current_exception();
  }
  verdict_ = std::move(verdict);
  Publier({}, true);
}

std::vector<TInsertion> TLectureParallele::Suivantes() {
  std::unique_lock verrou(garde_);
  publie_.wait(verrou, [this] { return !lots_.empty() || derniers_; });
  if (lots_.empty()) return {};
  std::vector<TInsertion> lot = std::move(lots_.front());
  lots_.pop_front();
  return lot;
}

TVerdictLecture TLectureParallele::Verdict() {
  if (fil_.joinable()) fil_.join();
  if (exception_) std::rethrow_exception(exception_);
  return verdict_;
}
