#pragma once
#include <QString>
#include <string>

// User-interface text for a number (0..257); "[texte N]" for a number without text.
QString TexteMulti(int numero);
// The same text in the program's 8-bit code page (Windows-1252).
std::string TexteMultiAnsi(int numero);

// The number of each of the program's texts: one name a number, in the order of the text table.
// Callers name the text they show; a run picked by an index is reached from its first name.

// Main window: caption, menus, toolbar, add and delete buttons, pane titles.
constexpr int TexteNomProgramme = 0;
constexpr int TexteMenuFichier = 1;
constexpr int TexteMenuInformations = 2;
constexpr int TexteMenuOuvrir = 3;
constexpr int TexteMenuNouveau = 4;
constexpr int TexteMenuEnregistrer = 5;
constexpr int TexteMenuEnregistrerSous = 6;
constexpr int TexteMenuFermer = 7;
constexpr int TexteBoutonCMSI = 8;
constexpr int TexteBoutonECS = 9;
constexpr int TexteAjouter = 10;
constexpr int TexteSupprimer = 11;
constexpr int TexteEntrees = 13;
constexpr int TexteSorties = 14;
constexpr int TexteVoletBus = 16;
constexpr int TexteElementsLies = 17;
constexpr int TexteVoletZone = 18;
constexpr int TexteCommandesDeLaZone = 19;
// Closing the program.
constexpr int TexteFermetureEnCours = 20;
constexpr int TexteLiberationConfiguration = 21;
// Asked before the close, an open or a new configuration replaces changes not saved.
constexpr int TexteEnregistrerModifications = 22;
// Deleting a panel, the number choosers and the tree popup.
constexpr int TexteSupprimerCentrale = 23;
constexpr int TexteAucunChoix = 24;
constexpr int TexteProprietes = 25;
// File commands and status bar; the panel's number follows the two loading texts.
constexpr int TexteChargementImpossible = 26;
constexpr int TexteEnregistrementEnCours = 27;
constexpr int TexteChargementCMSI = 28;
constexpr int TexteChargementECS = 29;
constexpr int TexteRestaurationLiens = 30;
// Information box: each label is followed directly by its value.
constexpr int TexteInfoConfiguration = 31;
constexpr int TexteInfoVersionConfiguration = 32;
constexpr int TexteInfoDateCreation = 33;
constexpr int TexteInfoInstallateur = 34;
constexpr int TexteInfoDateModification = 35;
constexpr int TexteInfoVersionFichier = 36;
constexpr int TexteReconstruction = 37;
// Add buttons of the panel, bus and rack pages.
constexpr int TexteAjouterUneZone = 38;
constexpr int TexteAjouterUnRack = 39;
// Tree labels by node type, each followed directly by a number.
constexpr int TexteIntituleCMSI = 40;
constexpr int TexteIntituleECS = 41;
constexpr int TexteIntituleBus = 42;
constexpr int TexteIntituleModule = 43;
constexpr int TexteIntituleVoie = 44;
constexpr int TexteIntituleSousAdresse = 45;
constexpr int TexteIntituleRack = 46;
constexpr int TexteIntituleFonction = 47;
constexpr int TexteIntituleUGA = 48;
constexpr int TexteIntituleZone = 49;
// Bus pane: add button, title of the module pictures (followed by the bus number) and of a
// channel panel (module text, module number, channel text, channel number).
constexpr int TexteAjouterUnModule = 50;
constexpr int TexteModulesDuBus = 51;
constexpr int TexteTitreVoieModule = 52;
constexpr int TexteTitreVoieNumero = 53;
constexpr int TexteAjouterUneFonction = 54;
constexpr int TexteAjouterUneUGA = 55;
// Configuration dialog.
constexpr int TexteProprietesConfiguration = 56;
constexpr int TexteAuteurParDefaut = 57;
constexpr int TexteAuteur = 58;
constexpr int TexteTitreParDefaut = 59;
constexpr int TexteTitre = 60;
// Buttons shared by the dialogs.
constexpr int TexteAnnuler = 61;
constexpr int TexteValider = 62;
// Start menu and please-wait window.
constexpr int TexteReprendre = 63;
constexpr int TexteOuvertureImpossible = 65;
constexpr int TexteChoixConfiguration = 66;
constexpr int TexteNouvelleConfiguration = 67;
constexpr int TexteOuvrirUneConfiguration = 68;
constexpr int TexteChoixEmplacements = 69;
constexpr int TexteChoixNumeros = 70;
constexpr int TexteChargementEnCours = 71;
// Zone dialog.
constexpr int TexteProprietesZone = 72;
constexpr int TexteLibelleZone = 73;
// CMSI dialog.
constexpr int TexteProprietesCMSI = 74;
constexpr int TexteLibelleCMSI = 75;
constexpr int TexteRack0 = 76;
// Field-module label grid; the row label is followed by the row number.
constexpr int TexteLibellesModules = 77;
constexpr int TexteLibelleEtAdresseModules = 78;
constexpr int TexteLigneModule = 79;
// Function and channel dialogs; a slider's value joins its seconds and minutes texts.
constexpr int TexteTemporisationAlarmeRestreinte = 80;
constexpr int TexteLibelleTemporisation = 81;
constexpr int TexteSecondes = 82;
constexpr int TexteIllimitee = 83;
constexpr int TexteMinutes = 84;
constexpr int TexteDialogueFonction = 85;
constexpr int TexteLibelle = 86;
constexpr int TexteTypeDeFonction = 87;
constexpr int TexteGroupeDeBlocage = 88;
constexpr int TexteOptions = 89;
constexpr int TexteCadreTemporisations = 91;
constexpr int TexteNumeroDuGroupe = 92;
constexpr int TexteZeroSeconde = 93;
constexpr int TexteLibelleDuree = 94;
constexpr int TexteAucuneOption = 95;
constexpr int TexteModeMiroir = 96;
constexpr int TexteSynthese = 97;
constexpr int TexteNormalementOuvert = 98;
constexpr int TexteNormalementFerme = 99;
// Default field-module label: module text, row number, channel text, channel number.
constexpr int TexteLibelleRunaModule = 101;
constexpr int TexteLibelleRunaVoie = 102;
// Channel dialog.
constexpr int TexteDialogueVoie = 107;
constexpr int TexteTypeDeVoie = 108;
constexpr int TexteEntree = 109;
constexpr int TexteSortie = 110;
constexpr int TexteSysteme = 111;
constexpr int TexteRebouclage = 112;
constexpr int TexteModeDeVoie = 113;
constexpr int TexteFiltrage = 114;
constexpr int TexteDureeDeFiltrage = 115;
constexpr int TexteModulesAdressables = 116;
constexpr int TexteEditerLibelles = 117;
constexpr int TexteLibererLaVoie = 118;
constexpr int TexteModeDeCommande = 119;
constexpr int TexteEmission = 120;
constexpr int TexteImpulsionnel = 121;
constexpr int TexteRupture = 122;
constexpr int TexteRUNA = 125;
constexpr int TexteHOLV = 126;
// Short channel texts laid over the channel pictures, and the output mode after them.
constexpr int TexteImageAlimentation = 127;
constexpr int TexteImageEntreeSysteme = 128;
constexpr int TexteImageSortieSysteme = 129;
constexpr int TexteImageNonUtilisee = 130;
constexpr int TexteImageDAS = 131;
constexpr int TexteImageSirene = 132;
constexpr int TexteImageRelais = 133;
constexpr int TexteImageDM = 134;
constexpr int TexteImageControlePosition = 135;
constexpr int TexteImageEntreeNonSurveillee = 136;
constexpr int TexteImageAlarmeTechnique = 137;
constexpr int TexteSuffixeImpulsionnel = 138;
constexpr int TexteDM = 139;
// CMSI dialog export, third add button of a panel, tree popup.
constexpr int TexteExporterConfiguration = 140;
constexpr int TexteTransfert = 141;
constexpr int TexteScenario = 142;
// Function descriptions by type code.
constexpr int TexteFonctionAvecControlePosition = 144;
constexpr int TexteFonctionSansControlePosition = 145;
constexpr int TexteFonctionCategorieB = 146;
constexpr int TexteFonctionCommandeParRupture = 147;
constexpr int TexteFonctionSansCommandeManuelle = 148;
constexpr int TexteFonctionUGAIGH = 149;
constexpr int TexteFonctionReportInformation = 150;
constexpr int TexteFonctionAlarmeTechnique = 151;
constexpr int TexteFonctionMasquee = 152;
// Refused scenario links (function side).
constexpr int TexteVoieDejaCommandee = 153;
constexpr int TexteVoieCommandeeParUGA = 154;
// Compile checks, each written straight after the item's name.
constexpr int TexteAucuneEntree = 155;
constexpr int TexteAucuneSortie = 156;
constexpr int TexteTropDeSorties = 157;
constexpr int TexteControlePositionInterditEnEntree = 158;
constexpr int TexteVoieInterditeEnSortie = 159;
// Refused scenario link (UGA side).
constexpr int TexteUGASeuleCommande = 160;
// Channel descriptions, picked by sub-type from the first.
constexpr int TexteVoieDAS = 163;
constexpr int TexteVoieSirene = 164;
constexpr int TexteVoieRelais = 165;
constexpr int TexteVoieContactAuxiliaire = 166;
constexpr int TexteVoieDeclencheurManuel = 167;
constexpr int TexteVoieControlePosition = 168;
constexpr int TexteVoieEntreeNonSurveillee = 169;
constexpr int TexteVoieAlarmeTechnique = 170;
constexpr int TexteVoieSurveillanceAlimentation = 171;
constexpr int TexteVoieSysteme = 172;
// Refused scenario links (channel side).
constexpr int TexteUGASeuleCommandeDepuisVoie = 173;
constexpr int TexteVoieCommandeeParUGADepuisVoie = 174;
// Compile check of a channel without link, after the channel's name.
constexpr int TexteAucuneFonctionAssociee = 175;
// Zones: title suffix of the zone pane, description, zone and UGA command radio buttons.
constexpr int TexteSuffixeTemporisee = 176;
constexpr int TexteSuffixeImmediate = 177;
constexpr int TexteTemporisee = 178;
constexpr int TexteImmediate = 179;
// Scenario viewer: title and the two tree roots, each followed by the element's name.
constexpr int TexteScenarioDe = 180;
constexpr int TexteSortiesDe = 181;
constexpr int TexteEntreesDe = 182;
constexpr int TexteZoneTemporisee = 183;
constexpr int TexteZoneImmediate = 184;
// Transfer window: captions and status texts.
constexpr int TexteTitreTransfert = 185;
constexpr int TexteCompilationEtTelechargement = 186;
constexpr int TexteConnecter = 188;
constexpr int TexteCompilerEtTelecharger = 189;
constexpr int TexteCompiler = 190;
constexpr int TexteRelireConfiguration = 191;
constexpr int TexteQuitter = 192;
constexpr int TexteNonConnecte = 193;
constexpr int TexteEtapeVerification = 194;
constexpr int TexteEtapeTransfert = 195;
// Transfer window log; the panel's name and version follow their texts, the panel's text
// follows the version's end, a block number follows a failed block.
constexpr int TexteAucuneCentrale = 196;
constexpr int TexteRechercheCentrale = 197;
constexpr int TexteNomCentrale = 198;
constexpr int TexteVersionCentrale = 199;
constexpr int TexteApresVersion = 200;
constexpr int TexteTailleImage = 201;
constexpr int TexteBlocEchoue = 202;
constexpr int TexteFinEchouee = 203;
constexpr int TexteTelechargementEchoue = 204;
constexpr int TexteTelechargementReussi = 205;
constexpr int TexteTailleIllisible = 206;
constexpr int TexteTailleRelue = 207;
constexpr int TexteLectureBloc = 208;
constexpr int TexteLectureFinie = 209;
constexpr int TexteLectureEchouee = 210;
// Link error line: where the error comes from, then its cause.
constexpr int TexteErreurLiaison = 211;
constexpr int TexteErreurCentrale = 212;
constexpr int TexteLiaisonNonOuverte = 213;
constexpr int TexteDelaiDepasse = 214;
constexpr int TexteCrcIncorrect = 215;
constexpr int TexteReponseTropLongue = 216;
constexpr int TexteRequeteRefusee = 217;
// Transfer questions and results; the bus number stands between the two halves of the first.
constexpr int TexteAvantBus = 218;
constexpr int TexteApresBus = 219;
constexpr int TexteConfirmerMessages = 220;
constexpr int TexteTelechargementFait = 221;
constexpr int TexteRienEnvoye = 222;
constexpr int TexteCompilationSeule = 223;
constexpr int TexteSansAnomalie = 224;
constexpr int TexteConnecte = 225;
// Function and channel dialogs: a change that removes the links.
constexpr int TexteModificationSupprimeLiens = 226;
// ECS dialog.
constexpr int TexteProprietesECS = 227;
constexpr int TexteLibelleECS = 228;
constexpr int TextePortRaccordement = 229;
constexpr int TextePort1 = 230;
constexpr int TextePort2 = 231;
constexpr int TexteValiderECS = 232;
constexpr int TexteAnnulerECS = 233;
// CMSI dialog; the access-code texts also serve the repeater dialog.
constexpr int TexteCodesAcces = 234;
constexpr int TexteCadreLogo = 235;
constexpr int TexteOptionsCMSI = 236;
constexpr int TexteCodeNiveau2 = 237;
constexpr int TexteCodeNiveau3 = 238;
constexpr int TexteLettresDesCodes = 239;
constexpr int TexteSortie12 = 240;
constexpr int TexteBlocageEteHiver = 241;
constexpr int TexteMasquerAnomalies = 242;
constexpr int TexteMasquerDerangements = 243;
constexpr int TexteLogoParDefaut = 244;
constexpr int TexteAucunLogo = 245;
constexpr int TexteLogoImporte = 246;
constexpr int TexteImporter = 247;
constexpr int TexteCodesDeQuatreLettres = 248;
constexpr int TexteCodeNiveau2Refuse = 249;
constexpr int TexteCodeNiveau3Refuse = 250;
constexpr int TexteLogoRefuse = 251;
// Delete questions for a rack, a module and the modules of a bus.
constexpr int TexteSupprimerRack = 252;
constexpr int TexteSupprimerModule = 253;
constexpr int TexteSupprimerModulesDuBus = 254;
// Refused link of a position check already read back by another function.
constexpr int TexteControlePositionDejaReporte = 255;
// Function dialog: UGA command group.
constexpr int TexteCommandeUGA = 256;
// Link error line: the cause for a reply that does not answer the request.
constexpr int TexteReponseInattendue = 257;
