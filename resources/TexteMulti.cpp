#include "resources/TexteMulti.h"

#include <algorithm>
#include <iterator>

#include "platform/Ansi.h"

namespace {

struct TexteNumerote {
  int numero;
  const char16_t* texte;
};

// The program's French texts, sorted by number. Numbers missing from the table have no text.
// Shapes the callers rely on: a text followed by a number or a name ends with a blank; a text
// appended straight after another text or a number starts with one; Yes/No questions end with
// "?". Every character must exist in Windows-1252 (the 8-bit variant is used for message boxes,
// model descriptions and reports).
constexpr TexteNumerote Textes[] = {
    // Main window: caption, menus, toolbar, add and delete buttons, pane titles.
    {0, u"Brenlow-PC"},
    {1, u"Fichier"},
    {2, u"Informations"},
    {3, u"Ouvrir..."},
    {4, u"Nouveau..."},
    {5, u"Enregistrer"},
    {6, u"Enregistrer sous..."},
    {7, u"Fermer"},
    {8, u"CMSI"},
    {9, u"ECS"},
    {10, u"Ajouter"},
    {11, u"Supprimer"},
    {13, u"Entrées"},
    {14, u"Sorties"},
    {16, u"Bus"},
    {17, u"Éléments liés"},
    {18, u"Zone"},
    {19, u"Fonctions et UGA commandées par la zone"},
    // Closing the program.
    {20, u"Fermeture en cours..."},
    {21, u"Libération de la configuration..."},
    {22, u"La configuration a été modifiée.\nVoulez-vous l'enregistrer avant de quitter ?"},
    // Deleting a panel, the number choosers and the tree popup.
    {23, u"ATTENTION, toute la configuration de la centrale sera perdue !\n"
         u"Voulez-vous supprimer cette centrale ?"},
    {24, u"Annuler"},
    {25, u"Propriétés..."},
    // File commands and status bar (panel and ECS numbers follow 28 and 29).
    {26, u"Impossible de charger la configuration."},
    {27, u"Enregistrement en cours..."},
    {28, u"Chargement du CMSI "},
    {29, u"Chargement de l'ECS "},
    {30, u"Restauration des liens..."},
    // Information box: each label is followed directly by its value.
    {31, u"Configuration : "},
    {32, u"Version de la configuration : "},
    {33, u"Date de création : "},
    {34, u"Installateur : "},
    {35, u"Date de modification : "},
    {36, u"Version du fichier : "},
    {37, u"Reconstruction de la configuration..."},
    // Add buttons of the panel, bus and rack pages.
    {38, u"Ajouter une zone"},
    {39, u"Ajouter un rack"},
    // Tree labels, each followed directly by a number.
    {40, u"CMSI "},
    {41, u"ECS "},
    {42, u"Bus "},
    {43, u"Module "},
    {44, u"Voie "},
    {45, u"Sous-adresse "},
    {46, u"Rack "},
    {47, u"Fonction "},
    {48, u"UGA "},
    {49, u"Zone "},
    // Bus pane: add button, title of the module pictures (+ bus number) and of a channel panel
    // (52 + module number + 53 + channel number).
    {50, u"Ajouter un module"},
    {51, u"Modules du bus "},
    {52, u"Module "},
    {53, u" - Voie "},
    {54, u"Ajouter une fonction"},
    {55, u"Ajouter une UGA"},
    // Configuration dialog; 57 and 59 fill edits of at most 15 characters.
    {56, u"Propriétés de la configuration"},
    {57, u"Installateur"},
    {58, u"Auteur"},
    {59, u"Sans titre"},
    {60, u"Titre"},
    // Buttons shared by the dialogs.
    {61, u"Annuler"},
    {62, u"Valider"},
    // Start menu and please-wait window; 63 is followed by a blank and the configuration's name.
    {63, u"Reprendre"},
    {65, u"Le fichier de configuration n'a pas pu être ouvert."},
    {66, u"Choix de la configuration"},
    {67, u"Nouvelle configuration"},
    {68, u"Ouvrir une configuration"},
    {69, u"Choix des emplacements"},
    {70, u"Choix des numéros"},
    {71, u"Chargement en cours..."},
    // Zone dialog.
    {72, u"Propriétés de la zone"},
    {73, u"Libellé de la zone"},
    // CMSI dialog.
    {74, u"Propriétés du CMSI"},
    {75, u"Libellé du CMSI"},
    {76, u"Rack 0 (32 fonctions)"},
    // Field-module label grid (79 is followed by the row number).
    {77, u"Libellés des modules"},
    {78, u"Libellé et adresse Modbus de chaque module"},
    {79, u"Module "},
    // Function and channel dialogs. Slider labels join the value with 82 (seconds) and 84
    // (minutes) without blanks of their own: "1" + 84 + "30" + 82.
    {80, u"Temporisation d'alarme restreinte"},
    {81, u"Temporisation"},
    {82, u" s"},
    {83, u"Illimitée"},
    {84, u" min "},
    {85, u"Fonction"},
    {86, u"Libellé"},
    {87, u"Type"},
    {88, u"Groupe de blocage"},
    {89, u"Options"},
    {91, u"Temporisations"},
    {92, u"Numéro du groupe"},
    {93, u"0 s"},
    {94, u"Durée"},
    {95, u"Aucune option"},
    {96, u"Mode miroir"},
    {97, u"Synthèse"},
    {98, u"Normalement ouvert"},
    {99, u"Normalement fermé"},
    // Default field-module label: 101 + row number + 102 + channel number.
    {101, u"Module "},
    {102, u" voie "},
    // Channel dialog.
    {107, u"Voie"},
    {108, u"Type de voie"},
    {109, u"Entrée"},
    {110, u"Sortie"},
    {111, u"Système"},
    {112, u"Rebouclage"},
    {113, u"Mode"},
    {114, u"Filtrage"},
    {115, u"Durée de filtrage"},
    {116, u"Modules adressables"},
    {117, u"Libellés..."},
    {118, u"Libérer la voie"},
    {119, u"Mode de commande"},
    {120, u"Émission"},
    {121, u"Impulsionnel"},
    {122, u"Rupture"},
    {125, u"RUNA"},
    {126, u"HOLV"},
    // Short channel texts laid over the channel pictures; 131 and 133 are followed by the
    // output mode (" " + 122, " " + 120, or 138 alone).
    {127, u"Alimentation"},
    {128, u"Entrée système"},
    {129, u"Sortie système"},
    {130, u"Non utilisée"},
    {131, u"DAS"},
    {132, u"Sirène"},
    {133, u"Relais"},
    {134, u"DM"},
    {135, u"Contrôle pos."},
    {136, u"Entrée non surv."},
    {137, u"Alarme tech."},
    {138, u" Impulsionnel"},
    {139, u"DM"},
    // CMSI dialog export, third add button of a panel, tree popup.
    {140, u"Exporter la configuration..."},
    {141, u"Transfert"},
    {142, u"Scénario"},
    // Function descriptions by type code (list views, reports).
    {144, u"Avec contrôle de position"},
    {145, u"Sans contrôle de position"},
    {146, u"Catégorie B"},
    {147, u"Commande par rupture"},
    {148, u"Sans commande manuelle"},
    {149, u"UGA IGH"},
    {150, u"Report d'information"},
    {151, u"Alarme technique"},
    {152, u"Fonction masquée"},
    // Refused scenario links (function side).
    {153, u"Cette voie est déjà commandée par un autre élément."},
    {154, u"Cette voie est commandée par une UGA : aucun autre élément ne peut lui être associé."},
    // Compile checks, each written straight after the item's name.
    {155, u": aucun élément en entrée"},
    {156, u": aucun élément en sortie"},
    {157, u": trop d'éléments en sortie pour ce type de fonction"},
    {158, u": contrôle de position interdit en entrée"},
    {159, u": voie interdite en sortie"},
    // Refused scenario link (UGA side).
    {160, u"Cette voie est déjà commandée par un autre élément : une UGA doit en être la seule "
          u"commande."},
    // Channel descriptions, picked by sub-type 0 to 9 from 163.
    {163, u"DAS"},
    {164, u"Sirène"},
    {165, u"Relais"},
    {166, u"Contact auxiliaire UGA"},
    {167, u"Déclencheur manuel"},
    {168, u"Contrôle de position"},
    {169, u"Entrée non surveillée"},
    {170, u"Alarme technique"},
    {171, u"Surveillance alimentation"},
    {172, u"Voie système"},
    // Refused scenario links (channel side).
    {173, u"Cette voie est déjà commandée par un autre élément : une UGA doit en être la seule "
          u"commande."},
    {174, u"Cette voie est commandée par une UGA : aucun autre élément ne peut lui être associé."},
    // Compile check of a channel without link: channel name + 175 + " (BUS ...)".
    {175, u" : aucune fonction associée"},
    // Zones: title suffix of the zone pane, description, zone and UGA command radio buttons.
    {176, u" (temporisée)"},
    {177, u" (immédiate)"},
    {178, u"Temporisée"},
    {179, u"Immédiate"},
    // Scenario viewer: title and the two tree roots, each followed by the element's name.
    {180, u"Scénario de "},
    {181, u"Sorties de "},
    {182, u"Entrées de "},
    {183, u"Zone temporisée"},
    {184, u"Zone immédiate"},
    // Transfer window: captions and status texts.
    {185, u"Transfert de la configuration"},
    {186, u"Compilation et téléchargement"},
    {188, u"Connecter"},
    {189, u"Compiler et télécharger"},
    {190, u"Compiler"},
    {191, u"Relire la configuration"},
    {192, u"Quitter"},
    {193, u"Non connecté"},
    {194, u"Vérification"},
    {195, u"Transfert"},
    // Transfer window log; 198 and 199 precede the panel's name and version, 200 separates the
    // version from the panel's text, 202 and 208 precede a block number.
    {196, u"Aucune centrale trouvée."},
    {197, u"Recherche d'une centrale..."},
    {198, u"Centrale : "},
    {199, u"Version : "},
    {200, u" - "},
    {201, u"Taille de l'image de configuration incorrecte : rien n'est envoyé."},
    {202, u"Échec de l'envoi du bloc "},
    {203, u"La centrale n'a pas confirmé la fin du téléchargement."},
    {204, u"Échec du téléchargement."},
    {205, u"Téléchargement terminé avec succès."},
    {206, u"Impossible de lire la taille de la configuration de la centrale."},
    {207, u"Taille de la configuration de la centrale incorrecte."},
    {208, u"Échec de la lecture du bloc "},
    {209, u"Lecture de la configuration terminée."},
    {210, u"Échec de la lecture"},
    // Link error line: 211 (link) or 212 (panel refusal), then the cause for codes -1, 1 to 4
    // (for code 5, 257 below).
    {211, u"Erreur de liaison : "},
    {212, u"Erreur de la centrale : "},
    {213, u"liaison non ouverte"},
    {214, u"pas de réponse dans le délai"},
    {215, u"CRC incorrect"},
    {216, u"réponse trop longue"},
    {217, u"requête refusée par la centrale"},
    // Transfer questions: 218 + bus number + 219; 220 before a download despite messages.
    {218, u"Le bus "},
    {219, u" comporte plus de 128 éléments adressés.\nVoulez-vous continuer ?"},
    {220, u"La compilation a signalé des anomalies.\n"
          u"Voulez-vous quand même télécharger la configuration ?"},
    {221, u"Téléchargement réussi"},
    {222, u"Configuration non téléchargée"},
    {223, u"Compilation terminée"},
    // Compile log when nothing was reported.
    {224, u"Compilation terminée : aucune anomalie."},
    {225, u"Connecté"},
    // Function and channel dialogs: a change that removes the links.
    {226, u"Cette modification supprime tous les liens de l'élément.\nVoulez-vous continuer ?"},
    // ECS dialog.
    {227, u"Propriétés de l'ECS"},
    {228, u"Libellé de l'ECS"},
    {229, u"Port de raccordement"},
    {230, u"Port 1"},
    {231, u"Port 2"},
    {232, u"Valider"},
    {233, u"Annuler"},
    // CMSI dialog (237, 238, 249 and 250 also in the repeater dialog).
    {234, u"Codes d'accès"},
    {235, u"Logo"},
    {236, u"Options"},
    {237, u"Code niveau 2"},
    {238, u"Code niveau 3"},
    {239, u"4 lettres parmi A, B, C et D"},
    {240, u"Sortie 12"},
    {241, u"Blocage été/hiver"},
    {242, u"Masquer les anomalies"},
    {243, u"Masquer les dérangements"},
    {244, u"Logo par défaut"},
    {245, u"Aucun logo"},
    {246, u"Logo importé"},
    {247, u"Importer..."},
    {248, u"Les codes d'accès doivent comporter 4 lettres."},
    {249, u"Code niveau 2 : seules les lettres A, B, C et D sont admises."},
    {250, u"Code niveau 3 : seules les lettres A, B, C et D sont admises."},
    {251, u"Image refusée : le logo doit être un bitmap monochrome non compressé de 18 x 16 "
          u"pixels."},
    // Delete questions for a rack, a module and the modules of a bus.
    {252, u"ATTENTION, toute la configuration du rack sera perdue !\n"
          u"Voulez-vous supprimer ce rack ?"},
    {253, u"ATTENTION, toute la configuration du module sera perdue !\n"
          u"Voulez-vous supprimer ce module ?"},
    {254, u"ATTENTION, tous les modules du bus seront supprimés !\nVoulez-vous continuer ?"},
    // Refused link of a position check already read back by another function.
    {255, u"Ce contrôle de position est déjà associé à un report d'information."},
    // Function dialog: UGA command group.
    {256, u"Commande de l'UGA"},
    // Link error line: the cause for code 5, after 211.
    {257, u"réponse ne correspondant pas à la requête"},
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
