/*
 * Works out each section's image offset from the counts, placing every entry just after the one
 * laid out before it. Then writes the directory and the header in their byte form.
 */
#include "transfer/RepertoireImage.h"

#include "model/Limites.h"
#include "transfer/fichier/TFichier.h"

TRepertoireImage CalculerRepertoire(const TComptesImage& c) {
  TRepertoireImage r{};
  // Entry n goes in element n - 1. All 19 numbers are set below, so no element keeps its zero
  // default.
  const auto poser = [&r](int entree, int offset, int tailleEnreg) {
    r[static_cast<std::size_t>(entree - 1)] = {offset, tailleEnreg};
  };
  const int debut = TailleEnteteImage + TailleRepertoire;
  poser(1, debut, 0);
  poser(2, debut + TailleBloc1, 0);
  poser(3, OffsetEntree(r, 2) + TailleBloc2, TailleEnregItem);
  // One item record for each function and each multi-link channel, F + V records of
  // TailleEnregItem bytes.
  poser(4, OffsetEntree(r, 3) + TailleEnregItem * (c.F + c.V), TailleEnregModule);
  poser(5, OffsetEntree(r, 4) + TailleEnregModule * c.M, TailleEnregVoie);
  poser(6, OffsetEntree(r, 5) + NbVoiesModule * TailleEnregVoie * c.M, TailleEnregSousAdresse);
  // An empty entry, at the offset of the next one.
  poser(7, OffsetEntree(r, 6) + TailleEnregSousAdresse * c.R, 0);
  // Entry 8 has the same offset as entry 7 because entry 7 takes no space.
  poser(8, OffsetEntree(r, 7), 2);
  poser(9, OffsetEntree(r, 8) + TailleTableJbusVoies, 2);
  poser(10, OffsetEntree(r, 9) + TailleTableJbusFonctions, TailleEnregECS);
  poser(11, OffsetEntree(r, 10) + TailleEnregECS * c.E, TailleEnregZone);
  poser(12, OffsetEntree(r, 11) + TailleEnregZone * c.Z, TailleIndexNemro);
  poser(13, OffsetEntree(r, 12) + TailleIndexNemro * c.N, 0);
  poser(14, OffsetEntree(r, 13) + c.B, 0);
  poser(15, OffsetEntree(r, 14) + c.L, 0);
  poser(17, OffsetEntree(r, 15) + c.D, TailleLienDistant);
  poser(18, OffsetEntree(r, 17) + TailleLienDistant * c.X, TailleEnteteReseau);
  poser(19, OffsetEntree(r, 18) + TailleEnteteReseau, TailleEnregReseau);
  // The scenario section is placed after both network sections.
  poser(16, OffsetEntree(r, 19) + TailleEnregReseau * c.P, 0);
  return r;
}

void EcrireRepertoire(const TRepertoireImage& repertoire, TFichier& fichier) {
  for (const TEntreeRepertoire& entree : repertoire) {
    fichier.EcrireLong(static_cast<std::uint32_t>(entree.Offset));
    // The record size is kept to its low byte; the offset takes four bytes.
    fichier.EcrireOctet(static_cast<std::uint8_t>(entree.TailleEnreg));
  }
}

void EcrireEnteteImage(int tailleTotale, TFichier& fichier) {
  fichier.EcrireLong(TailleEnteteImage);
  fichier.EcrireLong(static_cast<std::uint32_t>(tailleTotale));
  // 64 minus the two 4-byte fields leaves 56 zero bytes.
  fichier.Remplir(0, TailleEnteteImage - 8);
}
