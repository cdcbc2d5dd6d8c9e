#pragma once
// Deletes of nodes. Each marks the configuration as changed and tells whether it succeeded (a
// failure's message is shown). A node's entity row, links and adresse row go together in one
// transaction: when one statement fails none of them is deleted. Children are not deleted: the
// model deletes a subtree child by child, and a node only once its rows are gone.
#include <string>

class FireBEmbed;

bool SupprimerLigneAdresse(FireBEmbed* base, int idAdresse);
// The id given as decimal text (a grid cell); a text that is not an integer deletes nothing.
bool SupprimerLigneAdresseTexte(FireBEmbed* base, const std::string& idAdresse);
// Every link whose master or slave is the node.
bool SupprimerLiensAdresse(FireBEmbed* base, int idAdresse);
// The panel and module deletes leave the node's links to the model.
bool SupprimerCMSI(FireBEmbed* base, int idCMSI);
bool SupprimerECS(FireBEmbed* base, int idECS);
bool SupprimerKOVA(FireBEmbed* base, int idModule);
bool SupprimerZone(FireBEmbed* base, int idZone);
bool SupprimerFonction(FireBEmbed* base, int idFonction);
bool SupprimerNemro(FireBEmbed* base, int idNemro);
// A node without entity row (a rack): its links, then its adresse row.
bool SupprimerAdresseEtLiens(FireBEmbed* base, int idAdresse);
// The channel's voietrans row; its adresse row stays.
bool SupprimerVoieTrans(FireBEmbed* base, int idVoie);
// Every field-module sub-address row of the channel.
bool SupprimerSousAdresses(FireBEmbed* base, int idVoie);
// A channel whole: its sub-address rows, its voietrans row and its adresse row.
bool SupprimerVoie(FireBEmbed* base, int idVoie);
