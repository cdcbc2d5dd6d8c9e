#include "resources/TexteMulti.h"

#include <algorithm>
#include <iterator>

#include "platform/Ansi.h"

namespace {

struct TexteNumerote {
  int numero;
  const char16_t* texte;
};

// The program's French texts, by name (resources/TexteMulti.h gives each name its number), sorted
// by number. Numbers missing from the table have no text.
// Shapes the callers rely on: a text followed by a number or a name ends with a blank; a text
// appended straight after another text or a number starts with one; Yes/No questions end with
// "?". Every character must exist in Windows-1252 (the 8-bit variant is used for message boxes,
// model descriptions and reports).
constexpr TexteNumerote Textes[] = {
    // Main window: caption, menus, toolbar, add and delete buttons, pane titles.
    {TexteNomProgramme, u"Brenlow-PC"},
    {TexteMenuFichier, u"Fichier"},
    {TexteMenuInformations, u"Informations"},
    {TexteMenuOuvrir, u"Ouvrir..."},
    {TexteMenuNouveau, u"Nouveau..."},
    {TexteMenuEnregistrer, u"Enregistrer"},
    {TexteMenuEnregistrerSous, u"Enregistrer sous..."},
    {TexteMenuFermer, u"Fermer"},
    {TexteBoutonCMSI, u"CMSI"},
    {TexteBoutonECS, u"ECS"},
    {TexteAjouter, u"Ajouter"},
    {TexteSupprimer, u"Supprimer"},
    {TexteEntrees, u"Entrées"},
    {TexteSorties, u"Sorties"},
    {TexteVoletBus, u"Bus"},
    {TexteElementsLies, u"Éléments liés"},
    {TexteVoletZone, u"Zone"},
    {TexteCommandesDeLaZone, u"Fonctions et UGA commandées par la zone"},
    // Closing the program.
    {TexteFermetureEnCours, u"Fermeture en cours..."},
    {TexteLiberationConfiguration, u"Libération de la configuration..."},
    {TexteEnregistrerModifications,
     u"La configuration a été modifiée.\nVoulez-vous l'enregistrer ?"},
    // Deleting a panel, the number choosers and the tree popup.
    {TexteSupprimerCentrale,
     u"ATTENTION, toute la configuration de la centrale sera perdue !\n"
     u"Voulez-vous supprimer cette centrale ?"},
    {TexteAucunChoix, u"Annuler"},
    {TexteProprietes, u"Propriétés..."},
    // File commands and status bar (the panel's number follows the two loading texts).
    {TexteChargementImpossible, u"Impossible de charger la configuration."},
    {TexteEnregistrementEnCours, u"Enregistrement en cours..."},
    {TexteChargementCMSI, u"Chargement du CMSI "},
    {TexteChargementECS, u"Chargement de l'ECS "},
    {TexteRestaurationLiens, u"Restauration des liens..."},
    // Information box: each label is followed directly by its value.
    {TexteInfoConfiguration, u"Configuration : "},
    {TexteInfoVersionConfiguration, u"Version de la configuration : "},
    {TexteInfoDateCreation, u"Date de création : "},
    {TexteInfoInstallateur, u"Installateur : "},
    {TexteInfoDateModification, u"Date de modification : "},
    {TexteInfoVersionFichier, u"Version du fichier : "},
    {TexteReconstruction, u"Reconstruction de la configuration..."},
    // Add buttons of the panel, bus and rack pages.
    {TexteAjouterUneZone, u"Ajouter une zone"},
    {TexteAjouterUnRack, u"Ajouter un rack"},
    // Tree labels, each followed directly by a number.
    {TexteIntituleCMSI, u"CMSI "},
    {TexteIntituleECS, u"ECS "},
    {TexteIntituleBus, u"Bus "},
    {TexteIntituleModule, u"Module "},
    {TexteIntituleVoie, u"Voie "},
    {TexteIntituleSousAdresse, u"Sous-adresse "},
    {TexteIntituleRack, u"Rack "},
    {TexteIntituleFonction, u"Fonction "},
    {TexteIntituleUGA, u"UGA "},
    {TexteIntituleZone, u"Zone "},
    // Bus pane: add button, title of the module pictures (+ bus number) and of a channel panel
    // (TexteTitreVoieModule + module number + TexteTitreVoieNumero + channel number).
    {TexteAjouterUnModule, u"Ajouter un module"},
    {TexteModulesDuBus, u"Modules du bus "},
    {TexteTitreVoieModule, u"Module "},
    {TexteTitreVoieNumero, u" - Voie "},
    {TexteAjouterUneFonction, u"Ajouter une fonction"},
    {TexteAjouterUneUGA, u"Ajouter une UGA"},
    // Configuration dialog; the two defaults fill edits of at most 15 characters.
    {TexteProprietesConfiguration, u"Propriétés de la configuration"},
    {TexteAuteurParDefaut, u"Installateur"},
    {TexteAuteur, u"Auteur"},
    {TexteTitreParDefaut, u"Sans titre"},
    {TexteTitre, u"Titre"},
    // Buttons shared by the dialogs.
    {TexteAnnuler, u"Annuler"},
    {TexteValider, u"Valider"},
    // Start menu and please-wait window; TexteReprendre is followed by a blank and the
    // configuration's name.
    {TexteReprendre, u"Reprendre"},
    {TexteOuvertureImpossible, u"Le fichier de configuration n'a pas pu être ouvert."},
    {TexteChoixConfiguration, u"Choix de la configuration"},
    {TexteNouvelleConfiguration, u"Nouvelle configuration"},
    {TexteOuvrirUneConfiguration, u"Ouvrir une configuration"},
    {TexteChoixEmplacements, u"Choix des emplacements"},
    {TexteChoixNumeros, u"Choix des numéros"},
    {TexteChargementEnCours, u"Chargement en cours..."},
    // Zone dialog.
    {TexteProprietesZone, u"Propriétés de la zone"},
    {TexteLibelleZone, u"Libellé de la zone"},
    // CMSI dialog.
    {TexteProprietesCMSI, u"Propriétés du CMSI"},
    {TexteLibelleCMSI, u"Libellé du CMSI"},
    {TexteRack0, u"Rack 0 (32 fonctions)"},
    // Field-module label grid (TexteLigneModule is followed by the row number).
    {TexteLibellesModules, u"Libellés des modules"},
    {TexteLibelleEtAdresseModules, u"Libellé et adresse Modbus de chaque module"},
    {TexteLigneModule, u"Module "},
    // Function and channel dialogs. Slider labels join the value with TexteSecondes and
    // TexteMinutes without blanks of their own: "1" + TexteMinutes + "30" + TexteSecondes.
    {TexteTemporisationAlarmeRestreinte, u"Temporisation d'alarme restreinte"},
    {TexteLibelleTemporisation, u"Temporisation"},
    {TexteSecondes, u" s"},
    {TexteIllimitee, u"Illimitée"},
    {TexteMinutes, u" min "},
    {TexteDialogueFonction, u"Fonction"},
    {TexteLibelle, u"Libellé"},
    {TexteTypeDeFonction, u"Type"},
    {TexteGroupeDeBlocage, u"Groupe de blocage"},
    {TexteOptions, u"Options"},
    {TexteCadreTemporisations, u"Temporisations"},
    {TexteNumeroDuGroupe, u"Numéro du groupe"},
    {TexteZeroSeconde, u"0 s"},
    {TexteLibelleDuree, u"Durée"},
    {TexteAucuneOption, u"Aucune option"},
    {TexteModeMiroir, u"Mode miroir"},
    {TexteSynthese, u"Synthèse"},
    {TexteNormalementOuvert, u"Normalement ouvert"},
    {TexteNormalementFerme, u"Normalement fermé"},
    // Default field-module label: TexteLibelleRunaModule + row number + TexteLibelleRunaVoie +
    // channel number.
    {TexteLibelleRunaModule, u"Module "},
    {TexteLibelleRunaVoie, u" voie "},
    // Channel dialog.
    {TexteDialogueVoie, u"Voie"},
    {TexteTypeDeVoie, u"Type de voie"},
    {TexteEntree, u"Entrée"},
    {TexteSortie, u"Sortie"},
    {TexteSysteme, u"Système"},
    {TexteRebouclage, u"Rebouclage"},
    {TexteModeDeVoie, u"Mode"},
    {TexteFiltrage, u"Filtrage"},
    {TexteDureeDeFiltrage, u"Durée de filtrage"},
    {TexteModulesAdressables, u"Modules adressables"},
    {TexteEditerLibelles, u"Libellés..."},
    {TexteLibererLaVoie, u"Libérer la voie"},
    {TexteModeDeCommande, u"Mode de commande"},
    {TexteEmission, u"Émission"},
    {TexteImpulsionnel, u"Impulsionnel"},
    {TexteRupture, u"Rupture"},
    {TexteRUNA, u"RUNA"},
    {TexteHOLV, u"HOLV"},
    // Short channel texts laid over the channel pictures; TexteImageDAS and TexteImageRelais are
    // followed by the output mode (" " + TexteRupture, " " + TexteEmission, or
    // TexteSuffixeImpulsionnel alone).
    {TexteImageAlimentation, u"Alimentation"},
    {TexteImageEntreeSysteme, u"Entrée système"},
    {TexteImageSortieSysteme, u"Sortie système"},
    {TexteImageNonUtilisee, u"Non utilisée"},
    {TexteImageDAS, u"DAS"},
    {TexteImageSirene, u"Sirène"},
    {TexteImageRelais, u"Relais"},
    {TexteImageDM, u"DM"},
    {TexteImageControlePosition, u"Contrôle pos."},
    {TexteImageEntreeNonSurveillee, u"Entrée non surv."},
    {TexteImageAlarmeTechnique, u"Alarme tech."},
    {TexteSuffixeImpulsionnel, u" Impulsionnel"},
    {TexteDM, u"DM"},
    // CMSI dialog export, third add button of a panel, tree popup.
    {TexteExporterConfiguration, u"Exporter la configuration..."},
    {TexteTransfert, u"Transfert"},
    {TexteScenario, u"Scénario"},
    // Function descriptions by type code (list views, reports).
    {TexteFonctionAvecControlePosition, u"Avec contrôle de position"},
    {TexteFonctionSansControlePosition, u"Sans contrôle de position"},
    {TexteFonctionCategorieB, u"Catégorie B"},
    {TexteFonctionCommandeParRupture, u"Commande par rupture"},
    {TexteFonctionSansCommandeManuelle, u"Sans commande manuelle"},
    {TexteFonctionUGAIGH, u"UGA IGH"},
    {TexteFonctionReportInformation, u"Report d'information"},
    {TexteFonctionAlarmeTechnique, u"Alarme technique"},
    {TexteFonctionMasquee, u"Fonction masquée"},
    // Refused scenario links (function side).
    {TexteVoieDejaCommandee, u"Cette voie est déjà commandée par un autre élément."},
    {TexteVoieCommandeeParUGA,
     u"Cette voie est commandée par une UGA : aucun autre élément ne peut lui être associé."},
    // Compile checks, each written straight after the item's name.
    {TexteAucuneEntree, u": aucun élément en entrée"},
    {TexteAucuneSortie, u": aucun élément en sortie"},
    {TexteTropDeSorties, u": trop d'éléments en sortie pour ce type de fonction"},
    {TexteControlePositionInterditEnEntree, u": contrôle de position interdit en entrée"},
    {TexteVoieInterditeEnSortie, u": voie interdite en sortie"},
    // Refused scenario link (UGA side).
    {TexteUGASeuleCommande,
     u"Cette voie est déjà commandée par un autre élément : une UGA doit en être la seule "
     u"commande."},
    // Channel descriptions, picked by sub-type 0 to 9 from TexteVoieDAS.
    {TexteVoieDAS, u"DAS"},
    {TexteVoieSirene, u"Sirène"},
    {TexteVoieRelais, u"Relais"},
    {TexteVoieContactAuxiliaire, u"Contact auxiliaire UGA"},
    {TexteVoieDeclencheurManuel, u"Déclencheur manuel"},
    {TexteVoieControlePosition, u"Contrôle de position"},
    {TexteVoieEntreeNonSurveillee, u"Entrée non surveillée"},
    {TexteVoieAlarmeTechnique, u"Alarme technique"},
    {TexteVoieSurveillanceAlimentation, u"Surveillance alimentation"},
    {TexteVoieSysteme, u"Voie système"},
    // Refused scenario links (channel side).
    {TexteUGASeuleCommandeDepuisVoie,
     u"Cette voie est déjà commandée par un autre élément : une UGA doit en être la seule "
     u"commande."},
    {TexteVoieCommandeeParUGADepuisVoie,
     u"Cette voie est commandée par une UGA : aucun autre élément ne peut lui être associé."},
    // Compile check of a channel without link: channel name + TexteAucuneFonctionAssociee +
    // " (BUS ...)".
    {TexteAucuneFonctionAssociee, u" : aucune fonction associée"},
    // Zones: title suffix of the zone pane, description, zone and UGA command radio buttons.
    {TexteSuffixeTemporisee, u" (temporisée)"},
    {TexteSuffixeImmediate, u" (immédiate)"},
    {TexteTemporisee, u"Temporisée"},
    {TexteImmediate, u"Immédiate"},
    // Scenario viewer: title and the two tree roots, each followed by the element's name.
    {TexteScenarioDe, u"Scénario de "},
    {TexteSortiesDe, u"Sorties de "},
    {TexteEntreesDe, u"Entrées de "},
    {TexteZoneTemporisee, u"Zone temporisée"},
    {TexteZoneImmediate, u"Zone immédiate"},
    // Transfer window: captions and status texts.
    {TexteTitreTransfert, u"Transfert de la configuration"},
    {TexteCompilationEtTelechargement, u"Compilation et téléchargement"},
    {TexteConnecter, u"Connecter"},
    {TexteCompilerEtTelecharger, u"Compiler et télécharger"},
    {TexteCompiler, u"Compiler"},
    {TexteRelireConfiguration, u"Relire la configuration"},
    {TexteQuitter, u"Quitter"},
    {TexteNonConnecte, u"Non connecté"},
    {TexteEtapeVerification, u"Vérification"},
    {TexteEtapeTransfert, u"Transfert"},
    // Transfer window log; TexteNomCentrale and TexteVersionCentrale precede the panel's name and
    // version, TexteApresVersion separates the version from the panel's text, TexteBlocEchoue and
    // TexteLectureBloc precede a block number.
    {TexteAucuneCentrale, u"Aucune centrale trouvée."},
    {TexteRechercheCentrale, u"Recherche d'une centrale..."},
    {TexteNomCentrale, u"Centrale : "},
    {TexteVersionCentrale, u"Version : "},
    {TexteApresVersion, u" - "},
    {TexteTailleImage, u"Taille de l'image de configuration incorrecte : rien n'est envoyé."},
    {TexteBlocEchoue, u"Échec de l'envoi du bloc "},
    {TexteFinEchouee, u"La centrale n'a pas confirmé la fin du téléchargement."},
    {TexteTelechargementEchoue, u"Échec du téléchargement."},
    {TexteTelechargementReussi, u"Téléchargement terminé avec succès."},
    {TexteTailleIllisible, u"Impossible de lire la taille de la configuration de la centrale."},
    {TexteTailleRelue, u"Taille de la configuration de la centrale incorrecte."},
    {TexteLectureBloc, u"Échec de la lecture du bloc "},
    {TexteLectureFinie, u"Lecture de la configuration terminée."},
    {TexteLectureEchouee, u"Échec de la lecture"},
    // Link error line: TexteErreurLiaison (link) or TexteErreurCentrale (panel refusal), then the
    // cause for codes -1, 1 to 4 (for code 5, TexteReponseInattendue below).
    {TexteErreurLiaison, u"Erreur de liaison : "},
    {TexteErreurCentrale, u"Erreur de la centrale : "},
    {TexteLiaisonNonOuverte, u"liaison non ouverte"},
    {TexteDelaiDepasse, u"pas de réponse dans le délai"},
    {TexteCrcIncorrect, u"CRC incorrect"},
    {TexteReponseTropLongue, u"réponse trop longue"},
    {TexteRequeteRefusee, u"requête refusée par la centrale"},
    // Transfer questions: TexteAvantBus + bus number + TexteApresBus; TexteConfirmerMessages before
    // a download despite messages.
    {TexteAvantBus, u"Le bus "},
    {TexteApresBus, u" comporte plus de 128 éléments adressés.\nVoulez-vous continuer ?"},
    {TexteConfirmerMessages,
     u"La compilation a signalé des anomalies.\n"
     u"Voulez-vous quand même télécharger la configuration ?"},
    {TexteTelechargementFait, u"Téléchargement réussi"},
    {TexteRienEnvoye, u"Configuration non téléchargée"},
    {TexteCompilationSeule, u"Compilation terminée"},
    // Compile log when nothing was reported.
    {TexteSansAnomalie, u"Compilation terminée : aucune anomalie."},
    {TexteConnecte, u"Connecté"},
    // Function and channel dialogs: a change that removes the links.
    {TexteModificationSupprimeLiens,
     u"Cette modification supprime tous les liens de l'élément.\nVoulez-vous continuer ?"},
    // ECS dialog.
    {TexteProprietesECS, u"Propriétés de l'ECS"},
    {TexteLibelleECS, u"Libellé de l'ECS"},
    {TextePortRaccordement, u"Port de raccordement"},
    {TextePort1, u"Port 1"},
    {TextePort2, u"Port 2"},
    {TexteValiderECS, u"Valider"},
    {TexteAnnulerECS, u"Annuler"},
    // CMSI dialog (the access-code level texts also in the repeater dialog).
    {TexteCodesAcces, u"Codes d'accès"},
    {TexteCadreLogo, u"Logo"},
    {TexteOptionsCMSI, u"Options"},
    {TexteCodeNiveau2, u"Code niveau 2"},
    {TexteCodeNiveau3, u"Code niveau 3"},
    {TexteLettresDesCodes, u"4 lettres parmi A, B, C et D"},
    {TexteSortie12, u"Sortie 12"},
    {TexteBlocageEteHiver, u"Blocage été/hiver"},
    {TexteMasquerAnomalies, u"Masquer les anomalies"},
    {TexteMasquerDerangements, u"Masquer les dérangements"},
    {TexteLogoParDefaut, u"Logo par défaut"},
    {TexteAucunLogo, u"Aucun logo"},
    {TexteLogoImporte, u"Logo importé"},
    {TexteImporter, u"Importer..."},
    {TexteCodesDeQuatreLettres, u"Les codes d'accès doivent comporter 4 lettres."},
    {TexteCodeNiveau2Refuse, u"Code niveau 2 : seules les lettres A, B, C et D sont admises."},
    {TexteCodeNiveau3Refuse, u"Code niveau 3 : seules les lettres A, B, C et D sont admises."},
    {TexteLogoRefuse,
     u"Image refusée : le logo doit être un bitmap monochrome non compressé de 18 x 16 "
     u"pixels."},
    // Delete questions for a rack, a module and the modules of a bus.
    {TexteSupprimerRack,
     u"ATTENTION, toute la configuration du rack sera perdue !\n"
     u"Voulez-vous supprimer ce rack ?"},
    {TexteSupprimerModule,
     u"ATTENTION, toute la configuration du module sera perdue !\n"
     u"Voulez-vous supprimer ce module ?"},
    {TexteSupprimerModulesDuBus,
     u"ATTENTION, tous les modules du bus seront supprimés !\nVoulez-vous continuer ?"},
    // Refused link of a position check already read back by another function.
    {TexteControlePositionDejaReporte,
     u"Ce contrôle de position est déjà associé à un report d'information."},
    // Function dialog: UGA command group.
    {TexteCommandeUGA, u"Commande de l'UGA"},
    // Link error line: the cause for code 5, after TexteErreurLiaison.
    {TexteReponseInattendue, u"réponse ne correspondant pas à la requête"},
};

constexpr bool NumerosCroissants() {
  for (std::size_t i = 1; i < std::size(Textes); ++i)
    if (Textes[i - 1].numero >= Textes[i].numero) return false;
  return true;
}
static_assert(NumerosCroissants(), "the text table must stay sorted by number, without repeats");

}  // namespace

QString TexteMulti(int numero) {
  const auto* fin = std::end(Textes);
  const auto* trouve = std::lower_bound(
      std::begin(Textes), fin, numero,
      [](const TexteNumerote& entree, int cherche) { return entree.numero < cherche; });
  if (trouve != fin && trouve->numero == numero) return QString::fromUtf16(trouve->texte);
  return QStringLiteral("[texte %1]").arg(numero);
}

std::string TexteMultiAnsi(int numero) { return VersAnsi(TexteMulti(numero)); }
