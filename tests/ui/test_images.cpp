// The pictures the panes and lists ask for by name or index all exist.
#include <gtest/gtest.h>

#include "resources/ImagesListe.h"
#include "resources/ImagesMateriel.h"

namespace {

TEST(Images, ChaqueNomDemandeAUneImage) {
  for (const char* nom :
       {"ImageFctCp", "ImageFctSCp", "ImageFctCatB", "ImageFctRupt", "ImageFctSBtn",
        "ImageFctUGAIGH", "ImageFctRepInf", "ImageFctMask", "ImageFctAT", "ImageUGA", "ImageKOVA",
        "ImageDM", "ImageCP", "ImageEntreeNS", "ImageAlarmTech", "ImageDas", "ImageSirene",
        "ImageRelais", "ImageNonUtil", "ImageAlim", "ImageEntreeSys", "ImageSortieSys", "ImageEntree",
        "ImageSortie", "Fond1",
        "Fond2", "LogoKel", "ImageMenu"})
    EXPECT_FALSE(BitmapRessource(nom).isNull()) << nom;
  EXPECT_TRUE(BitmapRessource("ImageInconnue").isNull());
  // The frame drawn over a card by the selection stays inside the card.
  EXPECT_GE(BitmapRessource("ImageFctCp").width(), 189);
  EXPECT_GE(BitmapRessource("ImageUGA").height(), 150);
  EXPECT_EQ(BitmapRessource("LogoKel").size(), QSize(18, 16));
}

TEST(Images, LaListeDImagesVaDeUnAQuinze) {
  for (int index = 1; index <= 15; ++index) EXPECT_FALSE(IconeListe(index).isNull()) << index;
  EXPECT_TRUE(IconeListe(0).isNull());
  EXPECT_TRUE(IconeListe(16).isNull());
}

}  // namespace
